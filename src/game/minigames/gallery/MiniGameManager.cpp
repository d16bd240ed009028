/*
 * Drives a gallery game from its start screen to the payout. StartGame() picks the tutorial or a
 * normal stage; a normal stage waits out a countdown routine, then update() runs the clock until
 * judgeStage() or a death closes the round through endRound(). Score, stage and multiplier are
 * static and carry over from stage to stage, so they need the explicit resets in start(), at the
 * end of the tutorial and in EndGame(). roundActive gates the clock here and the power-ups
 * elsewhere, while dying holds back the verdict during the death sequence. setField() must have
 * supplied the spawner before a round starts or ends.
 */
#include "game/minigames/gallery/MiniGameManager.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/minigames/MiniGamePersistency.h"
#include "game/minigames/gallery/Gangsters.h"
#include "game/minigames/gallery/Health.h"
#include "game/minigames/gallery/Hud.h"
#include "game/minigames/gallery/LevelManager.h"
#include "game/minigames/gallery/PowerUps.h"
#include "game/minigames/gallery/Rewards.h"
#include "game/minigames/gallery/Weapons.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/story/StoryQuestManager.h"
#include "platform/desktop/Device.h"

namespace game {
namespace {

constexpr float stageSeconds = 30;
constexpr float tutorialSeconds = 45;
constexpr float extraSeconds = 10;
constexpr int bonusAmount = 5;
// StartGame() tests only that the key exists, not its value. StartTutorial() writes it as the
// tutorial begins, so a tutorial that is cut short is not offered again.
constexpr std::string_view tutorialKey = "MiniGameTut";

void showHint(engine::Object& hints, int number, bool shown) {
    hints.child(fmt::format("TutText_{}", number)).setActive(shown);
}

} // namespace

ENGINE_COMPONENT(MiniGameManager);

void MiniGameManager::describe(engine::Binding<MiniGameManager>& bind) {
    ENGINE_BIND(_gun, _player, _chooseWeaponPanelController, _specialEffectController, timeBarImage, timeText, timeLeft,
                pointsText, levelText, locationText, pointsCollectedText, pointsNeededText, timesUpScreen,
                levelClearedScreen, allLevelClearedScreen, competitiveStartGameScreen, storyStartGameScreen,
                tutorialEndedScreen, tutObjects, countdownPanel, coverMiniGamePanel, deathScreen, questPanel, infoPanel,
                rewardPanel, quitControl, redOverlay, rewardAnimationPanel, parachutePrefab);
    ENGINE_BIND(StartGame, EndGame, onVideoButtonClicked, openSelectWeaponPanelToStartGame, openSelectWeaponPanel,
                openSelectSpecialEffectPanel, onRankingButtonClicked, openQuestPanel, openInfoPanel, OpenRewardPanel,
                openRemoveAdsPanel);
}

void MiniGameManager::onCreate() {
    MiniGamePersistency::GetInstance().loadFromJSON();
    Instance = engine::Ref<MiniGameManager>(*this);
}

// These two references are not among the bound names, so they arrive through this call. spawner()
// dereferences the first one in every round start and in endRound(), and dropBonusIfDue() needs
// the second from the third stage on.
void MiniGameManager::setField(engine::Ref<GangsterSpawner> spawner, engine::Ref<engine::Object> parachuteStartPoint) {
    _gangsterSpawner = std::move(spawner);
    _parachuteStartPoint = std::move(parachuteStartPoint);
}

void MiniGameManager::start() {
    Instance = engine::Ref<MiniGameManager>(*this);
    // What a visit left behind when it was cut off in a round must not reach this one.
    levelStage = 0;
    roundActive = false;
    points = 0;
    // Goes through setFactor() rather than a plain assignment so that the badge, if there is one,
    // shows 1 as well.
    setFactor(1);
    TutorialActive = false;
    AmmoSystem::canShootThroughWalls = false;

    const bool story = platform::preferences().getInt("Mode") != 0;
    storyStartGameScreen->setActive(story);
    competitiveStartGameScreen->setActive(!story);
    timesUpScreen->setActive(false);
    showHud();
    locationText->setText(GameSceneManager::localizeLocation(GameManager::getActiveSceneId()));
}

// Uses at(), so a stage outside 0 to 14 throws instead of reading past the table.
const Level& MiniGameManager::currentLevel() {
    return LevelManager::allLevels.at(static_cast<std::size_t>(levelStage));
}

void MiniGameManager::showScore() {
    pointsText->setText(fmt::format("{}\n{}/{}", localize("1760"), engine::numberText(points), pointsNeeded));
    // levelStage counts from zero: stage 0 is shown as 1.
    levelText->setText(fmt::format("{}: {}", localize("level"), levelStage + 1));
}

void MiniGameManager::showHud() {
    timeLeft->setActive(true);
    timeText->setText(engine::formatNumber(roundTime, "0"));
}

void MiniGameManager::StartGame() {
    if (platform::preferences().hasKey(tutorialKey))
        StartNormalGame();
    else
        StartTutorial();
    // Has to follow the branch above, which sets the roundTime that showHud() prints.
    showHud();
    competitiveStartGameScreen->setActive(false);
    storyStartGameScreen->setActive(false);
}

void MiniGameManager::StartNormalGame() {
    coverMiniGamePanel->setActive(false);
    levelClearedScreen->setActive(false);
    tutorialEndedScreen->setActive(false);
    countdown = run(countdownAnimation());
    TutorialActive = false;
    defaultRoundTime = roundTime = stageSeconds;
    // The countdown already shows this stage and its score, not what the round before it left.
    pointsNeeded = currentLevel().pointsNeeded;
    showScore();
    // The magazine is filled while the countdown runs, before roundActive lets the stage begin.
    gun().ammo().Reload();
    trackGameStart();
}

void MiniGameManager::StartTutorial() {
    coverMiniGamePanel->setActive(false);
    SceneChangeManager::miniGameType = MiniGameType::COMPETITIVE;
    // The tutorial has no countdown: the round is live at once, and spawning begins before
    // OnStartRound is raised.
    roundActive = true;
    defaultRoundTime = roundTime = tutorialSeconds;
    spawner().setGangsterAmount(LevelManager::tutorialLevel.gangsterAmount);
    spawner().StartSpawnCoroutine(LevelManager::tutorialLevel.minSpawnTime, LevelManager::tutorialLevel.maxSpawnTime);
    pointsNeeded = LevelManager::tutorialLevel.pointsNeeded;
    TutorialActive = true;
    platform::preferences().setInt(tutorialKey, 1);
    tutObjects->setActive(true);
    showHint(*tutObjects, 1, true);
    levelClearedScreen->setActive(false);
    OnStartRound();
}

// Waits three seconds of real time, which a changed time scale does not stretch, and then opens
// the round. The stage's values are read after the wait. roundTime is left alone, so the same
// routine serves a fresh stage of 30 seconds and a continued one of 10.
engine::Routine MiniGameManager::countdownAnimation() {
    countdownPanel->setActive(true);
    co_await engine::realSeconds(3);
    countdownPanel->setActive(false);
    roundActive = true;
    _timeUntilNextBonusDrop = engine::random().range(7.0f, 15.0f);
    OnStartRound();
    const Level& level = currentLevel();
    pointsNeeded = level.pointsNeeded;
    spawner().setGangsterAmount(level.gangsterAmount);
    spawner().StartSpawnCoroutine(level.minSpawnTime, level.maxSpawnTime);
}

void MiniGameManager::restartRound() {
    // An earlier countdown still waiting would otherwise open the round and start the spawner a
    // second time.
    countdown.stop();
    countdown = run(countdownAnimation());
}

void MiniGameManager::update() {
    quitControl->setActive((roundActive || countdown.isRunning()) && !dying);
    // Stands before the roundActive test below, so the hint also changes while no round is
    // running.
    if (TutorialActive && points >= pointsNeeded) {
        showHint(*tutObjects, 4, false);
        showHint(*tutObjects, 5, true);
    }
    if (!roundActive) return;

    // The stage's clock uses unscaled time, so slow motion does not lengthen a round. The wait for
    // the next crate, further down, uses scaled time and does slow with the game.
    roundTime -= engine::clock().unscaledDeltaTime();
    // With 12 of 30 seconds left the bar is 0.4 full. The clamp covers the last frame, when
    // roundTime drops below zero, and the time a dying player spends past the end.
    timeBarImage->setFillAmount(std::clamp(roundTime / defaultRoundTime, 0.0f, 1.0f));
    timeText->setText(engine::formatNumber(std::max(roundTime, 0.0f), "0"));
    // A player who is dying is not judged on the clock as well.
    if (roundTime <= 0 && !dying) {
        judgeStage();
        return;
    }
    dropBonusIfDue();
    _timeUntilNextBonusDrop -= engine::clock().deltaTime();
    showScore();
}

// Decides what follows when the clock runs out. The tutorial has no pass or fail: its score, stage
// and factor are dropped so that the first real stage starts clean. A normal stage compares the
// running total with the stage's goal, and reaching it exactly is enough: 2500 points clear stage
// 0.
void MiniGameManager::judgeStage() {
    if (TutorialActive) {
        points = 0;
        tutorialEndedScreen->setActive(true);
        SceneChangeManager::miniGameType = MiniGameType::COMPETITIVE;
        setFactor(1);
        player().healthSystem().ResetHealth();
        levelStage = 0;
        endRound();
        return;
    }

    endRound();
    if (points < pointsNeeded) {
        // The round has already ended at this point; only the time's-up screen is withheld when
        // another scene is the base.
        if (engine::scenes().base().name() != "MiniGame") return;
        timesUpScreen->setActive(true);
        pointsCollectedText->setText(localize("1069") + " " + engine::numberText(points));
        pointsNeededText->setText(localize("1070") + " " + std::to_string(pointsNeeded));
    } else if (levelStage == LevelManager::lastPlayedStage) {
        allLevelClearedScreen->setActive(true);
    } else {
        levelClearedScreen->setActive(true);
        MiniGamePersistency::GetInstance().setQuestTaskProgress(TaskType::FulfillStages, 1);
        // The score is kept, because the goals in the level table are totals: after 2500 for stage
        // 0, stage 1 asks for 6500 in all, not 6500 more.
        levelStage += 1;
    }
}

void MiniGameManager::dropBonusIfDue() {
    // Crates start at the third stage. The remainder test opens windows of one second, at 24, 17,
    // 10 and 3 whole seconds left (24 % 7 is 3). Within a window one crate falls only if none is
    // still hanging from the start point and the random wait is over.
    const bool due = levelStage >= 2 && roundTime <= 25 && static_cast<int>(roundTime) % 7 == 3 &&
                     _parachuteStartPoint->childCount() == 0 && _timeUntilNextBonusDrop <= 0;
    if (!due) return;

    const bool fullHealth = player().healthSystem().CurrentHealth() == 3;
    // A player with all 3 health points is given time; otherwise time and health are equally
    // likely.
    const auto kind = fullHealth || engine::random().chance(0.5) ? ParachuteBonus::BONUSTYPE::time
                                                                 : ParachuteBonus::BONUSTYPE::health;
    engine::Object& crate = engine::instantiate(parachutePrefab, _parachuteStartPoint);
    crate.get<ParachuteBonus>().InitInstance(static_cast<int>(kind), bonusAmount);
    bonusCount += 1;
    // The upper bound grows with the crates already dropped in this round: 7 to 15 seconds after
    // the first, 7 to 30 after the second.
    _timeUntilNextBonusDrop = engine::random().range(7.0f, 15.0f * static_cast<float>(bonusCount));
}

void MiniGameManager::addPoints(int gangsterPoints) {
    // The product is cut to a whole number before it is added: 25 points at a factor of 1.3 give
    // 32, not 32.5.
    points += static_cast<double>(static_cast<int>(factor * static_cast<float>(gangsterPoints)));
}

void MiniGameManager::upgradeFactor() {
    // Tested before the step, not clamped after it, so the rounding of repeated 0.1 steps can
    // leave the factor slightly above 5.
    if (factor >= 5) return;
    setFactor(factor + 0.1f);
    if (ScoreMultiplier::current) ScoreMultiplier::current->BumpMultiplier();
}

void MiniGameManager::resetFactor() {
    // Bypasses setFactor(), which would put 1 on the badge before the shake could show the lost
    // value.
    factor = 1;
    if (ScoreMultiplier::current) ScoreMultiplier::current->ZonkMultiplier();
}

void MiniGameManager::setFactor(float value) {
    factor = value;
    if (ScoreMultiplier::current) ScoreMultiplier::current->SetMultiplier(factor);
}

void MiniGameManager::startDying() {
    // Further hits during the death sequence must not start a second PlayerDie(), as both would
    // drive the time scale. The flag stays set until Revive() or EndGame().
    if (dying) return;
    dying = true;
    run(PlayerDie());
}

// Slows the game, ends the round behind the death screen, then brings the speed back over one
// second. Both loops count unscaled time, since scaled time would slow down along with the effect
// they are making.
engine::Routine MiniGameManager::PlayerDie() {
    engine::Clock& clock = engine::clock();
    for (float elapsed = 0; elapsed < 2; elapsed += clock.unscaledDeltaTime()) {
        // Subtracts from the scale already lowered, so the fall gets steeper. With frames 0.1 s
        // apart it goes 1, 0.95, 0.85, 0.7, 0.5, 0.25 and then stays at the floor of 0.1.
        clock.setTimeScale(std::clamp(clock.timeScale() - elapsed / 2, 0.1f, 1.0f));
        co_await engine::nextFrame();
    }
    deathScreen->setActive(true);
    endRound();
    clock.setTimeScale(0.1f);
    for (float elapsed = 0; elapsed < 1; elapsed += clock.unscaledDeltaTime()) {
        clock.setTimeScale(std::clamp(elapsed, 0.1f, 1.0f));
        co_await engine::nextFrame();
    }
    clock.setTimeScale(1);
}

// The common way out of a round: the clock, a death and EndGame() all pass here. EndGame() can
// follow a round that was already closed, so each step, and each OnEndRound listener, has to bear
// being run twice. Score and stage are left as they are for the caller.
void MiniGameManager::endRound() {
    // Leaving during the countdown would otherwise let it open a round after the game has ended.
    countdown.stop();
    countdownPanel->setActive(false);
    roundActive = false;
    OnEndRound();
    spawner().StopAllRoutines();
    spawner().RemoveAllGangsters();
    tutObjects->setActive(false);
    bonusCount = 0;
    MiniGamePersistency::GetInstance().saveToJSON();
}

void MiniGameManager::onVideoButtonClicked(const std::string& asked) {
    if (DoubleClickSuppressor::suppress()) return;
    adType = asked;
    run(askForVideo(asked));
}

// Takes the string by value: the routine is still using it after the video, when the caller's
// reference may be gone. "HP" buys a revival and anything else buys extra seconds. A video that
// does not count ends the routine before any reward or quest progress.
engine::Routine MiniGameManager::askForVideo(std::string asked) {
    const VideoReward report{"MiniGame", asked};
    report.reportStart();
    if (!co_await VideoAds::watch("Blockade", VideoRequestors::Blockade)) co_return;

    auto& store = MiniGamePersistency::GetInstance();
    const bool revive = asked == "HP";
    if (revive) {
        store.setQuestTaskProgress(TaskType::Revive, 1);
        Revive();
    } else {
        GetExtraSeconds();
        store.setQuestTaskProgress(TaskType::ExtraSeconds, 1);
    }
    report.reportComplete(revive ? "MiniGameHP" : "MiniGameSeconds");
    EventTrackingBase::startAdsetsEventRequest(VideoRequestors::Blockade, false, true, true, true);
}

// Clears the dying flag, so that the clock can judge the stage again and a later death can start.
// The countdown is not started in here, unlike in GetExtraSeconds().
void MiniGameManager::Revive() {
    deathScreen->setActive(false);
    deathScreen->child("ButtonPanel/ExtraHealthButton").setActive(false);
    gun().ammo().Reload();
    dying = false;
    player().healthSystem().GetHp(true);
}

void MiniGameManager::GetExtraSeconds() {
    // defaultRoundTime stays at the stage's 30 seconds, so the time bar resumes at a third. Score
    // and stage are untouched, and the same goal applies.
    roundTime = extraSeconds;
    timesUpScreen->child("ButtonPanel/ExtraSecondsButton").setActive(false);
    timesUpScreen->setActive(false);
    gun().ammo().Reload();
    restartRound();
}

// Reads the effects in the bar, which the selection panel fills before it calls StartGame(). Empty
// slots are reported as empty strings.
void MiniGameManager::trackGameStart() const {
    const auto& effects = _specialEffectController->specialEffects;
    const auto effectName = [&](std::size_t index) {
        return index < effects.size() ? std::string(engine::enumName(effects[index].effect)) : std::string();
    };
    EventTrackingBase::TrackAnalyticsEvent(
        {"shootoutMiniGame",
         {{"effectUsed1", effectName(0)},
          {"effectUsed2", effectName(1)},
          {"effectUsed3", effectName(2)},
          {"playerLocation", GameSceneManager::localizeLocation(GameManager::getActiveSceneId())},
          {"playerChapter", fmt::format("C{}E{}", StoryQuestManager::chapterCounter, StoryQuestManager::storyCounter)},
          {"shootoutMiniGameStatus", "start"},
          {"appVersion", platform::Device::appVersion}}});
}

void MiniGameManager::EndGame() {
    // Kept for the tracking request below, because levelStage may be set to zero before it is
    // sent.
    const int reachedStage = levelStage;
    endRound();
    GameManager::setOrAddMiniGameCounter(1);
    // A payout needs at least two cleared stages, since levelStage is 2 once the second has been
    // passed.
    if (levelStage > 1) {
        after(0, [this] { rewardAnimationPanel->get<MiniGameAnimationPanelController>().openRewardAnimationPanel(); });
    } else {
        // No payout follows to take the stage back, so the next game starts at the first stage.
        levelStage = 0;
    }
    timesUpScreen->setActive(false);
    // The total, the high score and the tracking request all read points, so they must come before
    // it is cleared further down.
    GameManager::totalMiniGamePoints += points;
    GameManager::SetMiniGameHighscore(points);
    deathScreen->setActive(false);
    competitiveStartGameScreen->setActive(true);
    EventTrackingBase::startMiniGameEventTrackingRequest(reachedStage, points, 0);
    SaveLoadManager::saveGameAndScene();

    setFactor(1);
    points = 0;
    dying = false;
    allLevelClearedScreen->setActive(false);
    player().healthSystem().ResetHealth();
    redOverlay->setActive(false);
    // Switches off effects that are still running and empties the bar, so the next game has to
    // choose its effects again.
    _specialEffectController->clear();
    MiniGamePersistency::GetInstance().saveToJSON();
}

void MiniGameManager::openSelectWeaponPanelToStartGame() {
    _chooseWeaponPanelController->openWeaponPanel(true);
}

void MiniGameManager::openSelectWeaponPanel() {
    _chooseWeaponPanelController->openWeaponPanel(false);
}

void MiniGameManager::openSelectSpecialEffectPanel() {
    SelectSpecialEffectsController::open(false);
}

void MiniGameManager::onRankingButtonClicked() {
    SceneChangeManager::LoadSceneAdditive("MiniGameRanking");
}

void MiniGameManager::openQuestPanel() {
    questPanel->setActive(true);
}

void MiniGameManager::openInfoPanel() {
    infoPanel->setActive(true);
}

void MiniGameManager::OpenRewardPanel() {
    rewardPanel->setActive(true);
}

void MiniGameManager::openRemoveAdsPanel() {
    engine::instantiate("shop/offers/RemoveAds", engine::findObject("GUIOverlayCanvas"));
}

} // namespace game
