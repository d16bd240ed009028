/*
 * Keeps one lazily loaded copy of the gallery's saved numbers and writes it back as JSON.
 * `GetInstance` creates and reads the copy on first use, and the save hooks skip it until then.
 * City states and quest counters are reached through two lookups, from location or task type to a
 * field, which getters and setters share. The checkpoint, timestamp and map icon setters save at
 * once, while the quest setters leave that to a later save.
 */
#include "game/minigames/MiniGamePersistency.h"

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"

#include "game/foundation/time/GameClock.h"
#include <array>

namespace game {
namespace {

// Empty until `GetInstance` fills it; that emptiness is how `saveIfUsed` tells that nothing was
// read.
auto& store = engine::state<std::optional<MiniGamePersistency>>();

void saveIfUsed() {
    if (store) store->saveToJSON();
}

// The file is written back only once it was read, so that a save never puts zeros over the player's counters.
const AddSaveHooks saveHooks({.saveBeforeSwitch = &saveIfUsed, .saveBeforeUpload = &saveIfUsed});

// A template so that one switch serves both uses: const stats give a pointer to read through,
// mutable stats one to write through. A location without a stored state gives null, which callers
// must check.
template <class Stats>
auto cityState(Stats& stats, Location location) -> decltype(&stats.newYorkMiniGameState) {
    switch (location) {
    case Location::Location1: return &stats.newYorkMiniGameState;
    case Location::Location2: return &stats.chicagoMiniGameState;
    case Location::Location3: return &stats.hollywoodMiniGameState;
    case Location::Location4: return &stats.lasVegasMiniGameState;
    default: return nullptr;
    }
}

/// Which counter and quest step of the file each quest type of the gallery uses.
struct QuestCounter {
    TaskType type;
    int SavedMiniGameStats::* counter;
    int SavedMiniGameStats::* step;
};

// A quest type missing here reads as 0 and ignores additions, so a new gallery quest needs a row
// as well as its two saved fields.
constexpr std::array questCounters{
    QuestCounter{TaskType::KillEnemies, &SavedMiniGameStats::killedEnemies,
                 &SavedMiniGameStats::killedEnemiesQuestStep},
    QuestCounter{TaskType::FulfillStages, &SavedMiniGameStats::FulFilledStages,
                 &SavedMiniGameStats::FulFilledStagesQuestStep},
    QuestCounter{TaskType::HealthPack, &SavedMiniGameStats::HealthPacks, &SavedMiniGameStats::HealthPackQuestStep},
    QuestCounter{TaskType::TimePack, &SavedMiniGameStats::TimePacks, &SavedMiniGameStats::TimePackQuestStep},
    QuestCounter{TaskType::Revive, &SavedMiniGameStats::Revives, &SavedMiniGameStats::ReviveQuestStep},
    QuestCounter{TaskType::ExtraSeconds, &SavedMiniGameStats::ExtraSeconds, &SavedMiniGameStats::ExtraSecondsQuestStep},
    QuestCounter{TaskType::SpecialEffect, &SavedMiniGameStats::SpecialEffects,
                 &SavedMiniGameStats::SpecialEffectQuestStep},
};

const QuestCounter* questCounterOf(TaskType type) {
    for (const QuestCounter& entry : questCounters) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

} // namespace

MiniGamePersistency& MiniGamePersistency::GetInstance() {
    if (!store) {
        store.emplace();
        store->loadFromJSON();
    }
    return *store;
}

// When nothing could be loaded, the fields keep the values they had, which are the zeros of a new
// store on first use. The assignment covers the saved base part alone, so `isTimeStampSet` is left
// as it was.
void MiniGamePersistency::loadFromJSON() {
    const auto saved = SaveLoadManager::LoadFromJSon<SavedMiniGameStats>(FileType::MiniGame);
    if (saved) static_cast<SavedMiniGameStats&>(*this) = *saved;
}

void MiniGamePersistency::saveToJSON() const {
    SaveLoadManager::SaveToJSon(FileType::MiniGame, static_cast<const SavedMiniGameStats&>(*this));
}

// A location outside the four cities is logged and answered with the first city's state, so
// callers still get a usable number.
int MiniGamePersistency::getMiniGameStateForLocation(Location location) const {
    if (const int* state = cityState(*this, location)) return *state;
    VexLogger::Error(
        fmt::format("Didnt found location = {} in getMiniGameStateForLocation()", engine::enumName(location)));
    return newYorkMiniGameState;
}

void MiniGamePersistency::adjustMiniGameStateToNewCheckpoints(std::span<const IdleNumber> checkpoints,
                                                              Location location) {
    if (isMiniGameStateAdjusted) return;

    const double rate = GameManager::getTotalIdleCashOfLocation(location);
    if (int* state = cityState(*this, location)) {
        double previous = 0;
        for (std::size_t index = 0; index < checkpoints.size(); ++index) {
            // Each range includes its lower end and excludes its upper one, so the checkpoints
            // must ascend. With 2e8, 1e15 and 1e21, a rate of 5e15 gives state 2, and a rate of
            // exactly 1e15 does too. A rate at or above the last checkpoint matches no range and
            // leaves the state unchanged.
            if (rate >= previous && rate < checkpoints[index]) *state = static_cast<int>(index);
            previous = checkpoints[index];
        }
    }
    isMiniGameStateAdjusted = true;
    saveToJSON();
}

void MiniGamePersistency::setNewTimestampSinceLatMiniGameActivation() {
    // The offer code calls this on every update while the offer is open; without the guard the
    // start time would move along and the offer would never run out.
    if (isTimeStampSet) return;
    VexLogger::Info("timestamp has been set!");
    timestampSinceLastActivation = static_cast<double>(GameClock::utcNow().unixSeconds());
    isTimeStampSet = true;
    saveToJSON();
}

void MiniGamePersistency::setIndexOfMapIcon(int index) {
    // The closed offer sets -1 on every update, so this check spares a file write each time.
    if (index == indexOfMapIcon) return;
    indexOfMapIcon = index;
    saveToJSON();
}

int MiniGamePersistency::getQuestTaskProgress(TaskType type) const {
    const QuestCounter* entry = questCounterOf(type);
    return entry ? this->*entry->counter : 0;
}

int MiniGamePersistency::getQuestTaskQuestStep(TaskType type) const {
    const QuestCounter* entry = questCounterOf(type);
    return entry ? this->*entry->step : 0;
}

void MiniGamePersistency::setQuestTaskProgress(TaskType type, int amount) {
    if (const QuestCounter* entry = questCounterOf(type)) this->*entry->counter += amount;
}

void MiniGamePersistency::setQuestTaskQuestStep(TaskType type, int amount) {
    if (const QuestCounter* entry = questCounterOf(type)) this->*entry->step += amount;
}

} // namespace game
