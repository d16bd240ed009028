/*
 * Drives the first city's guided tutorial from one stored step number, which names the step to run
 * next. progressTutorialMain hides the controls, runs that step's row from the table, which shows
 * its controls and moves the number on, and then chains, waits or rests. Taps move it by
 * progressTutorial; watch moves the steps that depend on money, levels, managers or floors, and
 * OnNewFloorUnlocked reacts to floors. On scene start the step before the stored one is replayed
 * without moving the number, so the screen looks as it was left.
 */
#include "game/tutorials/firstcity/Tutorial.h"

#include "engine/graphics/PagesAhead.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/time/GameClock.h"
#include "game/foundation/util/Messenger.h"
#include "game/idle/IdleManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/managers/RecruitManagerPanelController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/StoryQuestPanelController.h"
#include "game/tutorials/ShownIfThere.h"
#include "game/tutorials/TutorialReports.h"
#include "game/tutorials/quarter/FeatureIntroducerVezazQuarter.h"
#include "game/ui/bars/ExternGUIButtonController.h"
#include "game/ui/bars/SwitchCamera.h"

namespace game {

ENGINE_COMPONENT(Tutorial);

namespace {

using Quests = StoryQuestManager;

// The conditions in watch are polled at this interval, not on each frame.
constexpr float watchSeconds = 0.3f;
constexpr double carArrowSeconds = 2.7;
constexpr double secondsAfterCar = 2;
// Both limits are exceeded, not met: in the first chapter the second floor stays hidden at 7
// points and may appear from 8, while its unlock arrow needs at least 10.
constexpr int chapterPointsBeforeSecondFloor = 7;
constexpr int chapterPointsBeforeSecondFloorArrow = 9;
constexpr int floorsOfAFinishedTutorial = 4;
constexpr int lastStepBeforeStartsFinish = 39;

/// What a step shows, as flags.
enum Shown : unsigned {
    UpgradeButtons = 1 << 0,
    ManagerPlaces = 1 << 1,
    MenuBar = 1 << 2,
    Fade = 1 << 3,
    OverviewButton = 1 << 4,
    // Shows the same object as OverviewButton, but only once ActivateIdleOverview has set the
    // IdleOverview preference.
    OverviewIfIntroduced = 1 << 5,
    SecondFloorShown = 1 << 6,
    BossMoneyShown = 1 << 7,
    FightButton = 1 << 8,
    ShopButton = 1 << 9,
    PowerUpButton = 1 << 10,
    BoostDisplay = 1 << 11,
    QuarterButton = 1 << 12,
    FastForward = 1 << 13,
    MapShown = 1 << 14,
    FloorUnlock = 1 << 15,
};

// The sets build on one another, so a flag added to an early one reaches those derived from it.
// The later steps go the other way and subtract from `all`: `quarter` is everything but fast
// forward and the map.
constexpr unsigned early = UpgradeButtons | ManagerPlaces;
constexpr unsigned menu = early | MenuBar | Fade | OverviewIfIntroduced;
constexpr unsigned secondFloor = menu | FloorUnlock | SecondFloorShown;
constexpr unsigned bossMoney = early | Fade | BossMoneyShown | MenuBar | SecondFloorShown | OverviewButton;
constexpr unsigned fights = bossMoney | FightButton;
constexpr unsigned shop = fights | ShopButton;
constexpr unsigned powerUps = shop | PowerUpButton;
constexpr unsigned all = powerUps | BoostDisplay | QuarterButton | FastForward | MapShown;
constexpr unsigned boosts = all & ~(FastForward | QuarterButton | MapShown);
constexpr unsigned quarter = all & ~(FastForward | MapShown);
constexpr unsigned allButMap = all & ~MapShown;

/// What comes after a step: the player, the next step at once, or the next step after a wait.
enum class Then { Rests, Chains, Waits };

// A row of the step table. `advances` is how far the stored number moves when the step runs; 0
// keeps it in place until something else moves it.
struct Step {
    unsigned shown = 0;
    int advances = 0;
    Then then = Then::Rests;
};

/// A step's report to the analytics. An empty attribution name sends none.
struct StepEvents {
    std::string_view name;
    int count = 0;
    bool withVersion = false;
    std::string_view attribution;
    std::string_view attributionKey;
    std::string_view attributionValue;
};

// Reads the first scene's number, while currentTutorialLevel reads the one stored under
// ActiveScene.
int step() {
    return TutorialSettings::GetInt(firstSceneId);
}

IdleManager& hub() {
    return *IdleManager::current();
}

bool isChapterOneWithPoints(int points) {
    return Quests::chapterCounter == 0 && Quests::chapterPoints == points;
}

// Keyed by the step being run, not by the stored number, which has moved on by the time of
// sending. Counts 17, 19 and 23 are sent by watchFirstFloorLevel, handleHireManagerTutorialArrows
// and watch, when the player has met the condition.
const std::map<int, StepEvents>& stepEvents() {
    static const std::map<int, StepEvents> events{
        {1, {"welcomeToNewYorkScene", 1, true}},
        {2, {"its1920Scene", 2, true}},
        {3, {"buildAVezazScene", 3, true}},
        {4, {"getRichScene", 4, true}},
        {5, {"becomeBossScene", 5, true}},
        {10, {"tapFloorWorker", 13, true, "Tutorial", "14", "Production3"}},
        {12, {"tapElevator", 14, true, "Tutorial", "15", "Production4"}},
        {14, {"tapBase", 15, true, "Tutorial", "16", "Production5"}},
        {16, {"collectTask01", 16, true, "Tutorial", "17", "Production6"}},
        {17, {"collectTask02", 18, false, "Tutorial", "19", "Production8"}},
        {21, {"collectTask03", 20, false, "Tutorial", "19", "Production10"}},
        {23, {"openOverallPanel", 21, false, "Tutorial19", "", "13"}},
        {25, {"collectTask04", 22, false, "Tutorial", "20", "Production11"}},
        {28, {"collectTask05", 24, false, "Tutorial22", "", "13"}},
        {29, {"openMiniGame", 25, false, "Tutorial23", "", "13"}},
        {30, {"openShopPanel", 26, false, "Tutorial30", "TutorialopenShopPanel", "7"}},
        {32, {"openPowerUpScene", 27, false, "Tutorial31", "TutorialopenPowerUpScene", "7"}},
        {33, {"levelElevator", 28, false, "Tutorial33", "TutoriallevelElevator", "7"}},
        {36, {"adBoost", 29, false, "Tutorial35", "TutorialadBoost", "7"}},
        {38, {"dailyReward", 30, false, "Tutorial42", "TutorialdailyReward", "7"}},
        {46, {"", 0, false, "TutorialFinished", "TutorialFinished", "TutorialFinished"}},
    };
    return events;
}

void send(const StepEvents& events) {
    if (!events.name.empty())
        tutorialReports::namedStep(events.name, events.count,
                                   events.withVersion ? tutorialReports::AppVersion::Included
                                                      : tutorialReports::AppVersion::Omitted);
    if (!events.attribution.empty())
        AttributionStart::sendEvent(events.attribution, events.attributionKey, events.attributionValue);
}

void sendEventsOf(int number) {
    if (const auto found = stepEvents().find(number); found != stepEvents().end()) send(found->second);
}

} // namespace

void Tutorial::describe(engine::Binding<Tutorial>& bind) {
    ENGINE_BIND(FirstDialog, TutArrow1, TutArrow2, TutArrow3, TutArrow4, TutArrow5_1, TutArrow5_2, TutArrow5_3);
    ENGINE_BIND(TutArrow6, TutArrow7, TutArrow8, TutArrow9, TutArrow12, TutArrow15);
    ENGINE_BIND(TutArrowElevator, TutArrowHeadquarter, TutArrowFightScene, UpgradeButtonElevator, UpgradeButtonBase);
    ENGINE_BIND(ManagerSchattenFloor, ManagerSchattenElevator, ManagerSchattenBase);
    ENGINE_BIND(MenueLeiste, MenueItemObjekt, Overview, UnlockFloor, SecondFloor, BossMoney);
    ENGINE_BIND(FightSceneButton, Shop, BoostButton, Boost, ImageBoost, HeadQuarterButton, FastForwardButton, Map);
    ENGINE_BIND(backgroundFade, ActiveScene, isIntroActive, animationTime1, animationTime2, animationTime3);
    ENGINE_BIND(progressTutorial, progressTutorialAt, ActivateIdleOverview, disableIdleOverviewTut, setCashEarned);
}

// Looks only in the base scene; the result is empty when that scene has no Scripts object or no
// tutorial on it.
engine::Ref<Tutorial> Tutorial::inScene() {
    const auto scripts = engine::scenes().base().holder().find("Scripts");
    return scripts ? scripts->find<Tutorial>() : engine::Ref<Tutorial>();
}

void Tutorial::progressInScene() {
    if (const auto tutorial = inScene()) tutorial->progressTutorial();
}

// Finished is final: once the stored step counts as finished, no later write can bring the
// tutorial back.
void Tutorial::writeStep(int newStep) {
    if (!tutorialIsFinished(step())) TutorialSettings::SetInt(firstSceneId, newStep);
}

// The number is stored before the scene's tutorial is told to progress, because it reads the step
// to run from there. If the scene has no tutorial, the number is still kept for its next start.
void Tutorial::moveTo(int newStep) {
    if (tutorialIsFinished(step())) return;
    writeStep(newStep);
    progressInScene();
}

void Tutorial::onCreate() {
    tickTimer.emplace(watchSeconds);
    Messenger::floorUnlocked.add(this, &Tutorial::OnNewFloorUnlocked);
    // The key is written on the first run, so this block happens once per installation's
    // preferences; afterwards showIntroPage alone decides whether the dialog is open.
    if (!platform::preferences().hasKey("FirstDialog")) {
        platform::preferences().setInt("FirstDialog", 1);
        // A finished tutorial, as a restored save brings it, has no step left that would close the dialog.
        FirstDialog->setActive(!tutorialIsFinished(currentTutorialLevel()));
        AttributionStart::sendEvent("Tutorial", "12", "Production1");
    }
}

void Tutorial::start() {
    // More than four unlocked floors cannot belong to a player still being guided. A save with
    // five floors and step 12 is therefore set to finished, while one with exactly four floors
    // keeps its step.
    if (hub().floorStack().getNumUnlockedFloors() > floorsOfAFinishedTutorial &&
        TutorialSettings::GetInt(firstSceneId) <= lastStepBeforeStartsFinish)
        TutorialSettings::SetInt(firstSceneId, TutorialSettings::finishedStep);
    if (!TutorialSettings::HasKey("ActiveTutorial")) TutorialSettings::SetInt("ActiveTutorial", 0);

    const int stored = TutorialSettings::GetInt(ActiveScene, 0);
    if (tutorialIsFinished(stored)) return;

    // 0 means never started. With the intro the number becomes 1 and the pages begin; without it,
    // 5, whose row jumps over the introduction to 8.
    if (stored == 0) {
        TutorialSettings::SetInt(ActiveScene, isIntroActive == 1 ? 1 : 5);
        progressTutorialMain(true);
    } else {
        progressTutorialMain(false);
        // `stored` is the number from before the replay, which may already have chained further
        // on.
        if (stored == 22 || stored == 23) initializeNewFloors();
    }
    // Set last, so that replaying a step above does not send its finished report a second time.
    isStartMethodCallOver = true;
}

int Tutorial::currentTutorialLevel() const {
    return TutorialSettings::GetInt(ActiveScene);
}

void Tutorial::UpdateTutorialStatus() {
    TutorialSettings::SetInt(ActiveScene, currentTutorialLevel() + 1);
    TutorialSettings::Save(false);
}

// Tied to one step, so a repeated or late call does nothing once the number has moved on.
void Tutorial::progressTutorialAt(int atStep) {
    if (currentTutorialLevel() == atStep) progressTutorial();
}

// With `withUpdate` the stored step runs and the number advances: stored 9 shows the floor
// worker's arrow and leaves 10. Without it, stored 10 replays step 9, giving the same arrow, and
// still leaves 10.
void Tutorial::progressTutorialMain(bool withUpdate) {
    hideArrowsAndControls();
    const int current = currentTutorialLevel();
    runStep(withUpdate ? current : current - 1, withUpdate);
    showIntroPage();
}

void Tutorial::hideArrowsAndControls() {
    // TutArrow9 is left out of this list on purpose of the flow: step 22 shows it and chains
    // straight to 23, whose own hiding would otherwise remove it. disableIdleOverviewTut takes it
    // away.
    for (const auto* arrow : {&TutArrowElevator, &TutArrow1, &TutArrow2, &TutArrow3, &TutArrow4, &TutArrow5_1,
                              &TutArrow5_2, &TutArrow5_3, &TutArrow6, &TutArrow7, &TutArrow8, &TutArrow12, &TutArrow15})
        tutorials::show(*arrow, false);
    for (const auto* control :
         {&BoostButton, &ManagerSchattenFloor, &ManagerSchattenElevator, &ManagerSchattenBase, &MenueLeiste,
          &HeadQuarterButton, &UpgradeButtonElevator, &UpgradeButtonBase, &Shop, &Boost, &FightSceneButton, &ImageBoost,
          &Overview, &Map, &BossMoney, &FastForwardButton, &backgroundFade})
        tutorials::show(*control, false);
    // Depends on the game's state and not on the step: an unlocked second floor stays visible
    // through steps whose rows do not name it.
    tutorials::show(SecondFloor, hub().HellIdles.at(1).unlocked);
}

// Only switches things on. Whatever a row leaves out is dark because hideArrowsAndControls ran
// just before.
void Tutorial::show(unsigned shown) {
    const auto has = [shown](unsigned flag) { return (shown & flag) != 0; };
    if (has(UpgradeButtons)) {
        tutorials::show(UpgradeButtonElevator, true);
        tutorials::show(UpgradeButtonBase, true);
    }
    if (has(ManagerPlaces)) {
        for (const auto* place : {&ManagerSchattenFloor, &ManagerSchattenElevator, &ManagerSchattenBase})
            tutorials::show(*place, true);
    }
    if (has(MenuBar)) {
        tutorials::show(MenueLeiste, true);
        tutorials::show(MenueItemObjekt, true);
    }
    if (has(OverviewButton) || (has(OverviewIfIntroduced) && platform::preferences().hasKey("IdleOverview")))
        tutorials::show(Overview, true);
    // One flag may drive several objects, as BoostDisplay does, so these are pairs and not a map
    // by flag.
    const std::initializer_list<std::pair<Shown, const engine::Ref<engine::Object>*>> single{
        {Fade, &backgroundFade},
        {SecondFloorShown, &SecondFloor},
        {BossMoneyShown, &BossMoney},
        {FightButton, &FightSceneButton},
        {ShopButton, &Shop},
        {PowerUpButton, &BoostButton},
        {BoostDisplay, &Boost},
        {BoostDisplay, &ImageBoost},
        {QuarterButton, &HeadQuarterButton},
        {FastForward, &FastForwardButton},
        {MapShown, &Map},
        {FloorUnlock, &UnlockFloor},
    };
    for (const auto& [flag, object] : single) {
        if (has(flag)) tutorials::show(*object, true);
    }
}

namespace {

// Each row gives what is shown, how far the number advances and what follows. Step 5 advances by
// 3, so 6 and 7 are passed over and 8 comes next. Rows with 0, such as 16, 19, 32 and 33, wait for
// watch to move the number. A row that chains must advance by at least 1, or it would run itself
// again without end.
const std::map<int, Step>& steps() {
    using enum Then;
    static const std::map<int, Step> table{
        {1, {0, 1}},
        {2, {0, 1}},
        {3, {0, 1}},
        {4, {0, 1}},
        {5, {0, 3}},
        {6, {all, 0}},
        {7, {0, 1}},
        {8, {0, 1, Waits}},
        {9, {0, 1}},
        {10, {0, 1, Waits}},
        {11, {0, 1}},
        {12, {0, 1, Waits}},
        {13, {0, 1}},
        {14, {0, 1, Waits}},
        {15, {0, 1}},
        {16, {0, 0}},
        {17, {0, 1}},
        {18, {UpgradeButtons, 1, Chains}},
        {19, {UpgradeButtons, 0}},
        {20, {early, 1}},
        {21, {early, 1, Chains}},
        {22, {menu, 1, Chains}},
        {23, {menu, 1}},
        {24, {secondFloor, 1, Chains}},
        {25, {secondFloor, 1}},
        {26, {bossMoney, 0}},
        {27, {bossMoney, 1}},
        {28, {bossMoney, 1}},
        {29, {fights, 1}},
        {30, {shop, 1, Chains}},
        {31, {powerUps, 1}},
        {32, {powerUps, 0}},
        {33, {powerUps, 0}},
        {34, {boosts, 1, Chains}},
        {35, {boosts, 1}},
        {36, {boosts, 1, Chains}},
        {37, {quarter, 1}},
        {38, {allButMap, 1, Chains}},
        {39, {allButMap, 1, Chains}},
        {40, {all, 0}},
        {41, {allButMap, 1, Chains}},
        {42, {all, 1}},
        {43, {all, 0}},
        {44, {all, 1}},
        {45, {all, 1}},
        {46, {all, 0}},
    };
    return table;
}

} // namespace

void Tutorial::runStep(int number, bool withUpdate) {
    const auto found = steps().find(number);
    // A number outside the table shows everything and moves nothing, so the player is never left
    // without controls.
    const Step shape = found != steps().end() ? found->second : Step{all, 0};
    show(shape.shown);
    // What a step gives reaches the disk with the step taken and the steps that it chains to, so that a kill leaves the
    // step to be taken again or all of it done.
    const SaveBatch batch;

    // Set only by the cases whose rows say Waits; chainAfter uses it below.
    double wait = 0;
    switch (number) {
    case 1: scripts<SwitchCamera>().lerpToBottom(); break;
    case 8:
        sendTutorialStepFinishedEvent(TutorialStep::TutorialIntroFinished);
        // The animation times are fields of the component, while the waits around the car are
        // constants here.
        wait = animationTime1;
        break;
    case 9: tutArrowActivation(TutArrow1); break;
    case 10:
        sendTutorialStepFinishedEvent(TutorialStep::FloorWorkerClicked);
        wait = animationTime2;
        break;
    case 11: tutArrowActivation(TutArrow2); break;
    case 12:
        sendTutorialStepFinishedEvent(TutorialStep::ElevatorClicked);
        wait = animationTime3;
        break;
    // Only the arrow is late. The number advances at once below, so the step is already taken
    // while the arrow is still to come.
    case 13: after(carArrowSeconds, [this] { tutorials::show(TutArrow3, true); }); break;
    case 14:
        sendTutorialStepFinishedEvent(TutorialStep::CarClicked);
        wait = secondsAfterCar;
        break;
    case 16: tutArrowActivation(TutArrow4); break;
    case 22: tutArrowActivation(TutArrow9); break;
    case 24: initializeNewFloors(); break;
    case 25: handleUnlock2ndFloorTutorialObjects(); break;
    // From the third chapter on, the arrow points to the shop, whose button has to be shown here
    // because the row for 29 lacks it. In the second chapter the fight arrow appears only with
    // exactly one rare safe owned.
    case 29:
        if (Quests::chapterCounter >= 1 + 1) {
            tutArrowActivation(TutArrow7);
            tutorials::show(Shop, true);
        } else if (Quests::chapterCounter == 1 && ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe) == 1) {
            tutorials::show(TutArrowFightScene, true);
        }
        break;
    case 30: giveShopGifts(); break;
    case 31: tutArrowActivation(TutArrow12); break;
    case 32:
        tutArrowActivation(TutArrowElevator);
        // The row for 32 does not advance, so the step can run again; the check keeps its report
        // to the first time.
        if (tutorialReports::isFirstTime(TutorialStep::IntroductionPowerUp))
            sendTutorialStepFinishedEvent(TutorialStep::IntroductionPowerUp);
        break;
    case 35: tutArrowActivation(TutArrow6); break;
    case 36:
        if (tutorialReports::isFirstTime(TutorialStep::IntroductionBoostButton))
            sendTutorialStepFinishedEvent(TutorialStep::IntroductionBoostButton);
        break;
    case 37:
        tutArrowActivation(TutArrowHeadquarter);
        FeatureIntroducerVezazQuarter::activateTutorialForSpecialFeature(
            ChapterToUnlockFeatures::SpecialFeature::DailyReward);
        break;
    case 42: platform::preferences().setInt("RacketeeringTut", 1); break;
    default: break;
    }

    // Has to come before the chaining, which reads the new number. Step 21 stores 22, then runs
    // 22, which stores 23 and runs 23, leaving 24.
    advance(withUpdate, shape.advances);
    if (shape.then == Then::Chains) progressTutorialMain(true);
    // A restart during the wait replays this step without advancing, waits anew and then goes on
    // to the stored one.
    if (shape.then == Then::Waits) chainAfter(wait);
    // Sent after the chained steps have run, so their events go out before this one's: for the
    // chain from 21, that of 23 comes first.
    sendEventsOf(number);
}

// A replay passes false and leaves the number alone. Each single advance also saves, which the
// batch in runStep gathers.
void Tutorial::advance(bool withUpdate, int times) {
    if (!withUpdate) return;
    for (int count = 0; count < times; ++count)
        UpdateTutorialStatus();
}

void Tutorial::chainAfter(double seconds) {
    after(seconds, [this] { progressTutorialMain(true); });
}

void Tutorial::giveShopGifts() {
    ShopItemsManager::setPackageTimeStamp(GameClock::utcNow().addDays(1), IAPOffers::DoubleIncomeBonus);
    BoostManager::getInstance().addBoostToList(BoostInfo("1hx2", 1, 2, 3600));
    // The offer lies in the shop's store, the power-up in the game save.
    ShopItemsManager::saveWithGame();
    // After the time stamp is set, as the button's time is refreshed here; the scene may have no
    // such controller.
    if (const auto buttons = engine::findAny<ExternGUIButtonController>()) buttons->SetTime();
}

// An arrow is shown at once only while the base scene is alone and no story scene is loading.
// Otherwise it is kept for update to show later, and a newer request replaces the waiting one, so
// no arrow of a passed step turns up.
void Tutorial::tutArrowActivation(engine::Ref<engine::Object> arrow) {
    if (!StoryQuestPanelController::waitingForStorySceneToLoad && engine::scenes().count() == 1) {
        tutorials::show(arrow, true);
        return;
    }
    stepForTutorialWithTutorialArrow.clear();
    stepForTutorialWithTutorialArrow[currentTutorialLevel()] = arrow;
}

void Tutorial::showIntroPage() {
    // A chained step calls this for itself before the outer call arrives here, so the dialog may
    // already be marked for destruction.
    if (!FirstDialog || FirstDialog->isDoomed()) return;
    // The pages follow the step, so that a restart in the middle of them opens the page that was left.
    const int current = currentTutorialLevel();
    if (current >= 2 && current <= 5) FirstDialog->setActive(true);
    if (!FirstDialog->isActiveSelf()) return;
    if (current > 5) {
        // Read once, the pages go with their pictures, which would otherwise stay the 10 s of a panel that may open
        // again, beside those of the floor that the player opens next.
        FirstDialog->destroy();
        engine::pagesAhead().noteCoverGone();
        return;
    }
    // The number is one ahead of the step just run: 2 opens page 1, 3 opens page 2, and 5 opens
    // page 4. The lower bound of 1 gives the first page before any step has run.
    for (int page = 1; page < 5; ++page)
        FirstDialog->child("Page" + std::to_string(page)).setActive(page == std::max(1, current - 1));
}

void Tutorial::ActivateIdleOverview() {
    tutorials::show(Overview, true);
    // Remembered beyond the scene; rows with OverviewIfIntroduced show the button from then on.
    platform::preferences().setInt("IdleOverview", 1);
}

void Tutorial::disableIdleOverviewTut() {
    sendTutorialStepFinishedEvent(TutorialStep::IntroductionOverview);
    constexpr int levelOfTheOverview = 24;
    const auto secondFloor = hub().floorStack().object().find("Floor -2");
    // Moves on only when the first floor has reached level 24 and the second floor's object exists
    // but is still hidden. In other cases the arrow goes and the step stays.
    if (hub().HellIdles.front().idleLevel >= levelOfTheOverview && secondFloor && !secondFloor->isActiveSelf())
        progressTutorialMain(true);
    tutorials::show(TutArrow9, false);
}

void Tutorial::setCashEarned() {
    platform::preferences().setInt("CashEarned", 1);
}

void Tutorial::initializeNewFloors() {
    hub().floorStack().SetUnlockPanelStatus();
}

void Tutorial::sendTutorialStepFinishedEvent(TutorialStep finished) const {
    // Silent until start has run to its end, which keeps replayed steps out of the reports.
    if (isStartMethodCallOver) tutorialReports::progress(finished, firstSceneId);
}

void Tutorial::update() {
    if (!SaveLoadManager::SceneLoaded() || StoryQuestPanelController::waitingForStorySceneToLoad) return;

    // Shows what tutArrowActivation put aside, once the base scene is alone again. The map is
    // emptied at once, so an arrow hidden later is not forced back on.
    if (!stepForTutorialWithTutorialArrow.empty() && engine::scenes().count() == 1) {
        for (const auto& [pending, arrow] : stepForTutorialWithTutorialArrow)
            tutorials::show(arrow, true);
        stepForTutorialWithTutorialArrow.clear();
    }

    const int current = step();
    // Repeated on each frame, so that nothing else can bring the floor's manager place back before
    // step 17.
    if (current <= 16) tutorials::show(ManagerSchattenFloor, false);
    // Once the tutorial is over or switched off, nothing would show the floor again before the scene reloads.
    const bool holdsBackSecondFloor =
        current < 22 || (Quests::chapterCounter == 0 && Quests::chapterPoints <= chapterPointsBeforeSecondFloor);
    if (current <= lastGuidedStep && holdsBackSecondFloor) tutorials::show(SecondFloor, false);
    if (tickTimer->tick()) watch(current);
}

// Most cases raise the number themselves before progressing, as the stored step's own row would
// not move it or is to be passed over. Step 24 is different: it has not run yet and its row
// advances, so progressing alone is enough.
void Tutorial::watch(int current) {
    switch (current) {
    case 16: watchFirstFloorLevel(); break;
    case 18:
        if (Quests::chapterCounter == 0 && Quests::chapterPoints >= 4) tutorials::show(ManagerSchattenFloor, true);
        break;
    case 19: handleHireManagerTutorialArrows(); break;
    case 24:
        if (GameManager::hasEnoughCashMoneyToRemove(hub().getUnlockCash(floor2IdleNumber))) {
            if (const auto questPanel = engine::findObject("QuestTopPanel/InfoArrow")) questPanel->setActive(false);
            progressTutorialMain(true);
        }
        break;
    case 26:
        // The arrow and the floor check wait until the mission's info panel is gone, so that the
        // tutorial does not move on behind it.
        if (StoryQuestPanelController::waitForMissionInfoPanel) break;
        handleUnlock2ndFloorTutorialObjects();
        // The scene's info can be missing, so it is tested before its floors are counted. With two
        // floors unlocked the number goes to 27, that step runs and leaves 28.
        if (const SceneInfo* first = GameManager::getSceneInfo(firstSceneId); first && first->NumUnlockedFloors >= 2) {
            UpdateTutorialStatus();
            progressTutorialMain(true);
            send({"unlockSecondFloor", 23, true, "Tutorial21", "", "13"});
        }
        break;
    case 32:
        if (hub().elevatorIdle.idleLevel >= 1) {
            UpdateTutorialStatus();
            progressTutorialMain(true);
        }
        break;
    case 33:
        // The elevator's arrow belongs to step 32 and has done its work once the elevator has a
        // level. From here the tutorial waits for four unlocked floors.
        tutorials::show(TutArrowElevator, false);
        if (const SceneInfo* first = GameManager::getSceneInfo(firstSceneId); first && first->NumUnlockedFloors >= 4) {
            UpdateTutorialStatus();
            progressTutorialMain(true);
        }
        break;
    default: break;
    }
    // Applies whatever the current row says, since some rows from 40 on, such as 41, leave the map
    // out.
    if (current >= 40) tutorials::show(Map, true);
}

// The arrow is judged anew on each poll: it needs level 1 or less, enough cash and exactly one
// point in the first chapter, and goes out when any of these fails. At level 2 the number goes
// from 16 to 17, whose step runs and leaves 18.
void Tutorial::watchFirstFloorLevel() {
    if (StoryQuestPanelController::waitForMissionInfoPanel) return;
    const auto firstFloor = hub().getFloorIdle(-1);
    const int level = hub().HellIdles.front().idleLevel;
    const bool affordable = firstFloor && GameManager::getCashMoney() >= IdleNumber(firstFloor->getLevelUpCost());
    tutorials::show(TutArrow4, level <= 1 && affordable && isChapterOneWithPoints(1));
    if (level < 2) return;

    UpdateTutorialStatus();
    progressTutorialMain(true);
    send({"upgradeFloorLevel", 17, true, "Tutorial", "18", "Production7"});
}

// Called by step 25 and then on each poll of 26, so the arrow appears as soon as the cash
// suffices, even if it did not when the step ran.
void Tutorial::handleUnlock2ndFloorTutorialObjects() {
    const bool affordable = GameManager::hasEnoughCashMoneyToRemove(hub().getUnlockCash(floor2IdleNumber));
    if (affordable && Quests::chapterPoints > chapterPointsBeforeSecondFloorArrow) tutArrowActivation(TutArrow8);
}

// Leads through hiring for floor, elevator and base. With all three staffed the step ends at once;
// until then the arrows and manager places are set anew on each poll.
void Tutorial::handleHireManagerTutorialArrows() {
    const auto firstFloor = hub().getFloorIdle(-1);
    const bool floorStaffed =
        firstFloor && firstFloor->getIdleManagerIdle().managerIndex != IdlePropsBaseClass::noManager;
    const bool elevatorStaffed = hub().elevatorIdle.managerIndex != IdlePropsBaseClass::noManager;
    const bool baseStaffed = hub().baseIdle.managerIndex != IdlePropsBaseClass::noManager;
    if (floorStaffed && elevatorStaffed && baseStaffed) {
        sendTutorialStepFinishedEvent(TutorialStep::HireManagers);
        UpdateTutorialStatus();
        progressTutorialMain(true);
        send({"hireManager", 19, true, "Tutorial", "19", "Production9"});
        return;
    }

    const Location city = GameManager::getLocation(GameManager::getActiveSceneId());
    const bool rich = GameManager::getCashMoney(city) >= IdleNumber(costForFirstManager);
    const bool free =
        !StoryQuestPanelController::waitForMissionInfoPanel && !RecruitManagerPanelController::IsManagerPanelOpen;
    using enum IdleBase::IdleType;
    const auto quest = [](IdleBase::IdleType unit) { return Quests::IsManagerQuestActive(unit); };
    // An arrow needs its unit unstaffed, the cash for a first manager, no panel in the way and
    // that unit's own quest. The elevator also waits for the floor's manager, and the base for the
    // elevator's.
    tutorials::show(TutArrow5_1, !floorStaffed && rich && free && quest(Floor));
    tutorials::show(TutArrow5_2, floorStaffed && !elevatorStaffed && rich && free && quest(Elevator));
    tutorials::show(TutArrow5_3, elevatorStaffed && !baseStaffed && rich && free && quest(Base));
    tutorials::show(ManagerSchattenElevator, elevatorStaffed || (Quests::chapterCounter == 0 && quest(Elevator)));
    tutorials::show(ManagerSchattenBase, baseStaffed || (Quests::chapterCounter == 0 && quest(Base)));
    // Unlike the two places above, this one is only ever switched on here; it is hidden by update
    // up to step 16 and by hideArrowsAndControls.
    if (floorStaffed || (Quests::chapterCounter == 0 && quest(Floor))) tutorials::show(ManagerSchattenFloor, true);
}

void Tutorial::OnNewFloorUnlocked(int floorIndex) {
    const int current = currentTutorialLevel();
    // Floors count downwards, so a lower index is a deeper floor: -2 or deeper ends step 22, and
    // -3 or deeper ends 34 or 39. From 34 the number goes to 35, whose step runs and leaves 36.
    if ((current == 22 && floorIndex <= -2) || ((current == 34 || current == 39) && floorIndex <= -3)) {
        UpdateTutorialStatus();
        progressTutorialMain(true);
    }
}

} // namespace game
