/*
 * Maps task types, scene ids and reward types to sprites by name. Tasks with a subject of their
 * own get a fixed icon, while the rest fall through to the picture of the business in which they
 * are set. Rewards work alike, with cash as the fallback.
 */
#include "game/story/panel/QuestPictures.h"

#include "game/capos/cards/CapoLooks.h"
#include "game/foundation/state/Location.h"

#include <fmt/format.h>

namespace game {

using engine::Sprite;

Sprite getTaskSprite(const QuestTask& task) {
    using enum TaskType;
    switch (task.taskType) {
    case EARN_BULLETS: return Sprite("items/bullets2");
    case WIN_FIGHTS:
    case WIN_FUN_FIGHTS:
    case REACH_BULLET_FIGHT_STAGE: return Sprite("icons/fight");
    case UNLOCK_CAPO: return Sprite("icons/capos");
    case AUTOMATE_FLOOR: return Sprite("icons/floor");
    case AUTOMATE_ELEVATOR: return Sprite("icons/elevator");
    case AUTOMATE_BASE: return Sprite("icons/car");
    case SPECIAL_ACTIVATE_MANAGER_BOOST:
    case SPECIAL_USE_POWERUP:
    case SPECIAL_FIND_EXECUTIVE_MANAGER:
    case SPECIAL_SAVE_MONEY_WITH_MANAGER:
    case SPECIAL_DOUBLE_OFFLINE_TIME: return Sprite("items/powerUpTeal");
    case SPECIAL_BUY_FOR_BOSS_MONEY: return Sprite("items/bossMoney2");
    case SPECIAL_WATCH_DON_BOOST: return Sprite("icons/briefcase");
    case SPECIAL_BOOST_PRODUCTION: return Sprite("icons/boost");
    case SPECIAL_OPEN_CHESTS: return Sprite("items/chestWooden");
    case SPECIAL_CRAFT_POSTERCARD: return Sprite("items/cards");
    case SPECIAL_OPEN_CARDPACK: return Sprite("items/packPaper");
    case SPECIAL_PLAY_REVOLVER: return Sprite("icons/revolver");
    // Reached by LEVEL_FLOOR or UPGRADE_LOCATION, for example, and by a new type until it gets a
    // case.
    default: return getLocationSprite(task.scene);
    }
}

Sprite getLocationSprite(std::string_view sceneId) {
    // Replaced before the path is built, because the id feeds both the city's folder and the file
    // name, and the two must belong together.
    if (!isBusinessId(sceneId)) sceneId = firstSceneId;

    return Sprite(fmt::format("places/city/{}/{}", cityKey(locationOf(sceneId)), sceneId));
}

Sprite getRewardSprite(QuestTask::QuestRewardType rewardType) {
    using enum QuestTask::QuestRewardType;
    switch (rewardType) {
    case Bullets: return Sprite("icons/bullets");
    // The rarities match those that getSafeFromQuest grants. Changed in one place alone, the
    // picture would show another safe than the one paid.
    case GoldenSafe: return CapoLooks::safePicture(SafeRarityTypes::RareSafe);
    case MysteriousSafe: return CapoLooks::safePicture(SafeRarityTypes::LegendarySafe);
    case SpecialReward: return Sprite("icons/gift");
    default: return Sprite("icons/cash");
    }
}

} // namespace game
