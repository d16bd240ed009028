#pragma once

#include "game/idle/state/IdlePropsBaseClass.h"
#include "game/idle/values/BaseRules.h"

namespace game {

/// The saved state of the transport, with the money at each stop between the house and the base.
class BaseIdleProps : public IdlePropsBaseClass {
public:
    BaseIdleProps() : IdlePropsBaseClass("Base") {}

    IdleNumber _baseMoney;
    /// Where the lift unloads.
    IdleNumber _skyScraperEntranceMoney;
    IdleNumber buyPrice = firstManagerPrice;
    std::vector<ManagerObject> IdleManagerList;
    std::vector<IdleNumber> _getAwayCarMoneyList;
    std::vector<IdleNumber> _transportWorkerMoneyList;

    IdleType idleType() const override { return IdleType::Base; }
    std::vector<ManagerObject>& GetManagerList() override { return IdleManagerList; }

    /// The lists grow to hold the entry, so do not keep the reference.
    IdleNumber& getAwayCarMoney(std::size_t carNumber) { return entry(_getAwayCarMoneyList, carNumber); }
    IdleNumber& transportWorkerMoney(std::size_t workerNumber) {
        return entry(_transportWorkerMoneyList, workerNumber);
    }

    void savedFields(auto& field) {
        IdlePropsBaseClass::savedFields(field);
        field("_baseMoney", _baseMoney);
        field("_getAwayCarMoneyList", _getAwayCarMoneyList);
        field("_transportWorkerMoneyList", _transportWorkerMoneyList);
        field("_skyScraperEntranceMoney", _skyScraperEntranceMoney);
        field("buyPrice", buyPrice);
        field("IdleManagerList", IdleManagerList);
    }
    void afterLoad() {
        keepLevelWithin(BaseRules::lastLevel);
        claimManagers();
        // One car, and a porter for each that the base's last level has: a file may hold amounts that nobody carries.
        keepAtMost(_getAwayCarMoneyList, 1);
        keepAtMost(_transportWorkerMoneyList, BaseRules::mostWorkers);
    }

private:
    static void keepAtMost(std::vector<IdleNumber>& amounts, std::size_t most) {
        amounts.resize(std::min(amounts.size(), most));
    }
    static IdleNumber& entry(std::vector<IdleNumber>& amounts, std::size_t number) {
        if (number >= amounts.size()) amounts.resize(number + 1);
        return amounts[number];
    }

    IdleNumber& hirePrice() override { return buyPrice; }
};

} // namespace game
