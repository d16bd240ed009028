#pragma once

#include "game/fight/CapoField.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/story/StoryQuestPersistency.h"

namespace game {

class AbilityProgressBarController;
class Battle;
class BossDisplayController;
class BossFighter;
class BottomNavbarPanelControllerFightScene;
class CapoFighter;
class FighterDisplayController;
class FightsystemCamera;
struct Capo;

/// Runs the fight scene's board: puts fighters on it, starts the `Battle`, hands its outcome to `FightResults` and
/// empties it again. To prepare a fight: `resetScene`, `InitBackGround`, `loadNewLevel`, show the slots, place the
/// squad, and `startGame`. Nothing here waits for anything.
class FightManager : public engine::Component {
public:
    /// Rounds run only while it is set.
    static inline bool& fightActive = engine::state(false);
    /// From a fight's end until its result shows.
    static inline bool& isActivatingEndScreen = engine::state(false);
    static inline bool& capoDraggable = engine::state(true);
    static inline bool& storyFightFinished = StoryQuestPersistency::justFinishedStoryFight;
    /// The last raid was beaten off, and its boost has not run out.
    static inline bool& wonAttackFight = engine::state(false);
    /// A lost defence is being retried: the squad is placed a fifth stronger.
    static inline bool& attackBuff = engine::state(false);
    /// Local ticks at which the count of those retries last began anew.
    static inline auto& lastDay = engine::state<std::int64_t>();
    /// The business and the prestige of the next territory fight.
    static inline auto& sceneId = engine::state<std::string>();
    static inline int& prestigeNumber = engine::state(0);

    static void describe(engine::Binding<FightManager>& bind);
    FightManager();
    ~FightManager() override;

    // The board

    /// All five of a side, in board order.
    const CapoFields& slots(bool isFriendly) const { return isFriendly ? friendlySlots : enemySlots; }
    CapoField& slot(bool isFriendly, int position) const;
    engine::Object& getCapoFieldTransformForPosition(bool isFriendly, int position) const;
    /// 0 when all are taken.
    int getNextFreeCapoFieldIndex(bool isFriendly) const;
    /// Only the markers on the ground.
    void setActiveStateForAllFightSlots(bool isActive);

    static std::shared_ptr<CapoFighter> createCapoFighterInstance(Capo& capo,
                                                                  engine::Ref<FighterDisplayController> display);
    static std::shared_ptr<BossFighter> createBossFighterInstance(const Capo& capo,
                                                                  engine::Ref<BossDisplayController> display);
    void addFriendToCapoField(std::shared_ptr<Fighter> fighter, int position) const;
    /// Bosses too.
    void addEnemyToCapoField(std::shared_ptr<Fighter> fighter, int position) const;
    /// In place of those that stand there.
    void placeEnemies(const LineUp& enemies, FightModes mode);

    void InitBackGround(FightModes mode);
    static std::string GetBackgroundKey(FightModes mode);
    /// The picture of the ground that `InitBackGround` lays for that mode, as the ground's template names it.
    static std::string backdropOf(FightModes mode);
    void loadNewLevel(FightModes fightMode);
    /// Ends whatever runs, without a result, and empties the board and the squad selection.
    void resetScene();

    // The fight

    /// Asks the double-click guard itself. False when no fight began.
    bool onStartGameButtonClicked(bool forAnimation);
    /// With `forAnimation` it is the show behind the hub.
    void startGame(bool forAnimation);
    /// These two resume and pause. The fight's clock stands still in between, and abilities can still be fired.
    void startFight();
    static void stopFight() { fightActive = false; }
    bool IsFightForAnimation() const { return fightForAnimation; }
    /// Null before the start and after the reset.
    Battle* battle() const { return currentBattle.get(); }
    const std::string& getFightId() const { return fightId; }
    AbilityProgressBarController& skillBar() const;

    // After it

    /// Sets up the same mode again.
    void deactivatePanel();
    /// Leaves the board for the hub.
    void handlePanelClosed();

private:
    void onCreate() override;
    void update() override;
    void onDestroy() override;

    engine::Routine endGame();
    void dropBattle();

    CapoFields friendlySlots;
    CapoFields enemySlots;
    engine::Ref<engine::Object> grid;
    engine::Ref<AbilityProgressBarController> _abilityProgressBarController;
    engine::Ref<BottomNavbarPanelControllerFightScene> squadBar;
    engine::Ref<FightsystemCamera> fightCamera;

    std::unique_ptr<Battle> currentBattle;
    engine::RoutineHandle ending;
    std::string fightId;
    bool fightForAnimation = false;
};

} // namespace game
