#pragma once

#include "game/foundation/Foundation.h"
#include "game/foundation/state/ProductionHub.h"
#include "support/GameTest.h"

namespace game {

/// A business whose whole state is its elevator's level.
class OneLevelHub : public engine::Component, public ProductionHub {
public:
    void InitializeIdles() override { level = 0; }
    void writeSceneSave(SaveData& save) override;
    void readSceneSave(const SaveData& save) override;
    void setSceneInfos(SceneInfo& sceneInfo) override;
    void initFromSceneInfo(SceneInfo& sceneInfo) override;
    IdleNumber currentIdleCash() override { return level; }

    int level = -1;
};

class FoundationTest : public support::GameTest {
protected:
    /// Makes a production scene of that name the only scene.
    static OneLevelHub& openBusiness(const std::string& sceneName);
    static std::string bytesOf(const SaveFile& file);
    static void writeRaw(const std::string& name, std::string_view bytes);
};

} // namespace game
