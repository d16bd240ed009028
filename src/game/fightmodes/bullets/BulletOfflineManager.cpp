#include "game/fightmodes/bullets/BulletOfflineManager.h"

#include "engine/base/Numbers.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/time/GameClock.h"
#include "game/story/StoryQuestManager.h"

namespace game {

using engine::DateTime;

namespace {

void writeStamp(GameSaveData& save) {
    // What a scene that produces bullets has counted is in the save: the absence begins with it.
    if (BulletOfflineManager::isCounting()) BulletOfflineManager::oldDateTime = GameClock::utcNow();
    save.savedDateTimeTicks = BulletOfflineManager::oldDateTime.ticks();
}

void readStamp(const GameSaveData& save) {
    BulletOfflineManager::oldDateTime = DateTime(save.savedDateTimeTicks, DateTime::Kind::Utc);
}

const AddSaveHooks saveHooks({.writeGameSave = &writeStamp,
                              .readGameSave = &readStamp,
                              .saveBeforeUpload = &BulletOfflineManager::setTimeWhenBulletOfflineManagerIsInactive});

/// Takes as much of an absence into the store's minutes as it has room for, and answers how much that was.
int storeMinutes(int minutesAway) {
    const float capacity = BulletManager::getMaxOfflineTimeInMinutes();
    const float room = capacity - static_cast<float>(BulletManager::savedMinutes);
    if (static_cast<float>(minutesAway) < room) {
        BulletManager::savedMinutes += minutesAway;
        return minutesAway;
    }
    BulletManager::savedMinutes = engine::roundToInt(capacity);
    return engine::roundToInt(room);
}

} // namespace

ENGINE_COMPONENT(BulletOfflineManager);

void BulletOfflineManager::start() {
    if (StoryQuestManager::chapterCounter > 0) HandleOfflineTime();
    hasPaidAbsence = true;
}

void BulletOfflineManager::onPause(bool paused) {
    // A pause for a video or a purchase saves nothing, but must not pay for the time played before it either.
    if (paused) {
        setTimeWhenBulletOfflineManagerIsInactive();
    } else if (StoryQuestManager::chapterCounter > 0) {
        HandleOfflineTime();
    }
    hasPaidAbsence = !paused;
}

bool BulletOfflineManager::isCounting() {
    const auto manager = findScripts<BulletOfflineManager>();
    return manager && manager->hasPaidAbsence;
}

void BulletOfflineManager::setTimeWhenBulletOfflineManagerIsInactive() {
    if (findScripts<BulletOfflineManager>()) oldDateTime = GameClock::utcNow();
}

void BulletOfflineManager::HandleOfflineTime() {
    const DateTime now = GameClock::utcNow();
    const double minutesAway = std::max(0.0, (now - oldDateTime).totalMinutes());
    oldDateTime = now;

    IdleNumber earned = CalculateOfflineEarnings(storeMinutes(engine::roundToInt(minutesAway)));
    // A store filled to its cap holds whole minutes only: what the running minute made is in its last one.
    if (BulletManager::storeFill() >= 1) earned = std::max(0.0, earned - BulletManager::takeStartedMinute());
    if (earned <= 0) return;

    BulletManager::addBulletsToStoredBullets(earned);
    SaveLoadManager::Save(true);
}

IdleNumber BulletOfflineManager::CalculateOfflineEarnings(double minutes) {
    if (minutes < 1) return 0;
    return engine::roundEven(BulletManager::getBulletProduction() * minutes, 2);
}

} // namespace game
