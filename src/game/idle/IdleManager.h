#pragma once

#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"
#include "game/foundation/state/ProductionHub.h"
#include "game/idle/boosts/BoostInfo.h"
#include "game/idle/boosts/FastForwardBoost.h"
#include "game/idle/state/BaseIdleProps.h"
#include "game/idle/state/ElevatorIdleProps.h"
#include "game/idle/state/FloorIdleProps.h"

namespace game {

class ElevatorController;
class FloorController;
class FloorIdle;
class IdleBase;
class MoneyTransportController;

/// The hub of a business, on its scene's "Scripts". It holds the units' saved state, computes the cash rate, knows the
/// prices of unlocking, and once a second turns the boosts. A `thisIdle` is a floor's index: -1, -2 and so on.
class IdleManager : public engine::Component, public ProductionHub {
public:
    /// The cash rate is this much below what the slowest stage really handles.
    static constexpr double dividendIdleCash = 5;

    static void describe(engine::Binding<IdleManager>& bind);
    /// Empty outside a business.
    static engine::Ref<IdleManager> current() { return open; }

    // The units

    /// From the top floor down.
    std::vector<FloorIdleProps> HellIdles;
    ElevatorIdleProps elevatorIdle;
    BaseIdleProps baseIdle;

    FloorIdleProps& floorState(int thisIdle) { return HellIdles.at(static_cast<std::size_t>(-thisIdle - 1)); }
    /// Empty for an index that is no floor's.
    engine::Ref<FloorIdle> getFloorIdle(int thisIdle) const;
    const std::vector<engine::Ref<FloorIdle>>& floors() const { return floorUnits; }
    /// The unlocked floors from the top, the base and the elevator.
    std::vector<engine::Ref<IdleBase>> openUnits() const;
    FloorController& floorStack() const { return *floorController; }
    ElevatorController& elevator() const { return *elevatorUnit; }
    MoneyTransportController& transport() const { return *transportUnit; }
    int calcNumUnlockerdFloors() const;
    bool isDeliverMode() const { return delivers; }

    /// Starts the effect of a manager who is ready, and tells the story.
    static void startEffectOf(ManagerObject& manager);
    bool isAnyFloorManagerUsing(int index) const;
    /// Frees the super managers who believe they work here but hold no post, and the posts whose holder has left.
    void reconcileSuperManagers();

    /// For the statistics.
    static int getAmountOfBaseWorkers(int level);
    static int getAmountOfFloorWorkersForLevel(int level);

    // The cash rate. A stage without a manager counts as 0.

    /// Each stage's rate at the last computation, with the video boost and the worker card.
    IdleNumber currentFloorIdleCash;
    IdleNumber currentElevatorIdleCash;
    IdleNumber currentBaseIdleCash;

    IdleNumber CalculateIdleCash();
    /// The last one computed.
    IdleNumber getCurrentIdleCash() { return lastIdleCash ? *lastIdleCash : CalculateIdleCash(); }
    /// The slowest stage's throughput, with the elevator and the base counted even without a manager.
    IdleNumber calculateIdleCashWithoutBoosts();
    /// A floor's throughput as it was when it reached its level.
    double CalculateFloorIdleCashWithoutBoosts(int thisIdle);
    double getTotalBoostsFactor(bool x2VideoBoostIncluded, bool calculateWithFriendsAndSkill) const;

    // Boosts

    /// The video boost, which doubles this business's income.
    BoostInfo boostInfo = BoostInfo::videoBoost();
    FastForwardBoost fastForward;

    float getRemainingBoostTimeInSeconds() const { return boostInfo.getRemainingBoostTimeInSeconds(true); }
    bool isVideoBoostActive() const { return getRemainingBoostTimeInSeconds() > 0; }
    bool isAnyBoostActive() const;
    bool isFastFowardBoostActive() const { return fastForward.startTicks() != 0; }
    /// Fast-forward for a video, without its panel. No button of the game leads here.
    void FastForwardButtonClicked();
    /// The video boost's panel, or the notice that there is no connection.
    static void OnBoostButtonClicked();
    static void OnFastForwardBoostButtonClicked();

    // Prices

    double getUnlockCash(int thisIdle) const;
    int getUnlockSuperCash(int thisIdle) const;
    static bool FloorNeedsBlockade(int thisIdle);
    /// 1 for the floors 6 to 10, 2 for the next five, and so on.
    static int getBlockadeNumber(int thisIdle);
    static IdleNumber getCashMoneyNeededForUnblocking(int thisIdle);
    /// That of the first super manager in this business who lowers it.
    static double getSuperManagerFactorForbarrierCost();
    static float getSecondsNeededForUnblocking(int thisIdle);
    /// One for each minute that is left.
    static double getBossMoneyNeededForUnblocking(int thisIdle);
    /// 0 for the first business and for an id that is none.
    static IdleNumber getSceneUnlockCosts(std::string_view sceneId);
    static IdleNumber getLocationUnlockCosts(Location location);
    /// The city whose cash pays for opening that one.
    static Location getLocationUnlockCostsLocation(Location location);

    // ProductionHub

    void InitializeIdles() override;
    void writeSceneSave(SaveData& save) override;
    void readSceneSave(const SaveData& save) override;
    void setSceneInfos(SceneInfo& sceneInfo) override;
    void initFromSceneInfo(SceneInfo& sceneInfo) override;
    IdleNumber currentIdleCash() override { return getCurrentIdleCash(); }

private:
    struct FloorRate {
        int level = -1;
        double rate = 0;
    };

    void onCreate() override;
    void start() override;
    void update() override;

    engine::Routine fastForwardByVideo();
    std::vector<FloorIdleProps> floorsAsSaved() const;
    double staffedFloorsThroughput();
    double getManagerSceneFactor() const;

    static inline auto& open = engine::state<engine::Ref<IdleManager>>();

    engine::Ref<FloorController> floorController;
    engine::Ref<ElevatorController> elevatorUnit;
    engine::Ref<MoneyTransportController> transportUnit;
    /// Shown while the business runs fast.
    engine::Ref<engine::Object> fastForwardEffect;

    std::vector<engine::Ref<FloorIdle>> floorUnits;
    std::vector<FloorRate> floorRates;
    std::optional<IdleNumber> lastIdleCash;
    /// The boosts that `lastIdleCash` was computed with.
    double boostsInRate = 1;
    engine::RoutineHandle fastForwardVideoShown;
    bool delivers = false;
    /// Real seconds; the first frame turns the boosts at once.
    float updateTimer = 1;
};

} // namespace game
