/*
 * Keeps the list of owned super managers in shared static state, reads it from its save file when
 * the component is created, and writes it back on changes and through the save hooks. Lookups go
 * by name, or by unit type and position among the managers of that type. Buying a level runs
 * through `addNewSuperManager` while the level is still 0, and through a plain increment
 * afterwards. Pointers returned here point into the list, so adding a manager can invalidate them.
 */
#include "game/idle/managers/SuperManagerController.h"

#include "engine/Engine.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/idle/IdleManager.h"

namespace game {

ENGINE_COMPONENT(SuperManagerController);

namespace {

constexpr std::string_view eventManagerName = "Tino Tuner";

// `saveToJSON` fills this by position, so the order of the members must match the order of its
// initialisers; the two integer lists could be swapped without a compile error.
struct SuperManagerSaveData {
    std::vector<SuperManagerObject> savedSuperManagerList;
    bool savedCompletedCigarEvent = false;
    std::vector<int> savedCollectedRewards;
    std::vector<int> savedCollectedPremiumRewards;

    SAVED_FIELDS(savedSuperManagerList, savedCompletedCigarEvent, savedCollectedRewards, savedCollectedPremiumRewards)
};

// Until `loadFromJSON` has run, the list in memory is not the player's, and a save from the hooks
// would overwrite the file with it.
bool& wasLoaded = engine::state(false);

void saveIfLoaded() {
    if (wasLoaded) SuperManagerController::saveToJSON();
}

const AddSaveHooks saveHooks({.saveBeforeSwitch = &saveIfLoaded, .saveBeforeUpload = &saveIfLoaded});

} // namespace

void SuperManagerController::saveToJSON() {
    const SuperManagerSaveData record{availableSuperManagerList, completedCigarEvent, collectedRewards,
                                      collectedPremiumRewards};
    SaveLoadManager::SaveToJSon(FileType::SuperManager, record);
}

void SuperManagerController::loadFromJSON() {
    // Set even when no record is found, so that a player without a file gets one at the next hook.
    wasLoaded = true;
    auto record = SaveLoadManager::LoadFromJSon<SuperManagerSaveData>(FileType::SuperManager);
    if (!record) return;

    availableSuperManagerList = std::move(record->savedSuperManagerList);
    completedCigarEvent = record->savedCompletedCigarEvent;
    collectedRewards = std::move(record->savedCollectedRewards);
    collectedPremiumRewards = std::move(record->savedCollectedPremiumRewards);
}

std::vector<SuperManagerObject> SuperManagerController::getAllSuperManagers() {
    std::vector<SuperManagerObject> all = SuperManagerObject::catalogue();
    for (SuperManagerObject& manager : all) {
        // The catalogue's order is kept, and an owned manager replaces his entry with his own
        // level and assignment.
        if (const SuperManagerObject* owned = findOwned(manager.managerName)) manager = *owned;
    }
    return all;
}

std::vector<SuperManagerObject*> SuperManagerController::getAvailableSuperManagerListForIdleType(IdleType type) {
    std::vector<SuperManagerObject*> ofType;
    for (SuperManagerObject& manager : availableSuperManagerList) {
        if (manager.idleType == type) ofType.push_back(&manager);
    }
    return ofType;
}

SuperManagerObject* SuperManagerController::findOwned(IdleType type, int index) {
    int position = 0;
    for (SuperManagerObject& manager : availableSuperManagerList) {
        // `position` advances only on managers of the right type, because `&&` stops early. Index
        // 1 for a floor thus gives the second floor manager, matching
        // `getAvailableSuperManagerListForIdleType`.
        if (manager.idleType == type && position++ == index) return &manager;
    }
    return nullptr;
}

SuperManagerObject* SuperManagerController::findOwned(std::string_view name) {
    const auto match = std::ranges::find(availableSuperManagerList, name, &SuperManagerObject::managerName);
    return match == availableSuperManagerList.end() ? nullptr : &*match;
}

bool SuperManagerController::superManagerAlreadyOwned(std::string_view name) {
    const SuperManagerObject* owned = findOwned(name);
    return owned && !owned->isEventManager;
}

double SuperManagerController::passiveFactorIn(std::string_view sceneId, ManagerObject::Effect effect) {
    for (const SuperManagerObject& manager : availableSuperManagerList) {
        if (manager.activeScene != sceneId) continue;
        for (const auto& passive : manager.getAvailablePassiveEffectForSuperManager()) {
            // The first match wins; the values of several managers in one business are not
            // multiplied.
            if (passive.effect == effect) return passive.value;
        }
    }
    return 1;
}

void SuperManagerController::addNewSuperManager(const SuperManagerObject& manager) {
    if (SuperManagerObject* owned = findOwned(manager.managerName)) {
        // A manager already in the list keeps his level; only his event status and his assignment
        // are cleared.
        owned->isEventManager = false;
        owned->release();
        GameManager::unassignSuperManagerInEventSceneforIdleType(owned->idleType);
    } else {
        availableSuperManagerList.push_back(manager);
    }
    if (const auto hub = IdleManager::current()) hub->reconcileSuperManagers();
    saveToJSON();
}

void SuperManagerController::addSuperManagerForEvent() {
    if (!isSuperManagerFromCurrentEventAlreadyUnlocked())
        availableSuperManagerList.push_back(SuperManagerObject::named(eventManagerName));
}

bool SuperManagerController::isSuperManagerFromCurrentEventAlreadyUnlocked() {
    return findOwned(eventManagerName) != nullptr;
}

bool SuperManagerController::buyLevel(std::string_view name) {
    const SuperManagerObject* owned = findOwned(name);
    // A copy, because `addNewSuperManager` may move the list's elements. An unowned name comes
    // from the catalogue at level 0, and an unknown one throws.
    const SuperManagerObject before = owned ? *owned : SuperManagerObject::named(name);
    const int cost = before.getDiamondsNeededForNextLevel();
    // The level has to be tested as well: at the highest level the cost is 0, which would not stop
    // the purchase.
    if (before.level >= SuperManagerObject::maxLevel || !GameManager::hasEnoughDiamonds(cost)) return false;

    // His level and the diamonds that paid for it lie in two files.
    const SaveBatch batch;
    GameManager::removeDiamonds(cost);
    if (!before.isSuperManagerUnlocked()) addNewSuperManager(before);
    // Looked up afresh, since `owned` may be null or outdated by now. It is found in either case:
    // he was in the list before or has just been added.
    ++findOwned(name)->level;
    saveToJSON();
    SaveLoadManager::saveGameAndScene();
    return true;
}

} // namespace game
