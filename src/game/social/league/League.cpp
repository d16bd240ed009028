/*
 * Turns a place into a step between leagues and gives a league its name text and emblem, and a
 * bought fight its price. Steps and text keys are computed from the order of LeagueName, so
 * reordering it changes both.
 */
#include "game/social/league/League.h"

#include "engine/base/EnumNames.h"
#include "game/foundation/text/ScriptTexts.h"

#include <algorithm>

namespace game {

namespace League {
namespace {

constexpr int firstDecliningPlace = 7;
constexpr int firstNameKey = 1287;
constexpr std::array fightPrices{25, 50, 100, 150, 200, 250, 300, 400};

} // namespace

std::optional<LeagueMove> moveFor(int place, LeagueName league) {
    if (place < rewardedPlaces) {
        if (league == LeagueName::Challenger) return std::nullopt;
        return LeagueMove::Rise;
    }
    if (place < firstDecliningPlace) return LeagueMove::Continue;
    if (league == LeagueName::Iron) return std::nullopt;
    return LeagueMove::Decline;
}

LeagueName after(LeagueMove move, LeagueName league) {
    if (move == LeagueMove::Continue) return league;
    // There is no bounds check: Rise from Challenger or Decline from Iron would leave the enum,
    // and moveFor yields neither.
    return static_cast<LeagueName>(static_cast<int>(league) + (move == LeagueMove::Rise ? 1 : -1));
}

int getBossMoneyCost(int fightsBought) {
    // The last price holds from the eighth fight on: 0 bought gives 25, 7 gives 400, and so does
    // 12.
    const int step = std::clamp(fightsBought, 0, static_cast<int>(fightPrices.size()) - 1);
    return fightPrices.at(static_cast<std::size_t>(step));
}

std::string getLeagueName(LeagueName league) {
    return localize(std::to_string(firstNameKey + static_cast<int>(league)));
}

std::string icon(LeagueName league) {
    return "social/leagues/" + std::string(engine::enumName(league));
}

} // namespace League

} // namespace game
