/*
 * Looks up who runs a unit, changes that assignment and handles the price and sale of managers.
 * Assignments are positions in lists, so a sale has to correct the indexes that point past the
 * gap. Super managers also record where they work, which is why assigning or releasing one saves
 * their own file as well.
 */
#include "game/idle/state/IdlePropsBaseClass.h"

#include "game/foundation/state/GameManager.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/idle/values/Bonuses.h"

namespace game {

ManagerObject* IdlePropsBaseClass::getManager() {
    ManagerObject* superManager = getSuperManager();
    return superManager ? superManager : getHiredManager();
}

ManagerObject* IdlePropsBaseClass::getHiredManager() {
    auto& managers = GetManagerList();
    // Covers `noManager` as well as an index past the end of the list.
    if (managerIndex < 0 || managerIndex >= std::ssize(managers)) return nullptr;
    return &managers[static_cast<std::size_t>(managerIndex)];
}

SuperManagerObject* IdlePropsBaseClass::getSuperManager() const {
    return SuperManagerController::findOwned(idleType(), superManagerIndex);
}

void IdlePropsBaseClass::assignManager(int index) {
    unassign();
    managerIndex = index;
}

void IdlePropsBaseClass::assignSuperManager(int index, std::string sceneId) {
    unassign();
    superManagerIndex = index;
    // The lookup goes through the index set just above, so that must come first and must name an
    // owned super manager.
    getSuperManager()->assignTo(std::move(sceneId));
    SuperManagerController::saveToJSON();
}

void IdlePropsBaseClass::unassign() {
    // The super manager is released before the indexes are cleared, since afterwards he could no
    // longer be found.
    if (SuperManagerObject* superManager = getSuperManager()) {
        superManager->release();
        SuperManagerController::saveToJSON();
    }
    managerIndex = noManager;
    superManagerIndex = noManager;
}

IdleNumber IdlePropsBaseClass::getManagerBuyPrice() {
    // The discount is a divisor: at 1.25 a price of 100 becomes 80. The stored price stays
    // undiscounted.
    return hirePrice() / bonuses::hireDiscount();
}

void IdlePropsBaseClass::setNextManagerBuyPrice() {
    // With the default growth of 5 the prices run 100, 500, 2500; floors double theirs instead.
    hirePrice() = hirePrice() * hirePriceGrowth();
}

void IdlePropsBaseClass::sellManager(int index, float factor) {
    auto& managers = GetManagerList();
    // Read before the erase, which destroys the entry. `at` throws on a bad index before anything
    // has changed.
    const double refund = managers.at(static_cast<std::size_t>(index)).priceOfManager * static_cast<double>(factor);
    managers.erase(managers.begin() + index);
    HandleManagerIndexDeleted(index);
    GameManager::addCashMoney(refund);
}

void IdlePropsBaseClass::OnManagerIndexDeleted(int deletedIndex) {
    // After entry 1 is removed, index 1 becomes `noManager`, 2 becomes 1, and 0 and `noManager`
    // stay.
    if (managerIndex == deletedIndex)
        managerIndex = noManager;
    else if (managerIndex > deletedIndex)
        --managerIndex;
}

void IdlePropsBaseClass::claimManagers() {
    for (ManagerObject& manager : GetManagerList())
        manager.belongsTo(idleType());
}

} // namespace game
