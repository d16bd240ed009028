#pragma once

#include "engine/base/State.h"
#include "game/minigames/revolver/RevolverSpin.h"

#include <optional>

namespace game {

/// What a spin was bought with, so that a cash-out before the first shot gives back just that.
struct SpinPayment {
    enum class Kind { Resumed, BossMoney, Ticket };
    Kind kind = Kind::Resumed;
    int bossMoney = 0;

    static SpinPayment resumed() { return {}; }
    static SpinPayment withBossMoney(int amount) { return {Kind::BossMoney, amount}; }
    static SpinPayment withTicket() { return {Kind::Ticket, 0}; }
};

/// The revolver's rules: the spins the player has bought, the draw of each round, the death bullets that take the
/// place of what was won, and the end of a spin. Nothing here touches the screen.
class SpinController {
public:
    /// Bought and not yet finished; kept in the game save, so a spin cut off by a restart is played again.
    static inline int& availableSpins = engine::state(0);

    /// Does nothing unless a bought spin is there.
    static void startSpinning(SpinPayment payment = SpinPayment::resumed());
    /// Fires one chamber, by the shares of the cylinder. A death bullet ends the spin as lost.
    static SpinReward getRewardFromSpinning();
    /// The entry whose part of the numbers 0 to 1000 holds `drawn`. The first entry takes one number more than its
    /// share, so that the 1001 numbers are all covered.
    static const SpinReward* winnerOfDraw(const std::vector<SpinReward>& cylinder, int drawn);
    static void removeRewardFromRevolverCylinder(const SpinReward& reward);
    /// After a won round: a death bullet fills the empty chamber, and the other rewards climb.
    static void setSpinToNextState();
    /// Reports the spin, counts it off and saves the game.
    static void endSpinMode(bool endWithSuccess);
    /// Grants what the spin has won, or gives back its price if it has won nothing yet, and ends it.
    static void cashOut();

    static void addNewSpins(int amount) { availableSpins += amount; }
    static bool wasPreviousSpinFullyUsed() { return availableSpins == 0; }
    static bool newSpinAvailable() { return availableSpins > 0; }
    static int getSpinsAvailable() { return availableSpins; }
    static void setSpinAvailable(int amount) { availableSpins = amount; }

    static RevolverSpinSpinRewards getRewardTypeForBulletAtIndex(int chamber);
    static const SpinReward& getRewardForBulletAtIndex(int chamber);
    static bool rewardIsNotDeathBullet(const SpinReward& reward) { return !reward.isDeathBullet(); }
    static bool spinIsRunning() { return currentlyInSpinMode; }
    /// The last spin, also once it has ended.
    static const RevolverSpin& getActiveRevolverSpin();
    static int getIndexOfCurrentlyUsedBullet() { return previouslyUsedBulletIndex; }
    /// The round of the running spin, from 1; 1 when there is none.
    static int currentSpinState();

    static inline bool& currentlyInSpinMode = engine::state(false);
    /// The chamber of the last reward drawn.
    static inline int& previouslyUsedBulletIndex = engine::state(0);

private:
    static RevolverSpin& spin();

    static inline auto& currentlyActiveSpin = engine::state<std::optional<RevolverSpin>>();
    static inline auto& payment = engine::state<SpinPayment>();
};

} // namespace game
