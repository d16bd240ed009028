/*
 * Draws the quest of one slot and answers questions about it. The box stores just its slot number
 * and looks the quest up in StoryQuestManager each time, so it follows changes there. The texts
 * and pictures, however, change only when setQuestProgress is called.
 */
#include "game/story/panel/QuestBox.h"

#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/StoryQuestPanelController.h"
#include "game/story/panel/QuestPictures.h"
#include "game/story/panel/QuestTexts.h"

namespace game {

using engine::Button;
using engine::Image;
using engine::Text;

ENGINE_COMPONENT(QuestBox);

void QuestBox::describe(engine::Binding<QuestBox>& bind) {
    ENGINE_BIND(slot);
}

void QuestBox::start() {
    get<Button>().onClick.add(this, &QuestBox::openDetails);
}

void QuestBox::openDetails() {
    object().findInParents<StoryQuestPanelController>()->initMissionInfoPanel(*this);
}

StoryQuest* QuestBox::quest() const {
    auto& special = StoryQuestManager::activeSpecialQuest;
    // The special quest lives apart from the ordinary ones, under a slot number of its own.
    if (slot == SpecialQuest::slot) return special ? &*special : nullptr;

    auto& quests = StoryQuestManager::activeStoryQuests;
    // Slots past the end are empty: with 2 active quests, slot 1 has one and slot 2 gives null.
    return std::cmp_less(slot, quests.size()) ? &quests[static_cast<std::size_t>(slot)] : nullptr;
}

double QuestBox::progress() const {
    const QuestTask& task = quest()->questTask;
    // Cash is counted by the GameManager, the other kinds in the task itself. Call this only while
    // the slot holds a quest.
    return task.taskType == TaskType::EARN_CASH ? GameManager::getRecentlyEarnedCash() : task.currentAmount.getValue();
}

bool QuestBox::isComplete() const {
    // The null test must come first, since progress reads the quest.
    return quest() && !quest()->questTask.fulfilled && progress() >= quest()->questTask.amountNeeded;
}

void QuestBox::setQuestProgress() {
    const bool hasTask = quest() && !quest()->questTask.fulfilled;
    child("NoTaskPanel").setActive(!hasTask);
    child("CompletedPanel").setActive(isComplete());
    get<Button>().setInteractable(hasTask);
    // The slot may be empty here, so nothing below may run without a task.
    if (!hasTask) return;

    const QuestTask& task = quest()->questTask;
    get<Text>("TaskText").setText(localizeQuestDescription(task));
    get<Text>("LoadingbarText").setText(progressText(progress(), task));
    get<Image>("Track/Loadingbar").setFillAmount(progressShare(progress(), task));
    get<Image>("LocationImage").setSprite(getTaskSprite(task));
    get<Image>("LoadingbarReward").setSprite(getRewardSprite(task.rewardType));
    get<Image>("CompletedPanel/RewardImage").setSprite(getRewardSprite(task.rewardType));
}

} // namespace game
