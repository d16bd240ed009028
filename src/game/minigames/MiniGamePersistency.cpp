#include "game/minigames/MiniGamePersistency.h"

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"

namespace game {
namespace {

auto& store = engine::state<std::optional<MiniGamePersistency>>();

void saveIfUsed() {
    if (store) store->saveToJSON();
}

// The file is written back only once it was read, so that a save never puts zeros over the player's counters.
const AddSaveHooks saveHooks({.saveBeforeSwitch = &saveIfUsed, .saveBeforeUpload = &saveIfUsed});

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

template <class Stats>
auto counterOf(Stats& stats, TaskType type) -> decltype(&stats.killedEnemies) {
    switch (type) {
    case TaskType::KillEnemies: return &stats.killedEnemies;
    case TaskType::FulfillStages: return &stats.FulFilledStages;
    case TaskType::HealthPack: return &stats.HealthPacks;
    case TaskType::TimePack: return &stats.TimePacks;
    case TaskType::Revive: return &stats.Revives;
    case TaskType::ExtraSeconds: return &stats.ExtraSeconds;
    case TaskType::SpecialEffect: return &stats.SpecialEffects;
    default: return nullptr;
    }
}

template <class Stats>
auto questStepOf(Stats& stats, TaskType type) -> decltype(&stats.killedEnemies) {
    switch (type) {
    case TaskType::KillEnemies: return &stats.killedEnemiesQuestStep;
    case TaskType::FulfillStages: return &stats.FulFilledStagesQuestStep;
    case TaskType::HealthPack: return &stats.HealthPackQuestStep;
    case TaskType::TimePack: return &stats.TimePackQuestStep;
    case TaskType::Revive: return &stats.ReviveQuestStep;
    case TaskType::ExtraSeconds: return &stats.ExtraSecondsQuestStep;
    case TaskType::SpecialEffect: return &stats.SpecialEffectQuestStep;
    default: return nullptr;
    }
}

} // namespace

MiniGamePersistency& MiniGamePersistency::GetInstance() {
    if (!store) {
        store.emplace();
        store->loadFromJSON();
    }
    return *store;
}

void MiniGamePersistency::loadFromJSON() {
    const auto saved = SaveLoadManager::LoadFromJSon<SavedMiniGameStats>(FileType::MiniGame);
    if (saved) static_cast<SavedMiniGameStats&>(*this) = *saved;
}

void MiniGamePersistency::saveToJSON() const {
    SaveLoadManager::SaveToJSon(FileType::MiniGame, static_cast<const SavedMiniGameStats&>(*this));
}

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
            if (rate >= previous && rate < checkpoints[index]) *state = static_cast<int>(index);
            previous = checkpoints[index];
        }
    }
    isMiniGameStateAdjusted = true;
    saveToJSON();
}

void MiniGamePersistency::setNewTimestampSinceLatMiniGameActivation() {
    if (isTimeStampSet) return;
    VexLogger::Info("timestamp has been set!");
    timestampSinceLastActivation = static_cast<double>(engine::DateTime::utcNow().unixSeconds());
    isTimeStampSet = true;
    saveToJSON();
}

void MiniGamePersistency::setIndexOfMapIcon(int index) {
    if (index == indexOfMapIcon) return;
    indexOfMapIcon = index;
    saveToJSON();
}

int MiniGamePersistency::getQuestTaskProgress(TaskType type) const {
    const int* counter = counterOf(*this, type);
    return counter ? *counter : 0;
}

int MiniGamePersistency::getQuestTaskQuestStep(TaskType type) const {
    const int* step = questStepOf(*this, type);
    return step ? *step : 0;
}

void MiniGamePersistency::setQuestTaskProgress(TaskType type, int amount) {
    if (int* counter = counterOf(*this, type)) *counter += amount;
}

void MiniGamePersistency::setQuestTaskQuestStep(TaskType type, int amount) {
    if (int* step = questStepOf(*this, type)) *step += amount;
}

} // namespace game
