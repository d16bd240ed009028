#pragma once

#include "engine/core/Component.h"
#include "game/foundation/state/SceneInfo.h"
#include "game/foundation/util/TickTimer.h"

#include <map>

namespace engine {
class Text;
}

namespace game {

/// The manager of one production scene: its id, its money texts, its prestige and the state of its floor blockade.
/// In the quarter it only keeps the boss-money text.
class GameSceneManager : public engine::Component {
public:
    /// In `Deliver` the money flows backwards, from the base to the floors.
    enum class OpMode { Normal, Deliver, UNDEFINED };

    static constexpr double BlockadePlayVideoWaitTime = 1800;
    static constexpr float BlockadeVideoTimeBonus = 1800;

    /// Production may run.
    static inline bool& gameStarted = engine::state(false);
    static inline auto& moneyInTransferStation = engine::state<IdleNumber>();

    static void describe(engine::Binding<GameSceneManager>& bind);

    /// The id of the open production scene; anywhere else the active scene id.
    static std::string GetSceneId();
    static bool isHeadquarterScene();
    /// The name of that business; empty for any other id.
    static std::string localizeLocation(std::string_view sceneId);

    OpMode getOpMode();
    bool isNormalMode() { return getOpMode() == OpMode::Normal; }
    bool isDeliverMode() { return getOpMode() == OpMode::Deliver; }

    /// Does nothing on a screen that shows no cash.
    static void setCashText();
    void setIdleCashText();
    void setBossMoneyText();
    /// Where coins fly to.
    engine::Ref<engine::Object> getCashTransform() const;
    IdleNumber getIdleCashInScene() const { return idleCashInScene; }
    void setIdleCash(IdleNumber rate) { idleCashInScene = rate; }
    /// Manager buttons show their effect's time and their cool-down in turn.
    static bool getShowManagerEffectTime() { return showManagerEffectTime; }

    int GetPrestigeCounter() const { return prestigeCounter; }
    void SetPrestigeCounter(int count) { prestigeCounter = count; }

    // The blockade. `thisIdle` is a floor's index; stages 1 and 2 are running, later ones finished.

    void resetBlockadeValues(int thisIdle);
    bool isBlockadeActive(int thisIdle) const { return thisIdle == blockadeThisIdle && blockadeStartTimeTicks != 0; }
    bool isBlockadeFinished(int thisIdle) const { return thisIdle == blockadeThisIdle && blockadeStage > 2; }
    bool isBlockadeStage1() const { return blockadeStage == 1; }
    bool isBlockadeStage2() const { return blockadeStage == 2; }
    int getBlockadeStage() const { return blockadeStage; }
    /// These three save.
    void setNextBlockageStage();
    void endBlockade();
    void progressBlockadeNumber();
    /// Seconds served, videos included; -1 while none is running.
    float getBlockadeTime() const;
    void unblockVideoWatched();
    /// Seconds until the next video may be watched.
    double getBlockadeVideoWaitTime();
    int initBlockadeNumber() const;

    std::int64_t blockadeStartTimeTicks = 0;
    std::int64_t blockadeVideoTimeTicks = 0;
    std::int64_t blockadeVideoWaitTimeTicks = 0;
    int blockadeVideosWatched = 0;
    int blockadeThisIdle = 0;
    int blockadeStage = 0;
    int blockadeNumber = 0;

    void setSceneInfos(SceneInfo& sceneInfo) const;
    void initFromSceneInfo(SceneInfo& sceneInfo);

    /// The folder of a kind of picture for a business, by default the open one: "SceneElements_A1/Doors".
    std::string GetSceneElementPath(std::string_view tag, std::string_view subDir = {},
                                    std::string_view sceneId = {}) const;

private:
    /// `<spriteLocations tag="Door" path="B2/Doors"/>`. A path that begins with a scene id borrows that one's pictures.
    struct SpriteLocation {
        static void describe(engine::Binding<SpriteLocation>& bind);

        std::string tag;
        std::string path;
    };

    void onCreate() override;
    void start() override;
    void update() override;
    std::string_view spriteLocationOf(std::string_view tag) const;

    static inline auto& cashText = engine::state<engine::Ref<engine::Text>>();
    static inline bool& showManagerEffectTime = engine::state(true);

    std::vector<SpriteLocation> spriteLocations{
        {"Door", "Doors"}, {"TransportWorker", "BaseWorker"}, {"FloorWorker", "FloorWorker"}};
    engine::Ref<engine::Text> idleCashText;
    engine::Ref<engine::Text> superCashMoneyText;
    engine::Ref<engine::Object> powerUpExclamationMark;
    TickTimer tickTimer{1};
    OpMode opMode = OpMode::UNDEFINED;
    IdleNumber idleCashInScene;
    double showManagerEffectActTime = 0;
    int prestigeCounter = 0;
};

} // namespace game
