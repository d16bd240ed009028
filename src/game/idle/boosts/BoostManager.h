#pragma once

#include "game/idle/boosts/BoostInfo.h"

#include <vector>

namespace game {

/// The player's power-ups. Those of different factors run together and add up; those of one factor take turns.
class BoostManager {
public:
    static BoostManager& getInstance();

    /// Not started yet; one entry for each name.
    std::vector<BoostInfo> availableBoostsList;
    /// Running or waiting for their turn, in the order in which they were started.
    std::vector<BoostInfo> runnableBoostsList;

    /// Gives the player a power-up. It does not save.
    void addBoostToList(const BoostInfo& boost);
    /// Queues one power-up of that name, which the next turn of the loop starts.
    void startBoostInList(std::string_view name);
    /// Turned once a second by the open business.
    void BoostRunLoop();

    /// The sum of the running factors, or 1.
    int getBoostsFactor() const;
    bool isAnyBoostRuning() const { return !runnableBoostsList.empty(); }
    /// Each factor that runs or waits, once.
    std::vector<int> startedFactors() const;
    /// Until the last power-up of that factor has ended.
    float secondsLeftOf(int factor) const;

private:
    bool isRunning(int factor) const;
    void report(std::string eventName) const;
};

} // namespace game
