/*
 * Supplies a very small business and the helpers that open it and reach the save files beneath the
 * game's own layer. The hub's level is its whole state and travels both through the save and, as
 * cash, through the scene info. Tests can thus set one number and look for it after a save,
 * restore or restart.
 */
#include "FoundationTest.h"

#include "engine/scenefile/BlueprintReader.h"
#include "engine/scenefile/SceneBuilder.h"
#include "game/foundation/saves/SaveData.h"
#include "game/foundation/state/GameSceneManager.h"
#include "platform/files/Folder.h"

namespace game {

ENGINE_COMPONENT(OneLevelHub);

void OneLevelHub::writeSceneSave(SaveData& save) {
    // The level is stored in the elevator's record, and readSceneSave expects it under the same
    // key.
    save.savedElevatorIdleProps = engine::Json::object({{"level", level}});
}

void OneLevelHub::readSceneSave(const SaveData& save) {
    level = save.savedElevatorIdleProps.at("level").asInt();
}

void OneLevelHub::setSceneInfos(SceneInfo& sceneInfo) {
    get<GameSceneManager>().setSceneInfos(sceneInfo);
    // Set after the scene manager has filled in its part, so the level is what remains as the
    // cash.
    sceneInfo.IdleCash = level;
}

void OneLevelHub::initFromSceneInfo(SceneInfo& sceneInfo) {
    get<GameSceneManager>().initFromSceneInfo(sceneInfo);
}

OneLevelHub& FoundationTest::openBusiness(const std::string& sceneName) {
    for (int index = 0; index < engine::scenes().count(); ++index)
        engine::scenes().unload(engine::scenes().at(index));
    // Lets the unloading take effect before the new scene is created.
    frames();

    const auto file = engine::parseXml(R"(
        <Scene>
          <Include template="foundation/BareBase"/>
          <Edit path="Scripts">
            <OneLevelHub/>
            <GameSceneManager><spriteLocations tag="GetAwayCar" path="B2/Cars"/></GameSceneManager>
          </Edit>
        </Scene>)",
                                       "Business.xml");
    engine::SceneBuilder::fill(engine::scenes().create(sceneName), engine::BlueprintReader::readScene(file));
    // The new scene runs for two frames before its hub is looked up. The reference returned lasts
    // only as long as that scene.
    frames(2);
    return scripts<OneLevelHub>();
}

std::string FoundationTest::bytesOf(const SaveFile& file) {
    // A missing file reads as empty, so comparing bytes before and after needs no special case.
    return platform::saves().read(file.encryptedName()).value_or("");
}

void FoundationTest::writeRaw(const std::string& name, std::string_view bytes) {
    // Writes the bytes as they are, which lets a test put a damaged file in place.
    platform::saves().write(name, bytes);
}

} // namespace game
