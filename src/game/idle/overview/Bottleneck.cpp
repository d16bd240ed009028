/*
 * Sorts the three rates and names the slowest part when it stands alone at the bottom.
 */
#include "game/idle/overview/Bottleneck.h"

#include <algorithm>
#include <array>

namespace game {

std::optional<Bottleneck> Bottleneck::find(double base, double elevator, double floors, bool deliverMode) {
    std::array rates{base, elevator, floors};
    std::ranges::sort(rates);
    const auto [lowest, middle, highest] = rates;
    // Tested first, so rates of 1, 10 and 10 yield a result without a unit type.
    if (middle == highest) return Bottleneck{std::nullopt, false, deliverMode ? "1040" : "1035"};
    if (lowest == middle) return std::nullopt;

    // Measured against the middle rate: 1 to 10 is severe, 3 to 10 is not.
    const bool isSevere = lowest / middle < 0.2;
    const bool warnsHard = isSevere && !deliverMode;
    if (lowest == elevator) return Bottleneck{IdleType::Elevator, isSevere, "1036"};
    if (lowest == base) return Bottleneck{IdleType::Base, isSevere, warnsHard ? "1037" : "1040"};
    return Bottleneck{IdleType::Floor, isSevere, warnsHard ? "1035" : "1041"};
}

} // namespace game
