/*
 * Holds the fixed table of milestones and turns its entries into quest tasks and texts. Each entry
 * carries a function that reads the live game state and answers yes or no, without keeping the
 * answer. The task made by newTask() is what gets saved, and of() leads from such a task back to
 * its entry through the task type.
 */
#include "game/progression/milestones/Milestone.h"

#include "game/clans/model/VezazController.h"
#include "game/foundation/Foundation.h"
#include "game/gear/workercards/CardManager.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/social/profile/PlayerProfileController.h"

namespace game {

namespace {

constexpr int bossMoneyReward = 10;
constexpr int headerToText = 12;

// Any value other than 1 counts as not set.
bool isSet(std::string_view preference) {
    return platform::preferences().getInt(preference) == 1;
}

bool hasPlayedGallery() {
    return GameManager::totalMiniGamePoints > 0;
}

bool hasSecondBusiness() {
    return GameManager::isSceneAvailable("B1");
}

bool hasOutfit() {
    return !CardManager::getCardList().empty();
}

bool hasFriend() {
    return !PlayerProfileController::getFriendList().empty();
}

bool isInClan() {
    return VezazController::isPlayerVezazMember();
}

// One business with a prestige is enough, in whichever city.
bool hasPrestige() {
    return std::ranges::any_of(GameManager::getSceneInfos(), [](const auto& info) { return info.PrestigeCounter > 0; });
}

bool hasSuperManager() {
    return !SuperManagerController::availableSuperManagerList.empty();
}

} // namespace

// The table is built on the first call and lives until the program ends, so pointers and
// references to its entries may be kept. Each entry needs its own task type, since of() takes the
// first that matches.
std::span<const Milestone> Milestone::all() {
    using enum TaskType;
    using enum SpecialFeature;
    // clang-format off
    static const auto milestones = std::to_array<Milestone>({
        {"PlayMiniGame", SPECIAL_PLAY_MINIGAME, 1318, "icons/target", hasPlayedGallery, Shootout},
        {"UnlockLocation", UNLOCK_NEW_LOCATION, 1319, "icons/map", hasSecondBusiness, None, true},
        {"UnlockOutfit", UnlockOutfit, 1324, "icons/chest", hasOutfit, Outfits},
        {"OpenLeaderboard", OpenLeaderboard, 1322, "icons/ranking", [] { return isSet("PlayerProfile"); }, PlayerProfile},
        {"AddFriend", AddFriend, 1320, "icons/addFriend", hasFriend, PlayerProfile},
        {"JoinClan", JoinClan, 1321, "icons/clan", isInClan, VezazClan},
        {"DoRacketeering", DoRacketeering, 1328, "icons/briefcase", [] { return isSet("Racketeering"); }, Racketeering},
        {"UnlockSkilltree", UnlockSkillTree, 1326, "icons/skillTree", SkillTreeManager::hasSkills, None, true},
        {"UpgradeLocation", UPGRADE_LOCATION, 1329, "icons/prestige", hasPrestige, None, true},
        {"PlayRoulette", PlayRoulette, 1323, "icons/wheel", [] { return isSet("RevolverSpin"); }, Roulette},
        {"UnlockSuperManager", UnlockSuperManager, 1327, "icons/superManager", hasSuperManager},
    });
    // clang-format on
    return milestones;
}

// The task type decides, not the description.
const Milestone* Milestone::of(const QuestTask& task) {
    const auto found = std::ranges::find(all(), task.taskType, &Milestone::taskType);
    return found != all().end() ? &*found : nullptr;
}

std::string Milestone::header() const {
    return localize(std::to_string(headerKey));
}

// Heading 1318 has its sentence at 1330, and heading 1329 at 1341. The sentences start right after
// the last heading, so a new key must keep clear of both ranges.
std::string Milestone::text() const {
    return localize(std::to_string(headerKey + headerToText));
}

// One is needed because a milestone is either reached or not. The description is copied into a
// string of its own, so the task does not lean on the table.
QuestTask Milestone::newTask() const {
    return {.amountNeeded = 1,
            .description = std::string(description),
            .difficultyLevel = DifficultyLevel::Bronze,
            .taskType = taskType,
            .scene = "AllScenes",
            .amount = bossMoneyReward,
            .rewardType = QuestTask::QuestRewardType::Cash};
}

} // namespace game
