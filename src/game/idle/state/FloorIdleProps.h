#pragma once

#include "engine/base/State.h"
#include "game/idle/state/IdlePropsBaseClass.h"
#include "game/idle/values/FloorRules.h"

namespace game {

/// The saved state of one floor. The floors of a business share their managers and the price of the next one.
class FloorIdleProps : public IdlePropsBaseClass {
public:
    explicit FloorIdleProps(std::string name = {}) : IdlePropsBaseClass(std::move(name)) {}

    /// These two belong to the business that was loaded last.
    static inline auto& IdleManagerList = engine::state<std::vector<ManagerObject>>();
    static inline IdleNumber& buyPrice = engine::state<IdleNumber>(firstManagerPrice);

    IdleNumber basketMoney;
    bool unlocked = false;

    IdleType idleType() const override { return IdleType::Floor; }
    std::vector<ManagerObject>& GetManagerList() override { return IdleManagerList; }

    void savedFields(auto& field) {
        IdlePropsBaseClass::savedFields(field);
        field("basketMoney", basketMoney);
        field("unlocked", unlocked);
    }
    void afterLoad() { keepLevelWithin(FloorRules::lastLevel); }

private:
    IdleNumber& hirePrice() override { return buyPrice; }
    double hirePriceGrowth() const override { return 2; }
    void HandleManagerIndexDeleted(int deletedIndex) override;
};

} // namespace game
