#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/idle/managers/SuperManagerObject.h"

namespace game {

/// The super managers that the player owns, and their save file. The component on a scene's "Scripts" reads that file.
/// Pointers to an owned one last until the list changes or the next scene loads; keep his name instead.
class SuperManagerController : public engine::Component {
public:
    /// In the order in which they were gained.
    static inline auto& availableSuperManagerList = engine::state<std::vector<SuperManagerObject>>();
    static inline bool& completedCigarEvent = engine::state(false);
    /// The season pass keeps the positions of its collected rewards in this file.
    static inline auto& collectedRewards = engine::state<std::vector<int>>();
    static inline auto& collectedPremiumRewards = engine::state<std::vector<int>>();

    static void saveToJSON();
    static void loadFromJSON();

    /// All six: the owned one where there is one, else the catalogue's.
    static std::vector<SuperManagerObject> getAllSuperManagers();
    /// A unit's `superManagerIndex` is a position in this list.
    static std::vector<SuperManagerObject*> getAvailableSuperManagerListForIdleType(IdleType type);
    /// Each gives null when there is none.
    static SuperManagerObject* findOwned(IdleType type, int index);
    static SuperManagerObject* findOwned(std::string_view name);
    /// Owned for good, and not only for an event.
    static bool superManagerAlreadyOwned(std::string_view name);
    /// The value of a passive effect that a super manager working in that business has; else 1.
    static double passiveFactorIn(std::string_view sceneId, ManagerObject::Effect effect);

    /// Grants him, as in `addNewSuperManager(SuperManagerObject::named("Tino Tuner"))`, and saves. One who is owned
    /// already becomes a regular super manager, free to be assigned.
    static void addNewSuperManager(const SuperManagerObject& manager);
    /// Lends the event's super manager, without saving.
    static void addSuperManagerForEvent();
    static bool isSuperManagerFromCurrentEventAlreadyUnlocked();
    /// Pays the diamonds for his next level, the first of which unlocks him. False if they do not suffice.
    static bool buyLevel(std::string_view name);

private:
    void onCreate() override { loadFromJSON(); }
};

} // namespace game
