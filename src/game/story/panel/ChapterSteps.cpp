/*
 * Redraws the chapter number and the task row from the counters of StoryQuestManager. It keeps no
 * state, so call SetProgressBar whenever those change.
 */
#include "game/story/panel/ChapterSteps.h"

#include "engine/animation/Animator.h"
#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"

namespace game {

ENGINE_COMPONENT(ChapterSteps);

void ChapterSteps::describe(engine::Binding<ChapterSteps>& bind) {
    ENGINE_BIND(chapterText);
}

void ChapterSteps::SetProgressBar() {
    // The counter starts at 0, so the first chapter shows as 1.
    chapterText->setText(localize("1633") + " " + std::to_string(StoryQuestManager::chapterCounter + 1));
    object().setActive(StoryQuestManager::hasChapterLeft());

    const engine::Object& row = child("ProgressContent");
    // Leaves out the last child, which is the fight. With 3 quests and 2 points, steps 0 and 1 are
    // ticked, 2 is open and any further ones are hidden.
    for (int index = 0; index < row.childCount() - 1; ++index) {
        engine::Object& step = row.child(index);
        const bool isCollected = index < StoryQuestManager::chapterPoints;
        step.setActive(index < StoryQuestManager::getQuestsInChapter());
        step.child("Completed").setActive(isCollected);
        step.child("Checkmark").setActive(isCollected);
        step.get<engine::Animator>().setBool("Completed", isCollected);
    }
}

} // namespace game
