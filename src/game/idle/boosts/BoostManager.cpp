/*
 * Holds the stock of power-ups and the queue of started ones, and carries both lists into and out
 * of the save. Starting a power-up moves one piece from its stack to the queue. The loop then
 * removes what has ended and starts the next of each factor that has none running. Panels learn of
 * both through the boostsChanged message.
 */
#include "game/idle/boosts/BoostManager.h"

#include "engine/base/State.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/util/Messenger.h"
#include "platform/desktop/Device.h"

#include <algorithm>

namespace game {

namespace {

void writePowerUps(GameSaveData& save) {
    save.savedAvailableBoostsList = BoostManager::getInstance().availableBoostsList;
    save.savedRunnableeBoostsList = BoostManager::getInstance().runnableBoostsList;
}

void readPowerUps(const GameSaveData& save) {
    BoostManager::getInstance().availableBoostsList = save.savedAvailableBoostsList;
    BoostManager::getInstance().runnableBoostsList = save.savedRunnableeBoostsList;
}

// Registers the two functions during static initialisation, so no other code has to call them by
// name.
const AddSaveHooks saveHooks({.writeGameSave = &writePowerUps, .readGameSave = &readPowerUps});

} // namespace

BoostManager& BoostManager::getInstance() {
    static auto& instance = engine::state<BoostManager>();
    return instance;
}

// A known name just raises the amount; the stack keeps the factor and duration it was created
// with.
void BoostManager::addBoostToList(const BoostInfo& boost) {
    const auto stack = std::ranges::find(availableBoostsList, boost.name, &BoostInfo::name);
    if (stack != availableBoostsList.end())
        stack->amount += boost.amount;
    else
        availableBoostsList.push_back(boost);
    report("gainPowerUp");
}

void BoostManager::startBoostInList(std::string_view name) {
    const auto stack = std::ranges::find(availableBoostsList, name, &BoostInfo::name);
    if (stack != availableBoostsList.end()) {
        // The queue entry is built before the erase, which would leave the iterator invalid. A
        // stack that is already at 0 is removed without queueing anything.
        if (stack->amount >= 1)
            runnableBoostsList.emplace_back(stack->name, 1, stack->factor, stack->durationInSeconds);
        if (--stack->amount < 1) availableBoostsList.erase(stack);
    }
    report("usePowerUp");
}

void BoostManager::BoostRunLoop() {
    // Ended ones must go first: isRunning looks at the start tick alone, so an expired boost left
    // in the list would block the next of its factor for another turn.
    const auto ended = static_cast<int>(std::erase_if(runnableBoostsList, std::mem_fn(&BoostInfo::timeEnded)));

    bool startedAny = false;
    for (BoostInfo& boost : runnableBoostsList) {
        // Checked anew for each entry, so of two waiting boosts with the same factor the earlier
        // one starts and the later one keeps waiting.
        if (isRunning(boost.factor)) continue;
        boost.startBoostInList();
        startedAny = true;
    }
    if (ended > 0 || startedAny) Messenger::boostsChanged(ended);
}

// Factors add up, so x2 and x5 give 7 and not 10. With none running the result is 1, because
// callers multiply by it.
int BoostManager::getBoostsFactor() const {
    int sum = 0;
    for (const BoostInfo& boost : runnableBoostsList) {
        if (boost.isRunning() && !boost.timeEnded()) sum += boost.factor;
    }
    return sum == 0 ? 1 : sum;
}

std::vector<int> BoostManager::startedFactors() const {
    std::vector<int> factors;
    for (const BoostInfo& boost : runnableBoostsList) {
        if (std::ranges::count(factors, boost.factor) == 0) factors.push_back(boost.factor);
    }
    return factors;
}

// Boosts of one factor run one after another, so their times add up: 600 seconds left plus a
// waiting one of 1800 give 2400.
float BoostManager::secondsLeftOf(int factor) const {
    float seconds = 0;
    for (const BoostInfo& boost : runnableBoostsList) {
        if (boost.factor != factor) continue;
        seconds += boost.isRunning() ? boost.getRemainingBoostTimeInSeconds(false) : boost.durationInSeconds;
    }
    return seconds;
}

bool BoostManager::isRunning(int factor) const {
    return std::ranges::any_of(
        runnableBoostsList, [factor](const BoostInfo& boost) { return boost.factor == factor && boost.isRunning(); });
}

void BoostManager::report(std::string eventName) const {
    // Counts stacks, not pieces, after the change that is being reported.
    const auto kinds = static_cast<int>(availableBoostsList.size());
    EventTrackingBase::TrackAnalyticsEvent(
        {std::move(eventName), {{"totalAmount", kinds}, {"appVersion", platform::Device::appVersion}}});
}

} // namespace game
