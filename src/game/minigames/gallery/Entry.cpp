/*
 * Runs the ways into the shooting gallery and out of it: the progress bar and timed offer outside,
 * the start panels and menu inside, and the exit that saves. `MiniGameInitiator` compares a city's
 * earned cash with the checkpoint for its stored state and, once that is reached, offers the
 * start. Inside, the start type picks the story or the competitive panel, and both lead on to the
 * weapon choice. Leaving pays what is owed, saves, and restarts the wait for the next offer, which
 * `MiniGameInitiator` measures in session play time.
 */
#include "game/minigames/gallery/Entry.h"

#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/online/analytics/EventTrackingPersistency.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/text/CommonTexts.h"
#include "game/foundation/time/GameClock.h"
#include "game/foundation/time/StoredTime.h"
#include "game/idle/units/IdleBase.h"
#include "game/minigames/MiniGamePersistency.h"
#include "game/minigames/gallery/MiniGameManager.h"
#include "game/minigames/gallery/Rewards.h"
#include "game/minigames/gallery/Weapons.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/social/leaderboards/LeaderboardRequests.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/ChapterToUnlockFeatures.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {
namespace {

constexpr StoredTime lastFreeStart{"FreeMiniGame"};
// Its presence alone counts, not its value: while the key exists, the video start of this waiting
// period is used up.
constexpr std::string_view videoStartUsedKey = "MiniGameState";
constexpr double freeStartInterval = 24 * 3600;
// The order matters: `MiniGameMenuManager::start` takes the position of the first unavailable
// business as the number of its picture.
constexpr std::array businessesInOrder{"B1", "D1", "E1", "F1", "A2", "B2", "D2", "E2", "F2",
                                       "A3", "B3", "D3", "E3", "F3", "A4", "B4", "D4", "E4"};

float sessionPlayTime() {
    return EventTrackingBase::session.timePlayingSinceNewSession;
}

} // namespace

ENGINE_COMPONENT(StoryMenuManager);
ENGINE_COMPONENT(MiniGameStartPanelController);
ENGINE_COMPONENT(StoryStartMenuManager);
ENGINE_COMPONENT(MiniGameMenuManager);
ENGINE_COMPONENT(MiniGameUnloadScene);
ENGINE_COMPONENT(MiniGameInitiator);

void StoryMenuManager::describe(engine::Binding<StoryMenuManager>& bind) {
    ENGINE_BIND(competitveStartPanel, storyStartPanel);
}

// Exactly one panel shows; a type other than STORY gets the competitive one.
void StoryMenuManager::start() {
    const bool story = SceneChangeManager::miniGameType == MiniGameType::STORY;
    competitveStartPanel->setActive(!story);
    storyStartPanel->setActive(story);
}

void MiniGameStartPanelController::describe(engine::Binding<MiniGameStartPanelController>& bind) {
    ENGINE_BIND(freeStartButton, startButton, bossMoneyStartButton, remainingTimeText, highscoreText, rankingText);
    ENGINE_BIND(FreeButtonClick, OnBonusButtonClicked, OnBossMoneyButtonClicked);
}

void MiniGameStartPanelController::start() {
    if (!lastFreeStart.isSet()) platform::preferences().setString(lastFreeStart.key, "0");
    bossMoneyStartButton->get<PriceButton>().setPrice(bossMoneyPrice);
}

// The wait is cut to whole milliseconds before it is subtracted: 3600.0004 seconds waited leave
// 82800. The result turns negative once more than a day has passed, and `update` takes that as the
// sign that the free start is ready; exactly 0 still counts as waiting.
double MiniGameStartPanelController::secondsUntilFreeStart() {
    const double waited = lastFreeStart.elapsedSpan().totalSeconds();
    return freeStartInterval - std::floor(waited * 1000) / 1000;
}

void MiniGameStartPanelController::update() {
    const double remaining = secondsUntilFreeStart();
    const bool ready = remaining < 0;
    freeStartButton->setActive(ready);
    remainingTimeText->object().setActive(!ready);
    if (ready) {
        // A free start also renews the video start, so after it is taken the video button comes
        // first again and the paid one follows once the video is used.
        platform::preferences().deleteKey(videoStartUsedKey);
        startButton->setActive(false);
        bossMoneyStartButton->setActive(false);
    } else {
        remainingTimeText->setText(localize("1869") + " " + countdownText(remaining));
        const bool videoUsed = platform::preferences().hasKey(videoStartUsedKey);
        bossMoneyStartButton->setActive(videoUsed);
        startButton->setActive(!videoUsed);
    }
    highscoreText->setText(IdleNumber(GameManager::miniGameHighScore).ToString());
    rankingText->setText(IdleNumber(GameManager::totalMiniGamePoints).ToString());
}

void MiniGameStartPanelController::openWeaponPanel() const {
    MiniGameManager::Instance->openSelectWeaponPanelToStartGame();
}

void MiniGameStartPanelController::FreeButtonClick() {
    if (DoubleClickSuppressor::suppress()) return;
    // Setting the time makes `secondsUntilFreeStart` positive again, so the next update swaps this
    // button for the countdown.
    lastFreeStart.setToNow();
    openWeaponPanel();
}

void MiniGameStartPanelController::OnBonusButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    runUntilDestroyed(watchForAStart());
}

// A failed video returns before the key is set, so the video button stays and the player can try
// again. The reward is reported last, once the weapon panel has been opened.
engine::Routine MiniGameStartPanelController::watchForAStart() {
    const VideoResult result = co_await VideoAds::watch("FreeMiniGame", VideoRequestors::FreeSafe);
    if (!result) {
        VexLogger::Warning(" FreeMiniGame Error" + result.text);
        co_return;
    }
    platform::preferences().setInt(videoStartUsedKey, 1);
    openWeaponPanel();
    VideoReward{"Shop", "Chest"}.reportComplete("MiniGameStart");
}

void MiniGameStartPanelController::OnBossMoneyButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    // Checked before anything is taken: a player who is short of the price gets the notice and
    // keeps their money.
    if (!canPay(Currency::BossMoney, bossMoneyPrice)) {
        SceneChangeManager::LoadSceneAdditive("NotEnoughBossMoney");
        return;
    }
    GameManager::removeBossMoney(bossMoneyPrice, BossMoneyPurchase::MiniGame);
    openWeaponPanel();
}

void StoryStartMenuManager::describe(engine::Binding<StoryStartMenuManager>& bind) {
    ENGINE_BIND(storyPanel, showWeaponPanel, weaponSprites);
}

// Chapters up to 4 give weapon 0, 5 to 8 give 1, 9 to 13 give 2 and later ones 3. `start` shows
// this weapon and `onCollect` selects it, so both must go through this function to agree.
int StoryStartMenuManager::weaponOfChapter(int chapter) {
    if (chapter < 5) return 0;
    if (chapter <= 8) return 1;
    if (chapter <= 13) return 2;
    return 3;
}

void StoryStartMenuManager::start() {
    onTap(this, "StoryPanel/NextButton", &StoryStartMenuManager::onNext);
    onTap(this, "WeaponPanel/CollectButton", &StoryStartMenuManager::onCollect);
    const int weapon = weaponOfChapter(StoryQuestManager::chapterCounter);
    // The search includes inactive objects, as the weapon panel need not be showing while this
    // menu is. The reload time and rounds come from the weapon itself, so the text follows its
    // settings.
    const WeaponPrefab& given =
        engine::findAny<ChooseWeaponPanelController>(engine::Inactive::Include)->weaponAt(weapon);
    get<engine::Text>("StoryPanel/SpeechBubble/Text")
        .setText(fmt::format("Before you get ready for the shootout I got a gift for you. Take this Revolver. It has a "
                             "reload time of {} seconds and {} rounds should be enough to get the job done!",
                             engine::numberText(given.GetReloadTime()), given.defaultAmmo));
    // The list needs a picture at each index that `weaponOfChapter` can return, 0 to 3.
    get<engine::Image>("WeaponPanel/GunImage").setSprite(weaponSprites.at(static_cast<std::size_t>(weapon)));
    get<engine::Text>("WeaponPanel/Ammo/AmmoAmount").setText(std::to_string(given.defaultAmmo));
    get<engine::Text>("WeaponPanel/Reload/ReloadTime").setText(engine::numberText(given.GetReloadTime()));
}

void StoryStartMenuManager::onNext() {
    storyPanel->setActive(false);
    showWeaponPanel->setActive(true);
}

void StoryStartMenuManager::onCollect() {
    object().setActive(false);
    auto weapons = engine::findAny<ChooseWeaponPanelController>(engine::Inactive::Include);
    weapons->selectWeapon(weaponOfChapter(StoryQuestManager::chapterCounter));
}

void MiniGameMenuManager::describe(engine::Binding<MiniGameMenuManager>& bind) {
    ENGINE_BIND(sceneSprites, setRankingText);
}

void MiniGameMenuManager::start() {
    const int mode = platform::preferences().getInt("Mode");
    // Modes 0 and 1 show one panel each; another value would leave both hidden.
    // `MiniGameInitiator::onStartButtonClicked` stores 0.
    child("Content/TopPartPanel/ShootoutTypePanel/AttackPanel").setActive(mode == 0);
    child("Content/TopPartPanel/ShootoutTypePanel/DfencePanel").setActive(mode == 1);

    const IdleNumber target = MiniGameInitiator::checkpointTarget();
    const IdleNumber earned = GameManager::getCashMoneyEarnedForLocation(GameManager::getCurrentLocation());
    // Capped because cash can pass the target: 3e8 earned of 2e8 would be 1.5, and the bar gets 1.
    get<engine::Image>("Content/BottomPartPanel/Bar/BoostBar")
        .setFillAmount(static_cast<float>(std::min(earned / target, 1.0)));
    get<engine::Text>("Content/BottomPartPanel/CheckpointCostText").setText(target.ToString());
    get<engine::Text>("Content/BottomPartPanel/CurrentProgressText").setText(earned.ToString());
    get<engine::Text>("Content/MiddlePartPanel/Best/HighscoreText")
        .setText(IdleNumber(GameManager::miniGameHighScore).ToString());
    const std::string& sceneId = GameManager::getActiveSceneId();
    // The location is the part of the scene id before the first underscore. An id without one is
    // used whole, since `substr` then runs to the end.
    get<engine::Text>("Content/TopPartPanel/LocationTextPanel/LocationNameText")
        .setText(GameSceneManager::localizeLocation(sceneId.substr(0, sceneId.find('_'))));

    // Stands when all 18 businesses are available, giving 19. Otherwise the loop stops at the
    // first one that is not: if that is "E1", at index 2, the picture is 3. The lookup below caps
    // the number at the last sprite, so a shorter list repeats its final picture.
    std::size_t picture = businessesInOrder.size() + 1;
    for (std::size_t index = 0; index < businessesInOrder.size(); ++index) {
        if (!GameManager::isSceneAvailable(businessesInOrder[index])) {
            picture = index + 1;
            break;
        }
    }
    get<engine::Image>("Content/TopPartPanel/LocationImagePanel/LocationImage")
        .setSprite(sceneSprites.at(std::min(picture, sceneSprites.size() - 1)));
    runUntilDestroyed(requestRank());
}

// The refresh icon stands in for the rank during the request. Without a board or an own ranking
// the rank becomes 0 and shows as a dash.
engine::Routine MiniGameMenuManager::requestRank() {
    child("Content/MiddlePartPanel/RefreshIcon").setActive(true);
    child("Content/MiddlePartPanel/Rank/RankingText").setActive(false);
    auto& request = GetMiniGameLeaderboardRequest::GetInstance();
    co_await request.requestLeaderboard();
    const int rank = request.board ? request.board->ownRanking.value_or(0) : 0;
    setRankingText(rank > 0 ? std::to_string(rank) : "-");
}

// Also ends the waiting display, so every outcome of `requestRank` has to pass through here or the
// refresh icon would stay.
void MiniGameMenuManager::setRankingText(const std::string& text) {
    get<engine::Text>("Content/MiddlePartPanel/Rank/RankingText").setText(text);
    child("Content/MiddlePartPanel/Rank/RankingText").setActive(true);
    child("Content/MiddlePartPanel/RefreshIcon").setActive(false);
}

void MiniGameUnloadScene::describe(engine::Binding<MiniGameUnloadScene>& bind) {
    ENGINE_BIND(onExitButtonClicked);
}

void MiniGameUnloadScene::onExitButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    // Must come before `run(leave())`, which it would otherwise stop as well.
    stopAllRoutines();
    object().setActive(true);
    // A chest that is still opening pays before the player goes.
    if (const auto rewards = engine::findAny<MiniGameRewardManager>(engine::Inactive::Include)) rewards->payOwed();
    // Lets the next offer take a fresh start time; the stamp of the last one would otherwise be
    // kept.
    MiniGamePersistency::GetInstance().isTimeStampSet = false;
    MiniGameInitiator::setTimeForStartingPointOfLastMiniGameRound();
    // The saves follow the payment and the resets above, so that what they write includes both.
    EventTrackingPersistency::saveSessionToJSON(false);
    SaveLoadManager::Save(true);
    StoryQuestManager::saveQuestsToJson();
    ShopItemsManager::SaveShopItemsToJSON();
    MiniGamePersistency::GetInstance().saveToJSON();
    run(leave());
}

engine::Routine MiniGameUnloadScene::leave() {
    co_await engine::seconds(2);
    SceneChangeManager::LoadScene("QuarterScene");
}

void MiniGameInitiator::describe(engine::Binding<MiniGameInitiator>& bind) {
    ENGINE_BIND(miniGameIconsOnMap, buttonAnimator, onStartButtonClicked);
}

// A city's stored state is an index into this list, and a state of 19 or more means that all are
// reached. The values must ascend, since `adjustMiniGameStateToNewCheckpoints` looks for the gap
// that a cash rate falls into. Inserting or removing an entry changes what the states already
// saved point to.
const std::array<IdleNumber, 19>& MiniGameInitiator::cashCheckPointsToReachForMiniGame() {
    static const std::array<IdleNumber, 19> checkpoints{2e8,  1e15, 1e21, 1e36,   1e48,   1e52,   1.5e59,
                                                        1e61, 1e67, 3e71, 3.5e73, 1.2e77, 1.5e79, 1.5e80,
                                                        1e82, 5e83, 1e86, 1e91,   1e94};
    return checkpoints;
}

// Starts the wait for the next offer anew, in the same session play time that `updateOfferWindow`
// compares it with.
void MiniGameInitiator::setTimeForStartingPointOfLastMiniGameRound() {
    lastTimeInsessionWhenStartedMiniGame = sessionPlayTime();
}

IdleNumber MiniGameInitiator::checkpointTarget() {
    return checkpointTarget(
        MiniGamePersistency::GetInstance().getMiniGameStateForLocation(GameManager::getCurrentLocation()));
}

// The clamp keeps the finished state usable: 19 reads index 18, the last checkpoint, and a
// negative state reads the first. The scene's cost factor then scales the value, so a factor of 3
// turns 1e15 into 3e15.
IdleNumber MiniGameInitiator::checkpointTarget(int state) {
    const auto& checkpoints = cashCheckPointsToReachForMiniGame();
    const std::size_t index = static_cast<std::size_t>(std::clamp(state, 0, static_cast<int>(checkpoints.size()) - 1));
    return checkpoints[index] * IdleBase::getStartValueCostsFactorForScene(GameManager::getActiveSceneId());
}

void MiniGameInitiator::start() {
    isMapSceneActive = engine::scenes().base().name() == "MapScene";
    // Comes before the progress bar is first drawn, because the conversion can change the state
    // that the bar reads.
    MiniGamePersistency::GetInstance().adjustMiniGameStateToNewCheckpoints(cashCheckPointsToReachForMiniGame(),
                                                                           GameManager::getCurrentLocation());
    if (isMapSceneActive) {
        showMapIcon();
        return;
    }
    // The start leads straight into the gallery, so it stands on a business only once the gallery is open.
    if (!ChapterToUnlockFeatures::isThisFeatureUnlocked(ChapterToUnlockFeatures::SpecialFeature::Shootout)) {
        // Hides the parent rather than this object alone, which takes the map symbol under it away
        // too.
        object().parent()->setActive(false);
        return;
    }
    onTap(this, "StartButton", &MiniGameInitiator::onStartButtonClicked);
    updateProgressBar();
}

void MiniGameInitiator::update() {
    if (!isMapSceneActive) updateProgressBar();
    updateOfferWindow();
}

void MiniGameInitiator::updateProgressBar() {
    const int state = MiniGamePersistency::GetInstance().getMiniGameStateForLocation(GameManager::getCurrentLocation());
    if (state >= static_cast<int>(cashCheckPointsToReachForMiniGame().size())) {
        get<engine::Image>("BoostBar_1").setFillAmount(1);
        get<engine::Text>("AmountText").setText("Max reached");
        // Forgets the text last written, so that a target is written again should the state drop
        // below the maximum.
        shownTarget.reset();
        return;
    }
    const IdleNumber target = checkpointTarget(state);
    const double fill = GameManager::getCashMoneyEarnedForLocation(GameManager::getCurrentLocation()) / target;
    get<engine::Image>("BoostBar_1").setFillAmount(static_cast<float>(std::min(fill, 1.0)));
    // The amount is formatted and set again only when the target differs from the one shown,
    // though the bar moves on every update.
    if (!shownTarget || !shownTarget->Equals(target)) {
        get<engine::Text>("AmountText").setText(target.ToString());
        shownTarget = target;
    }
    if (fill >= 1) {
        setReadyToStart(true);
    } else {
        buttonAnimator->setTrigger("IsNotStart");
        buttonAnimator->setTrigger("IsInfo");
    }
}

// Opens the offer after enough play time and closes it after enough real time. Opening needs
// `secondsBetweenOffers` of session play and a first city state above 0; closing goes by UTC,
// `offerSeconds` after the stored start. The previous state is kept first, so that the map icons
// change just when the offer opens or closes.
void MiniGameInitiator::updateOfferWindow() {
    auto& store = MiniGamePersistency::GetInstance();
    const bool wasActive = isMiniGameActive;
    isMiniGameActive = sessionPlayTime() > lastTimeInsessionWhenStartedMiniGame + secondsBetweenOffers &&
                       store.isMiniGamePlayedInAttackModeOnceAlready();
    if (isMiniGameActive) {
        // Has to precede the expiry check: an old stamp from the file could otherwise close a new
        // offer at once.
        store.setNewTimestampSinceLatMiniGameActivation();
        if (isMapSceneActive && !wasActive) showMapIcon();
        const double now = static_cast<double>(GameClock::utcNow().unixSeconds());
        if (now > store.timestampSinceLastActivation + offerSeconds) {
            // Closing here lets the next block hide the icons and clear the index in the same
            // update. The wait restarts from now, and the stamp is released for the next offer.
            isMiniGameActive = false;
            lastTimeInsessionWhenStartedMiniGame = sessionPlayTime();
            store.isTimeStampSet = false;
        }
    }
    if (!isMiniGameActive) {
        if (wasActive && isMapSceneActive) {
            for (const auto& icon : miniGameIconsOnMap)
                icon->setActive(false);
        }
        // Marks the icon as not chosen, so that `showMapIcon` draws a new one for the next offer.
        store.setIndexOfMapIcon(-1);
    }
    if (isMapSceneActive) return;

    engine::Object& symbol = object().parent()->child("Bottom/MapSymbol");
    symbol.child("MiniGameIcon").setActive(isMiniGameActive);
    // Until the first city's state has moved past 0 no offer can open, so there is no wait to
    // count down. Past that point a closed offer means that the wait is not over, which keeps the
    // time left at zero or more.
    const bool countdownShown = !isMiniGameActive && store.newYorkMiniGameState > 0;
    symbol.child("Text").setActive(countdownShown);
    symbol.child("TextContentBox").setActive(countdownShown);
    if (countdownShown) {
        const float left = lastTimeInsessionWhenStartedMiniGame + secondsBetweenOffers - sessionPlayTime();
        symbol.get<engine::Text>("Text").setText(TimeSpanToString(left));
    }
}

void MiniGameInitiator::showMapIcon() {
    if (!isMiniGameActive || miniGameIconsOnMap.empty()) return;
    auto& store = MiniGamePersistency::GetInstance();
    // The choice is stored, so returning to the map during the same offer shows the same icon.
    if (store.indexOfMapIcon == -1) {
        const Location location = GameManager::getCurrentLocation();
        // Icons lie in groups of five per city: a location with the value 2 starts at index 5.
        // Places outside the cities and Location5 share the first group.
        const int first =
            isCity(location) && location != Location::Location5 ? (static_cast<int>(location) - 1) * 5 : 0;
        store.setIndexOfMapIcon(first + engine::random().range(0, 5));
    }
    // A negative index becomes a huge number here and fails the bounds check, as does one past the
    // list; then no icon shows.
    const std::size_t index = static_cast<std::size_t>(store.indexOfMapIcon);
    if (index < miniGameIconsOnMap.size()) miniGameIconsOnMap[index]->setActive(true);
}

void MiniGameInitiator::setReadyToStart(bool reached) {
    // `updateProgressBar` calls this on every update while the target is met, so the guard keeps
    // the triggers to one for each change.
    if (ready == reached) return;
    ready = reached;
    child("StartText").setActive(reached);
    for (const std::string_view part : {"CollectText", "CashIcon", "AmountText"})
        child(part).setActive(!reached);
    if (reached) {
        buttonAnimator->setTrigger("IsNotInfo");
        buttonAnimator->setTrigger("IsStart");
    }
}

void MiniGameInitiator::onStartButtonClicked() {
    // Brings the amount display back before the gallery loads; the animator triggers for that
    // state come from `updateProgressBar`.
    setReadyToStart(false);
    platform::preferences().setInt("Mode", 0);
    SceneChangeManager::LoadMiniGame(MiniGameType::COMPETITIVE);
}

} // namespace game
