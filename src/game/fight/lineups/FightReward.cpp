/*
 * Maps a fight reward's kind to the picture shown for it; the amount plays no part.
 */
#include "game/fight/lineups/FightReward.h"

#include "game/capos/cards/CapoLooks.h"

namespace game {

engine::Sprite FightReward::sprite() const {
    using enum FightRewards;
    // Without a default label, compilers can warn when a new kind has no case. The return after
    // the switch covers values outside the enumeration.
    switch (fightRewards) {
    case Cash: return "icons/cash";
    case Bullets: return "items/bullets2";
    case NormalSafe: return CapoLooks::safePicture(SafeRarityTypes::NormalSafe);
    case GoldenSafe: return CapoLooks::safePicture(SafeRarityTypes::RareSafe);
    case MysteriousSafe: return CapoLooks::safePicture(SafeRarityTypes::LegendarySafe);
    case HeistPoints: return "icons/heistPoints";
    case EventPoints: return "icons/eventPoints";
    case SeasonPoints: return "icons/seasonPoints";
    case OfflineProduction: return "items/voucherBullets";
    }
    return "icons/cash";
}

} // namespace game
