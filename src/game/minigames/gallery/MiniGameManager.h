/*
 * Declares the component that owns a gallery round and the state other gallery code shares with
 * it. The static members can be read without an instance and outlast any one manager, so start()
 * has to reset them for each visit. The instance members hold the scene's objects and the timers
 * of the current round. Control enters through StartGame(), the buttons' handlers and
 * startDying(), and leaves a round through endRound().
 */
#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ChooseWeaponPanelController;
class GangsterSpawner;
class Gun;
struct Level;
class Player;
class SpecialEffectController;

/// Runs the shooting gallery: the stage's clock, the score and its multiplier, the stage's judgement, the bonus
/// crates, the screens between rounds and the end of a game.
class MiniGameManager : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameManager>& bind);

    // True from the end of the countdown, or the start of the tutorial, until endRound().
    // Power-ups can be fired only while it is true, and their timers stand still while it is
    // false.
    static inline bool& roundActive = engine::state(false);
    // The running total of the whole game, compared with the cumulative goals of the level table.
    static inline double& points = engine::state(0.0);
    static inline int& pointsNeeded = engine::state(0);
    // Counts from zero and indexes LevelManager::allLevels.
    static inline int& levelStage = engine::state(0);
    static inline bool& TutorialActive = engine::state(false);
    /// Grows with each hit in a row, in single precision.
    static inline float& factor = engine::state(1.0f);
    static inline auto& Instance = engine::state<engine::Ref<MiniGameManager>>();

    // Raised after roundActive has become false and before the gangsters are removed. It can be
    // raised again by EndGame() for a round that is already over.
    engine::Event<> OnEndRound;
    // Raised once roundActive is true. In a normal stage the spawner has not been started yet; in
    // the tutorial it has.
    engine::Event<> OnStartRound;

    void StartGame();
    void endRound();
    void EndGame();
    engine::Routine countdownAnimation();
    void restartRound();

    static void addPoints(int gangsterPoints);
    // Takes the loss as given, without the multiplier, and sets no lower limit: 20 points less 50
    // leave -30.
    static void removePoints(int lost) { points -= lost; }
    static void upgradeFactor();
    static void resetFactor();
    static double getUpgradeFactor() { return factor; }

    void onVideoButtonClicked(const std::string& adType);
    // Start it through startDying(), whose flag keeps two death sequences from running together.
    engine::Routine PlayerDie();
    void startDying();

    void openSelectWeaponPanelToStartGame();
    void openSelectWeaponPanel();
    void openSelectSpecialEffectPanel();
    void onRankingButtonClicked();
    void openQuestPanel();
    void openInfoPanel();
    void OpenRewardPanel();
    void openRemoveAdsPanel();

    void setField(engine::Ref<GangsterSpawner> spawner, engine::Ref<engine::Object> parachuteStartPoint);
    GangsterSpawner& spawner() const { return *_gangsterSpawner; }
    Gun& gun() const { return *_gun; }
    Player& player() const { return *_player; }
    // Seconds left. It may fall below zero while the player is dying, because the clock runs on
    // without a verdict.
    float roundTime = 0;

private:
    void onCreate() override;
    void start() override;
    void update() override;

    void StartNormalGame();
    void StartTutorial();
    void judgeStage();
    void dropBonusIfDue();
    /// The badge in the top bar shows at once the factor that the score uses. Only a miss leaves the lost one on it,
    /// until the badge's shake ends.
    static void setFactor(float value);
    static const Level& currentLevel();
    void showScore();
    void showHud();
    void Revive();
    void GetExtraSeconds();
    engine::Routine askForVideo(std::string adType);
    void trackGameStart() const;
    engine::Routine showTutorialHint();

    engine::Ref<GangsterSpawner> _gangsterSpawner;
    engine::Ref<engine::Object> _parachuteStartPoint;
    engine::Ref<Gun> _gun;
    engine::Ref<Player> _player;
    engine::Ref<ChooseWeaponPanelController> _chooseWeaponPanelController;
    engine::Ref<SpecialEffectController> _specialEffectController;

    engine::Ref<engine::Image> timeBarImage;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Object> timeLeft;
    engine::Ref<engine::Text> pointsText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> locationText;
    engine::Ref<engine::Text> pointsCollectedText;
    engine::Ref<engine::Text> pointsNeededText;
    engine::Ref<engine::Object> timesUpScreen;
    engine::Ref<engine::Object> levelClearedScreen;
    engine::Ref<engine::Object> allLevelClearedScreen;
    engine::Ref<engine::Object> competitiveStartGameScreen;
    engine::Ref<engine::Object> storyStartGameScreen;
    engine::Ref<engine::Object> tutorialEndedScreen;
    engine::Ref<engine::Object> tutObjects;
    engine::Ref<engine::Object> countdownPanel;
    engine::Ref<engine::Object> coverMiniGamePanel;
    engine::Ref<engine::Object> deathScreen;
    engine::Ref<engine::Object> questPanel;
    engine::Ref<engine::Object> infoPanel;
    engine::Ref<engine::Object> rewardPanel;
    engine::Ref<engine::Object> quitControl;
    engine::Ref<engine::Object> redOverlay;
    engine::Ref<engine::Object> rewardAnimationPanel;
    std::string parachutePrefab = "minigames/gallery/ParachuteBonus";
    std::string effectsPanelTemplate = "minigames/gallery/ChooseEffectsPanel";

    // What a full time bar stands for. update() divides by it, so it must not be zero.
    float defaultRoundTime = 30;
    // Crates dropped in the current round; endRound() sets it back to zero.
    int bonusCount = 0;
    float _timeUntilNextBonusDrop = 0;
    std::string adType;
    // While it runs, the quit control is shown although roundActive is still false.
    engine::RoutineHandle countdown;
    bool dying = false;
    bool tutorialHintShown = false;
};

} // namespace game
