/*
 * Shows a banner when a quest is completed, once for each slot until the slot is cleared. announce
 * checks and marks the slot, then creates the banner and has it filled in.
 */
#include "game/story/panel/QuestCompletedNotificationController.h"

#include "game/foundation/Foundation.h"
#include "game/story/StoryQuest.h"
#include "game/story/panel/QuestPictures.h"
#include "game/story/panel/QuestTexts.h"

namespace game {

using engine::Image;
using engine::Text;

ENGINE_COMPONENT(QuestCompletedNotificationController);

void QuestCompletedNotificationController::describe(engine::Binding<QuestCompletedNotificationController>& bind) {
    ENGINE_BIND(SelfDestruct);
}

void QuestCompletedNotificationController::announce(const StoryQuest& quest) {
    // The mark belongs to the slot, not the quest. It has to be cleared with
    // SetCompletionAlreadyShownState(false, slot) before another quest there can be announced.
    if (IsCompletionAlreadyShown(quest.positionInActiveQuests)) return;
    SetCompletionAlreadyShownState(true, quest.positionInActiveQuests);

    engine::Object& banner = engine::instantiate("story/QuestCompletedPrefab");
    // Lets the banner outlast a scene change that happens while it shows.
    banner.keepAcrossScenes();
    banner.get<QuestCompletedNotificationController>().SetQuestCompletedPrefab(quest);
}

void QuestCompletedNotificationController::SetCompletionAlreadyShownState(bool shown, int slot) {
    if (shown)
        completionAlreadyShown.insert(slot);
    else
        completionAlreadyShown.erase(slot);
}

void QuestCompletedNotificationController::SetQuestCompletedPrefab(const StoryQuest& quest) {
    const QuestTask& task = quest.questTask;
    get<Text>("Banner/TaskText").setText(localizeQuestDescription(task));
    // Capped at the goal, so 130 of 100 reads as 100.
    get<Text>("Banner/Loadingbar/Text").setText(progressText(std::min(task.currentAmount, task.amountNeeded), task));
    // A task tied to a business shows that business, any other the picture for its task.
    get<Image>("Banner/QuestImage").setSprite(task.scene.empty() ? getTaskSprite(task) : getLocationSprite(task.scene));
    get<Image>("Banner/RewardImage").setSprite(getRewardSprite(task.rewardType));
}

} // namespace game
