#pragma once

#include "game/foundation/state/Location.h"

#include <optional>

namespace game {

/// One rung of a city's exchange: so much of its cash for so many bullets.
struct BulletConversion {
    double cost = 0;
    double amount = 0;
};

/// Cash for bullets. Each city has a ladder of offers, which every purchase climbs by one rung.
class BulletExchange {
public:
    /// The rung on offer; it lives in the game save.
    static int& GetStageForLcoation(Location city);
    /// Nothing at the top of the ladder.
    static std::optional<BulletConversion> offerOf(Location city);
    static bool isAffordable(Location city);
    /// On to the next rung, which the fight-system file records.
    static void IncreaseCashToBulletStage(Location city);
    /// Buys the offer if the city's cash covers it, and saves.
    static bool buy(Location city);
    /// Whether to remind the player. It looks at New York, and at the first further city that is open.
    static bool isWorthAVisit();
};

} // namespace game
