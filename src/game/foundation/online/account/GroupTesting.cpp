/*
 * Sorts a player into one of four groups by the remainder of the first number in the user id.
 */
#include "game/foundation/online/account/GroupTesting.h"

#include "engine/base/Regex.h"
#include "game/foundation/online/account/UserController.h"

namespace game {

bool GroupTesting::isInGroup(int group) {
    constexpr int groupCount = 4;
    static const engine::Regex firstNumber(R"(\d+)");
    const auto digits = firstNumber.find(UserController::GetUserId());
    // Id "u10x7" gives 10, and 10 % 4 is 2, so group C. Digits that do not parse count as 0, group
    // A.
    return !digits || engine::parseInt64(digits->front()).value_or(0) % groupCount == group;
}

} // namespace game
