#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// Bullets, the currency of the fights: the balance, and the store that production fills until the player collects
/// it. The state is class-wide and lives in the game save; the component, on "Scripts", runs the production.
class BulletManager : public engine::Component {
public:
    static inline double& bullets = engine::state(0.0);
    static inline double& totalBulletsEarned = engine::state(0.0);
    /// With how much a new "earn bullets" task starts.
    static inline double& bulletsEarnedForQuest = engine::state(0.0);

    /// Produced and not yet collected.
    static inline double& bulletsStored = engine::state(0.0);
    /// The whole minutes of production that the store holds.
    static inline int& savedMinutes = engine::state(0);
    static inline bool& bulletProductionStorageFull = engine::state(false);

    /// Counts towards the story's task, and writes the game save.
    static void AddBullets(double amount);
    static bool HasEnoughBulletsToRemove(double amount) { return amount <= bullets; }
    /// Neither checks nor saves.
    static void RemoveBullets(double amount) { bullets -= amount; }

    /// Bullets a minute, as shown and as paid for time away.
    static double getBulletProduction();
    /// What the ladder promises for that level.
    static double GetBulletProductionForLevel(int level);
    /// Brings the base rate in line with the ladder's level and the clan's bonus.
    static void setBulletProduction();
    /// Starts production in the open scene, unless it is running.
    static void enableProduction();

    /// How many minutes of production the store can hold.
    static float getMaxOfflineTimeInMinutes();
    /// From 0 to 1.
    static float storeFill();
    static void addBulletsToStoredBullets(double amount) { bulletsStored += amount; }
    /// Moves the store into the balance.
    static void addStoredBullets();
    /// The bullets that the minute now running has already stored, which no whole minute counts yet. The minute
    /// starts again.
    static double takeStartedMinute();

    /// For the developer tools.
    static void addTestBullets() { AddBullets(100); }

private:
    void start() override;
    engine::Routine produce();
    static void produceForOneSecond();

    /// Bullets a minute while the game runs. It has neither the first levels' minimum nor the packs' factor.
    static inline double& bulletProduction = engine::state(0.0);
    static inline int& secondsInNewMinute = engine::state(0);

    engine::RoutineHandle production;
    bool productionActive = false;
};

} // namespace game
