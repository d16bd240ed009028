#pragma once

#include "game/idle/managers/ManagerObject.h"

#include <algorithm>
#include <vector>

namespace game {

class SuperManagerObject;

/// What a production unit keeps between visits: its level, who runs it and the money on its way.
class IdlePropsBaseClass {
public:
    static constexpr int noManager = -1;
    static constexpr double firstManagerPrice = 100;

    virtual ~IdlePropsBaseClass() = default;

    /// Counts from 0; the player sees one more.
    int idleLevel = 0;
    std::string idleName;
    /// A position in `GetManagerList()`.
    int managerIndex = noManager;
    /// A position among the owned super managers of the unit's type.
    int superManagerIndex = noManager;
    ManagerObject::ManagerType managerType = ManagerObject::ManagerType::Manager;

    virtual IdleType idleType() const = 0;
    virtual std::vector<ManagerObject>& GetManagerList() = 0;

    /// A staffed unit works without being tapped.
    bool isStaffed() const { return managerIndex != noManager || superManagerIndex != noManager; }
    /// Whoever runs the unit, or null: a super manager goes before a hired one. Do not keep these pointers.
    ManagerObject* getManager();
    ManagerObject* getHiredManager();
    SuperManagerObject* getSuperManager() const;

    /// Each of these three first sends away whoever runs the unit.
    void assignManager(int index);
    void assignSuperManager(int index, std::string sceneId);
    void unassign();

    IdleNumber getManagerBuyPrice();
    void setNextManagerBuyPrice();
    /// Pays back that share of what the manager cost.
    void sellManager(int index, float factor);
    /// Keeps `managerIndex` on its manager after another has left the list.
    void OnManagerIndexDeleted(int deletedIndex);

    SAVED_FIELDS(idleLevel, idleName, managerIndex, superManagerIndex, managerType)

protected:
    explicit IdlePropsBaseClass(std::string name) : idleName(std::move(name)) {}

    /// The saved lists do not say whose managers they hold.
    void claimManagers();
    /// A file may hold a level past the unit's table, where each further level would cost memory and mean nothing.
    void keepLevelWithin(int lastLevel) { idleLevel = std::clamp(idleLevel, 0, lastLevel); }

private:
    /// The price of the next hire before skills.
    virtual IdleNumber& hirePrice() = 0;
    virtual double hirePriceGrowth() const { return 5; }
    virtual void HandleManagerIndexDeleted(int deletedIndex) { OnManagerIndexDeleted(deletedIndex); }
};

} // namespace game
