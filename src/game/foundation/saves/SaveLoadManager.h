#pragma once

#include "engine/core/Component.h"
#include "game/foundation/saves/SaveFiles.h"

#include <functional>

namespace game {

class ProductionHub;
struct GameSaveData;
struct SaveData;

/// Loads the game save, and a production scene's own, when a base scene is made, and writes them on request, on pause
/// and on quit. All other records go through the operations it has from `SaveFiles`.
class SaveLoadManager : public engine::Component, public SaveFiles {
public:
    using FileType = game::FileType;

    /// The game save, and the scene's save where a production scene stands; either alone if asked.
    static void Save(bool saveGameDataOnly = false, bool saveSceneDataOnly = false);
    /// The same as `Save()`.
    static void saveGameAndScene();
    /// A feature's own record, which `saveOwn` writes, in one step with the game save and the scene's: what the feature
    /// holds and what the game save paid for it, or the reward that it counted there, must not fall out of step.
    static void saveWithGame(const std::function<void()>& saveOwn);
    /// Saves every feature's record and uploads them all.
    static void SaveAllToServer();

    /// Another business's save; nothing if it has none.
    static std::optional<SaveData> getSaveDataForSceneId(std::string_view sceneId);
    static void saveSpecificScene(std::string_view sceneId, const SaveData& save);

    /// Whether `Save()` writes the game save and a business's: in a production scene once both are loaded.
    static bool isSaving();
    /// A production scene has been restored from its save.
    static bool SceneLoaded() { return sceneLoaded; }
    static bool isOutdatedSaveLoaded();

private:
    void onCreate() override;
    void start() override;
    void update() override;
    void onPause(bool paused) override;
    void onQuit() override;

    static void loadGame();
    static void CreateGameJson();
    static void loadScene(ProductionHub& hub);
    static bool readScene(ProductionHub& hub, const std::string& sceneId);
    static void CreateSceneJSon(ProductionHub& hub, const std::string& sceneId);
    static void writeScene(ProductionHub& hub);
    static void offerFreshStart();
    static void leaveGame();

    static inline bool& sceneLoaded = engine::state(false);
    /// Until then the game's state may be only half there, and must not be saved.
    bool isLoaded = false;
};

} // namespace game
