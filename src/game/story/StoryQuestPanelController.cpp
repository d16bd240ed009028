/*
 * Runs the quest panel by polling the static campaign state in StoryQuestManager, so changes made
 * elsewhere appear at the next refresh. On start it either opens a new chapter after a won chapter
 * fight or shows the slots as they stand. Collecting a reward marks the task, pays it, moves the
 * counters on, refills the slot and then saves. A due dialogue runs as a routine beside this and
 * blocks further collecting through a flag shared with SceneChangeManager, which has to be
 * released when the panel goes.
 */
#include "game/story/StoryQuestPanelController.h"

#include "engine/graphics/CanvasGroup.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/story/QuestHeadStart.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/StoryQuestPersistency.h"
#include "game/story/panel/ChapterFight.h"
#include "game/story/panel/ChapterSteps.h"
#include "game/story/panel/MissionInfoPanel.h"
#include "game/story/panel/NextChapterPanelController.h"
#include "game/story/panel/QuestAnalytics.h"
#include "game/story/panel/QuestBox.h"
#include "game/story/panel/QuestCompletedNotificationController.h"
#include "game/story/panel/QuestRewards.h"
#include "game/story/special/SpecialQuestRenewal.h"

#include "game/idle/IdleManager.h"
#include "game/tutorials/firstcity/Tutorial.h"
#include <algorithm>

namespace game {

ENGINE_COMPONENT(StoryQuestPanelController);

namespace {

using enum TaskType;
using Quests = StoryQuestManager;

// Index into `boxes`, so that list has to be bound with at least three entries: `at` throws on a
// shorter one.
constexpr std::size_t specialBox = 2;
/// The second slot and the special quest show from this chapter on.
constexpr int firstChapterWithAllBoxes = 3;

// A dialogue held over from before waits this long twice, in `start` and again in
// `loadStorySequence`, so it opens after two seconds at the earliest. One that follows a
// collection waits once.
constexpr double secondsBeforeDialogue = 1;
constexpr double secondsBeforeNextMission = 0.5;

void progressTutorial() {
    Tutorial::progressInScene();
}

/// The first chapter's calls lead the tutorial up to the shop. Past it, a reopened task would pay the shop's gift.
void progressFirstChapterTutorial() {
    if (TutorialSettings::GetInt(firstSceneId) < Tutorial::ShopTutorialStep) progressTutorial();
}

// Without a hub the level counts as 0, here and in `elevatorLevel`, so the callers' tests for a
// level above 0 simply fail.
int firstFloorLevel() {
    const auto hub = IdleManager::current();
    return hub ? hub->HellIdles.front().idleLevel : 0;
}

int elevatorLevel() {
    const auto hub = IdleManager::current();
    return hub ? hub->elevatorIdle.idleLevel : 0;
}

bool isDoneOnFightScreen(TaskType type) {
    return type == EARN_BULLETS || type == WIN_FIGHTS || type == WIN_FUN_FIGHTS || type == REACH_BULLET_FIGHT_STAGE ||
           type == UNLOCK_CAPO;
}

// Applies to a task newly put into a slot and, through `InitQuestPrefab`, to the active story
// tasks whenever the panel starts. A task about a locked floor therefore counts from 0 again each
// time.
void markAsShown(QuestTask& task) {
    task.displayed = true;
    if (isAboutLockedFloor(task)) task.currentAmount = 0;
}

/// The second chapter introduces the fight screen, and makes sure that its lessons can be followed.
void prepareFightLessons(const QuestTask& task) {
    if (Quests::chapterCounter != 1) return;

    // `LoadNewQuest` has already counted the collected task, so one point means that the chapter's
    // second task is being shown.
    if (Quests::chapterPoints == 1 && funFightLevel() <= 1) platform::preferences().setInt("ActivateTutForFunFight", 1);
    if (task.taskType == EARN_BULLETS) {
        constexpr double firstBulletsToCollect = 10;
        // Raises the store without ever lowering it: 4 bullets become 10, while 25 stay 25.
        BulletManager::bulletsStored = std::max(BulletManager::bulletsStored, firstBulletsToCollect);
    }
}

/// A first floor at level 25 brings the tutorial up to the step at which the managers are in place.
void catchUpTutorial(const QuestTask& collected) {
    constexpr int managersInPlace = 21;
    const bool isThatTask =
        collected.taskType == LEVEL_FLOOR && collected.amountNeeded == 25 && collected.specialIndicator == -1;
    // Step 21 itself still passes, and the tutorial is then moved on from there. From step 15 it
    // is first set to 21; at step 22 nothing happens, so the tutorial is not thrown back.
    if (!isThatTask || TutorialSettings::GetInt(firstSceneId) > managersInPlace) return;

    TutorialSettings::SetInt(firstSceneId, managersInPlace);
    progressTutorial();
}

} // namespace

void StoryQuestPanelController::describe(engine::Binding<StoryQuestPanelController>& bind) {
    // The remaining members are runtime state and start empty. `arrowOnFightSystemScene` may be
    // left unbound, since its use is guarded; `steps` is used without a check.
    ENGINE_BIND(steps, boxes, arrowOnFightSystemScene, updateInterval);
}

void StoryQuestPanelController::start() {
    // The flag is also kept in the story file, so a chapter change that was cut short by closing
    // the game is made up for here.
    if (StoryQuestPersistency::justFinishedStoryFight)
        progressStoryAfterShootout();
    else
        InitQuestPrefab();

    // In the first chapter a held dialogue is taken up again once `storyCounter` has reached 4; at
    // 3 it stays pending.
    const bool storyAvailable = Quests::chapterCounter >= 1 || Quests::storyCounter > 3;
    // Not at once, so that a panel which the scene opens with goes first.
    if (Quests::lastStorySequenceUnfinished() && storyAvailable)
        after(secondsBeforeDialogue, [this] { waitForCutSceneToBeLoaded(); });
}

void StoryQuestPanelController::update() {
    // Unscaled time keeps the panel refreshing while the game's time is slowed or stopped.
    timer += engine::clock().unscaledDeltaTime();
    if (timer <= updateInterval) return;

    timer = 0;
    refresh();
}

void StoryQuestPanelController::onDestroy() {
    // Left set, it would refuse every later scene switch.
    waitingForStorySceneToLoad = false;
}

void StoryQuestPanelController::refresh() {
    updateTutorialArrows();
    // Tasks are renewed and slots filled before the boxes are drawn, so that a new task shows in
    // the same pass.
    boxes.at(specialBox)->get<SpecialQuestRenewal>().refresh();
    fillEmptySlots();
    showBoxes();
    steps->SetProgressBar();
    if (missionInfoPanel) missionInfoPanel->refresh();
    offerChapterFight();
}

/// For a chapter that was reached in another way than through its fight.
void StoryQuestPanelController::fillEmptySlots() {
    if (!Quests::hasChapterLeft()) return;

    if (Quests::activeStoryQuests.empty()) {
        Quests::StartNewChapter();
    } else if (Quests::chapterCounter >= firstChapterWithAllBoxes && Quests::storyCounter == 0) {
        // `addNextQuest` takes the task at `storyCounter`. Without the step forward, the second
        // slot would get the task at position 0, which the first slot already holds.
        Quests::progressStoryCounter();
        Quests::addNextQuest(1);
    }
}

void StoryQuestPanelController::InitQuestPrefab() {
    for (StoryQuest& quest : Quests::activeStoryQuests)
        markAsShown(quest.questTask);

    showBoxes();
    steps->SetProgressBar();
    offerChapterFight();
    CheckActivationStateOfFightSystemSceneTutArrow();
}

void StoryQuestPanelController::showBoxes() {
    const bool hasSceneStory = Quests::hasChapterLeft();
    const bool showsAll = Quests::chapterCounter >= firstChapterWithAllBoxes;
    child("ComingSoonPanel").setActive(!hasSceneStory);
    boxes.at(0)->object().setActive(hasSceneStory);
    boxes.at(1)->object().setActive(hasSceneStory && showsAll);
    boxes.at(specialBox)->object().setActive(showsAll);

    for (const auto& box : boxes) {
        // The arrow is set on the change to complete, not on the state. Otherwise each refresh
        // would switch it on again.
        const bool wasComplete = box->showsComplete();
        box->setQuestProgress();
        if (box->showsComplete() && !wasComplete && box->object().isActiveSelf()) handleTutorialArrowForCollecting();
    }
}

bool StoryQuestPanelController::isMissionInfoPanelOpen() const {
    return static_cast<bool>(missionInfoPanel);
}

void StoryQuestPanelController::initMissionInfoPanel(QuestBox& box) {
    const StoryQuest* quest = box.quest();
    // The box may have lost its quest by now, as `LoadNewQuest` calls this with a delay.
    if (!quest) return;

    // An open panel is reused for the other box, so there is one at most.
    if (!missionInfoPanel) {
        missionInfoPanel = engine::instantiate("story/MissionInfoPanel", object()).get<MissionInfoPanel>();
        missionInfoPanel->openOutOf(box);
    }
    child("InfoArrow").setActive(false);
    missionInfoPanel->show(box);

    const TaskType type = quest->questTask.taskType;
    // Opening the two automation tasks does not move the tutorial on; opening any other task of
    // the first chapter does.
    const bool isTutorialStep = type != AUTOMATE_ELEVATOR && type != AUTOMATE_BASE;
    if (GameManager::getActiveSceneId() == firstSceneId && Quests::chapterCounter == 0 && isTutorialStep)
        progressFirstChapterTutorial();
}

void StoryQuestPanelController::OnMissionInfoPanelClosed() {
    constexpr int tasksBeforeOverview = 9;
    waitForMissionInfoPanel = false;
    missionInfoPanel = nullptr;
    if (Quests::chapterCounter == 0 && Quests::chapterPoints == tasksBeforeOverview) {
        if (const auto tutorial = Tutorial::inScene()) tutorial->ActivateIdleOverview();
    }
}

void StoryQuestPanelController::OnCollectButtonClicked(QuestBox& box) {
    // Another collection would change which episode loads, and the special reward's panel would be refused.
    if (waitingForStorySceneToLoad || !box.isComplete()) return;

    child("QuestArrow").setActive(false);
    // The member is emptied before the panel is destroyed, so `isMissionInfoPanelOpen` is already
    // false by then.
    if (missionInfoPanel) std::exchange(missionInfoPanel, nullptr)->object().destroy();

    const SaveBatch batch;
    box.quest()->questTask.fulfilled = true;
    // A copy, because the calls below replace the quest in the box. The reward, the analytics and
    // the slot number must still be those of the collected task.
    const StoryQuest collected = *box.quest();
    collectReward(collected.questTask, box.rewardOrigin());
    trackCollectedTask(collected.questTask);
    catchUpTutorial(collected.questTask);

    if (collected.isSpecialQuest)
        box.get<SpecialQuestRenewal>().ReloadSpecialQuest();
    else
        LoadNewQuest(box);
    QuestCompletedNotificationController::SetCompletionAlreadyShownState(false, collected.positionInActiveQuests);

    // Saved after the counters and the slot have moved on, so that the file does not offer the
    // collected task again.
    Quests::saveQuestsToJson();
    SaveLoadManager::saveGameAndScene();
    box.setQuestProgress();
    steps->SetProgressBar();
    CheckActivationStateOfFightSystemSceneTutArrow();
    // The next task can be complete from the outset. `showBoxes` would miss that, as the box then
    // goes from complete to complete.
    if (box.showsComplete()) handleTutorialArrowForCollecting();
}

void StoryQuestPanelController::LoadNewQuest(QuestBox& box) {
    // Asked before the counters move, since the answer depends on the task being collected.
    // Without a dialogue, the sequence counter is moved on here to keep pace with `storyCounter`.
    if (Quests::needToLoadStoryScene())
        waitForCutSceneToBeLoaded();
    else
        Quests::setNextStorySequence();

    Quests::progressChapterPoints();
    Quests::progressStoryCounter();
    // In a chapter of 5 tasks, reaching 5 means that none is left to take. The collected task then
    // stays in its slot, marked as fulfilled.
    if (Quests::storyCounter >= Quests::getQuestsInChapter()) return;

    QuestTask& task = Quests::getNextQuest(box.quest()->positionInActiveQuests).questTask;
    markAsShown(task);
    prepareFightLessons(task);
    if (Quests::chapterCounter == 0)
        after(secondsBeforeNextMission, [this, next = engine::Ref<QuestBox>(box)] { initMissionInfoPanel(*next); });
}

void StoryQuestPanelController::waitForCutSceneToBeLoaded() {
    // This also clears the pending mark for a player who has given up on the story, and the check
    // below then ends the matter. A wait that is already running is not doubled.
    Quests::holdStorySequence();
    if (!Quests::storySequencePending || dialogueWait.isRunning()) return;
    dialogueWait = runUntilDestroyed(loadStorySequence());
}

engine::Routine StoryQuestPanelController::loadStorySequence() {
    co_await engine::until([] { return engine::scenes().count() < 2 && !SceneChangeManager::isSwitching(); });
    // Set after the wait above, so that a scene switch still in progress can finish before new
    // ones are refused.
    waitingForStorySceneToLoad = true;
    co_await engine::seconds(secondsBeforeDialogue);
    SceneChangeManager::LoadStorySequence();
}

void StoryQuestPanelController::offerChapterFight() {
    // Called on every refresh; the existing panel keeps a second one from being created.
    if (fightPanel || !Quests::AllQuestsInChapterFulfilled()) return;

    fightPanel = engine::instantiate("story/FightPanel", child("FightPanelPrefab"));
    onTap(this, fightPanel->get<engine::Button>("FightButton"), &OnStartFightButtonClicked);
    if (Quests::chapterCounter == 0) {
        fightPanel->child("TutorialArrow").setActive(true);
        fightPanel->get<engine::Button>("TutorialArrow").onClick.add(this, &progressFirstChapterTutorial);
    }
    child("Tasks").setActive(false);
}

void StoryQuestPanelController::progressStoryAfterShootout() {
    engine::instantiate("story/NextChapterPanel", object().parent()).get<NextChapterPanelController>().SetPanel();

    Quests::StartNewChapter();
    InitQuestPrefab();
    // Cleared before saving. The other way round, the file would keep the flag and the next start
    // would begin the chapter again.
    StoryQuestPersistency::justFinishedStoryFight = false;
    Quests::saveQuestsToJson();
    if (Quests::chapterCounter == 1) progressTutorial();
}

void StoryQuestPanelController::updateTutorialArrows() {
    // Made transparent rather than inactive, so the arrow returns by itself when the panel closes
    // if it was on before.
    get<engine::CanvasGroup>("QuestArrow").setAlpha(isMissionInfoPanelOpen() ? 0 : 1);

    if (GameManager::getActiveSceneId() == firstSceneId) {
        const bool isFirstLadderFightAsked =
            Quests::chapterCounter == 1 && Quests::BulletFightQuestTypeIsActive() && funFightLevel() == 1;
        child("WinBulletFightTut").setActive(isFirstLadderFightAsked && elevatorLevel() > 0);
    }

    // The player has found the level button without reading the task.
    engine::Object& infoArrow = child("InfoArrow");
    // Hiding the arrow makes this condition false, so the tutorial moves on once and not at every
    // refresh.
    if (Quests::chapterCounter == 0 && Quests::chapterPoints == 1 && infoArrow.isActiveSelf() &&
        firstFloorLevel() > 0) {
        waitForMissionInfoPanel = false;
        infoArrow.setActive(false);
        progressFirstChapterTutorial();
    }
}

void StoryQuestPanelController::handleTutorialArrowForCollecting() {
    child("QuestArrow").setActive(Quests::chapterCounter == 0);
    child("InfoArrow").setActive(false);
}

void StoryQuestPanelController::CheckActivationStateOfFightSystemSceneTutArrow() {
    // The check for empty slots protects `back` below.
    if (Quests::chapterCounter != 1 || !arrowOnFightSystemScene || Quests::activeStoryQuests.empty()) return;

    const QuestTask& task = Quests::activeStoryQuests.back().questTask;
    arrowOnFightSystemScene->setActive(!task.hasReachedGoal() && isDoneOnFightScreen(task.taskType));
}

} // namespace game
