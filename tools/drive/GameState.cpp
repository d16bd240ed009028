/*
 * Gathers the player's progress from the static members of the game's managers into one JSON
 * object, which Driver's `state` command writes out as its answer. The tasks and the capos are
 * built as arrays by helpers of their own, and enum values go in by name. Everything is read at
 * the moment of the call and nothing is kept, so two calls may differ once frames have passed
 * between them.
 */
#include "drive/GameState.h"

#include "engine/base/EnumNames.h"
#include "engine/core/Scenes.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/story/QuestHeadStart.h"
#include "game/story/StoryQuestManager.h"

namespace drive {
namespace {

using engine::Json;
using game::GameManager;
using game::StoryQuestManager;

// `done` and `needed` are amounts, while `collected` is the separate flag `fulfilled`; the one is
// not worked out from the other.
Json describeTask(const game::StoryQuest& quest) {
    const game::QuestTask& task = quest.questTask;
    return Json::object({
        {"slot", quest.positionInActiveQuests},
        {"type", engine::enumName(task.taskType)},
        {"needed", static_cast<double>(task.amountNeeded)},
        {"done", static_cast<double>(task.currentAmount)},
        {"collected", task.fulfilled},
        {"which", task.specialIndicator},
        {"scene", task.scene},
        {"reward", engine::enumName(task.rewardType)},
    });
}

/// The collection in the order that the game keeps it, which the capo screens sort each in their own way.
Json describeCapos() {
    Json capos = Json::array();
    for (const game::CapoPtr& capo : game::CapoManager::ownedCapoList) {
        capos.push(Json::object({
            {"name", capo->fullName},
            {"rarity", engine::enumName(capo->capoRarityType)},
            {"class", engine::enumName(capo->capoClass)},
            {"spare", capo->amount},
        }));
    }
    return capos;
}

} // namespace

Json describeGame() {
    Json tasks = Json::array();
    for (const game::StoryQuest& quest : StoryQuestManager::activeStoryQuests)
        tasks.push(describeTask(quest));

    // An empty scene id means that no business is open. Location and cash are then not asked for
    // at all, and both cash fields are 0.
    const bool inBusiness = !GameManager::getActiveSceneId().empty();
    // Once no chapter is left, `tasksInChapter` is 0 and getQuestsInChapter is not called.
    return Json::object({
        {"chapter", StoryQuestManager::chapterCounter},
        {"task", StoryQuestManager::storyCounter},
        {"tasksDone", StoryQuestManager::chapterPoints},
        {"tasksInChapter", StoryQuestManager::hasChapterLeft() ? StoryQuestManager::getQuestsInChapter() : 0},
        {"tasks", std::move(tasks)},
        {"business", GameManager::getActiveSceneId()},
        {"cash", inBusiness ? static_cast<double>(GameManager::getCashMoney(GameManager::getCurrentLocation())) : 0.0},
        {"cashPerSecond", inBusiness ? static_cast<double>(GameManager::getTotalIdleCashOfCurrentLocation()) : 0.0},
        {"bossMoney", GameManager::getBossMoney()},
        {"bullets", game::BulletManager::bullets},
        {"ladderStage", game::funFightLevel()},
        {"fightsWon", GameManager::fightsWon},
        {"fightsLost", GameManager::fightsLost},
        {"capos", describeCapos()},
    });
}

} // namespace drive
