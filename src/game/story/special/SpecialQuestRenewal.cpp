/*
 * Swaps the active special quest for a random one of another type. The swap happens on a refresh
 * after the quest's time has run out, or after the player opens the offer panel, taps its button
 * and watches a video. Both ways end in the same method, which stores the new quest, clears the
 * banner's mark, redraws the box and closes the panel.
 */
#include "game/story/special/SpecialQuestRenewal.h"
#include "game/story/special/SpecialTaskRefreshPanelController.h"

#include "engine/base/Random.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/time/GameClock.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/StoryQuestPanelController.h"
#include "game/story/panel/QuestBox.h"
#include "game/story/panel/QuestCompletedNotificationController.h"

namespace game {

ENGINE_COMPONENT(SpecialQuestRenewal);

namespace {

constexpr double secondsToLive = 24 * 60 * 60;
// Compared with chapterCounter, which is 0 in the first chapter, so this is the tenth.
constexpr int firstChapterWithChestQuest = 9;

// Falls below zero once the quest is older than a day, which is what refresh tests for.
float secondsLeft() {
    const auto activeSince =
        static_cast<std::int64_t>(StoryQuestManager::activeSpecialQuest->timestampSinceQuestActive);
    return static_cast<float>(secondsToLive - GameClock::since(activeSince).totalSeconds());
}

// Draws again until the type differs. This ends only if the available quests include some type
// other than the current one.
const QuestTask& drawOtherThan(TaskType current) {
    while (true) {
        const int index = engine::random().range(0, SpecialQuestRenewal::availableQuestCount());
        const QuestTask& task = SpecialQuest::specialQuests.at(static_cast<std::size_t>(index));
        if (task.taskType != current) return task;
    }
}

} // namespace

// The count selects the front part of specialQuests, so the order of that list matters: quests
// that need later features belong further back. Without scene A2, a chapterCounter of 8 gives 4
// quests and 9 gives 5.
int SpecialQuestRenewal::availableQuestCount() {
    if (GameManager::isSceneAvailable("A2")) return static_cast<int>(SpecialQuest::specialQuests.size());
    return StoryQuestManager::chapterCounter >= firstChapterWithChestQuest ? 5 : 4;
}

void SpecialQuestRenewal::start() {
    onTap(this, "RefreshButton", &SpecialQuestRenewal::OnReloadSpecialQuestButtonClicked);
    refresh();
}

void SpecialQuestRenewal::refresh() {
    // The new quest's countdown starts with the next refresh.
    if (secondsLeft() < 0) {
        ReloadSpecialQuest();
        return;
    }
    get<engine::Text>("TimePanel/TimeText").setText(countdownText(secondsLeft()));
}

void SpecialQuestRenewal::ReloadSpecialQuest() {
    // Read before the swap, since afterwards the active quest is already the new one.
    const TaskType current = StoryQuestManager::activeSpecialQuest->questTask.taskType;
    StoryQuestManager::reloadActiveSpecialQuest(drawOtherThan(current));
    StoryQuestManager::saveQuestsToJson();
    // The new quest takes over the same slot. With the old mark left in place, its completion
    // would show no banner.
    QuestCompletedNotificationController::SetCompletionAlreadyShownState(false, SpecialQuest::slot);

    get<QuestBox>().setQuestProgress();
    // The panel may be open when the time runs out, and its offer would then concern a quest that
    // is gone.
    if (adPanel) adPanel->destroy();
}

void SpecialQuestRenewal::OnReloadSpecialQuestButtonClicked() {
    const auto gameUi = object().findInParents<StoryQuestPanelController>()->object().parent();
    adPanel = engine::instantiate("story/QuestSpecialTaskRefresh", gameUi);
    adPanel->get<engine::Button>("Content/RefreshButton").onClick.add(this, &SpecialQuestRenewal::OnAdButtonClicked);
}

void SpecialQuestRenewal::OnAdButtonClicked() {
    runUntilDestroyed(rerollForVideo());
}

engine::Routine SpecialQuestRenewal::rerollForVideo() {
    const VideoReward reward{"SpecialQuest", "RerollSpecialQuest"};
    reward.reportStart();

    const VideoResult video = co_await VideoAds::watch("SpecialQuest", VideoRequestors::CashBoost);
    if (video.failed()) VexLogger::Warning("ReloadSpecialQuest.OnVideoWatched() Error:" + video.text);
    // Any result that does not count as watched ends here, with the quest and the waiting time
    // untouched.
    if (!video) co_return;

    SpecialTaskRefreshPanelController::FreeButtonClick();
    ReloadSpecialQuest();
    reward.reportComplete("SpecialQuest");
}

} // namespace game
