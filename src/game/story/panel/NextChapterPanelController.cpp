/*
 * Derives the safes to show from the chapter counter alone. SetPanel reads the counter when it is
 * called, so the counter must have moved on by then.
 */
#include "game/story/panel/NextChapterPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/panel/QuestPictures.h"

namespace game {

ENGINE_COMPONENT(NextChapterPanelController);

namespace {

constexpr int firstChapterWithTwoSafes = 26;

} // namespace

void NextChapterPanelController::describe(engine::Binding<NextChapterPanelController>& bind) {
    ENGINE_BIND(rewardImage, rewardAmountText);
}

// Chapter 25 still gives one safe, 26 and later give two.
int NextChapterPanelController::GetRewardAmount(int chapterCounter) {
    return chapterCounter >= firstChapterWithTwoSafes ? 2 : 1;
}

QuestTask::QuestRewardType NextChapterPanelController::GetRewardType(int chapterCounter) {
    // Chapters 8, 11, 14 to 23 and from 26 on show the mysterious safe. The rest show the golden
    // one, among them 24 and 25, which lie between the two ranges.
    const bool isMysterious = chapterCounter == 8 || chapterCounter == 11 ||
                              (chapterCounter >= 14 && chapterCounter <= 23) ||
                              chapterCounter >= firstChapterWithTwoSafes;
    return isMysterious ? QuestTask::QuestRewardType::MysteriousSafe : QuestTask::QuestRewardType::GoldenSafe;
}

void NextChapterPanelController::SetPanel() {
    rewardAmountText->setText(std::to_string(GetRewardAmount(StoryQuestManager::chapterCounter)));
    rewardImage->setSprite(getRewardSprite(GetRewardType(StoryQuestManager::chapterCounter)));
}

} // namespace game
