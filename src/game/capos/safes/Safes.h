#pragma once

#include "game/capos/collection/Capo.h"
#include "game/capos/safes/SafeRarityTypes.h"

/// Paying for safes and opening them. Each opening charges, grants and saves before it returns.
namespace game::Safes {

int owned(SafeRarityTypes kind);
/// A rare or a legendary safe is waiting.
bool anyToOpen();
/// In bullets for the bullet safe, else in boss money.
double getPriceForSafe(SafeRarityTypes kind);
/// Grows with every bullet safe bought.
double getBulletSafeCost();
/// Safes to open until a legendary capo is certain; empty for the kinds with no guarantee.
std::optional<int> leftUntilGuarantee(SafeRarityTypes kind);

/// Any kind but the free safe, from the stock or else for its price. Empty when the player cannot pay.
std::optional<CapoGrant> buy(SafeRarityTypes kind, Capo::CapoClass capoClass = Capo::CapoClass::Fighter);

/// The single openings, each already paid for unless it says otherwise. Those that take boss money charge `amount`
/// when `boughtWithBossMoney`, and are empty when the player lacks it.
CapoGrant OpenNormalSafe();
std::optional<CapoGrant> OpenGoldenSafe(bool boughtWithBossMoney, int amount);
std::optional<CapoGrant> OpenMysteriousSafe(bool boughtWithBossMoney, int amount);
CapoGrant OpenBulletSafe();
std::optional<CapoGrant> OpenClassSafe(Capo::CapoClass capoClass);
/// The whole stock of that kind.
std::vector<CapoGrant> openAll(SafeRarityTypes kind);

/// Below zero once the free safe is ready.
double freeSafeWaitSeconds();
inline bool isFreeSafeReady() {
    return freeSafeWaitSeconds() < 0;
}
/// Starts the next day's wait.
CapoGrant openFreeSafe();
/// The daily count of free safes begins anew with each UTC day.
void resetFreeSafeDate();

} // namespace game::Safes
