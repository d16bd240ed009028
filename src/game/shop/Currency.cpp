/*
 * Answers for a currency whether a price can be paid, which icon stands beside it and how the
 * amount is written. Each of these first asks `walletOf` for the kind of wallet and switches on
 * that, so the five skill currencies share one branch and the seven kinds of cash another. Inside
 * those branches `laneOf` and `cityOf` find the exact purse in two constant tables. `cashOf` and
 * `skillPointsOf` read the same tables the other way round. Nothing here takes money; balances are
 * only read.
 */
#include "game/shop/Currency.h"

#include "engine/base/Numbers.h"
#include "game/clans/model/VezazController.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/CoinChanger.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/progression/skills/SkillTreeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace game {
namespace {

using enum Currency;

// Read in both directions: `laneOf` searches by currency, `skillPointsOf` by lane. Each value must
// therefore stand only once on its side, as the search stops at the first match.
constexpr std::array lanes{std::pair{SkillRed, SkillColors::Red}, std::pair{SkillBlue, SkillColors::Blue},
                           std::pair{SkillOrange, SkillColors::Orange}, std::pair{SkillPurple, SkillColors::Purple},
                           std::pair{SkillTurquoise, SkillColors::Turquoise}};

// As the screen check has it: a number of a million or more stands in the short form.
constexpr double countedInFullBelow = 1e6;

// Plain `Cash` is left out because its city changes with the active business; `cityOf` handles it
// before it searches here. For the same reason `cashOf` answers with a city's own currency, such
// as `CashNewYork` for `Location1`, even while that city is the active one.
constexpr std::array cashes{
    std::pair{CashNewYork, Location::Location1},   std::pair{CashChicago, Location::Location2},
    std::pair{CashHollywood, Location::Location3}, std::pair{CashLasVegas, Location::Location4},
    std::pair{CashMiami, Location::Location5},     std::pair{CashEvent, Location::EventLocation}};

// Takes only the five skill currencies: the result of the search is dereferenced without a check.
// The callers keep to this by asking only under `Wallet::SkillPoints`, so a new skill currency
// needs its row in `lanes` as well as its case in `walletOf`.
SkillColors laneOf(Currency points) {
    return std::ranges::find(lanes, points, &std::pair<Currency, SkillColors>::first)->second;
}

// Takes only currencies that `walletOf` counts as `CityCash`, since the search result is not
// checked here either.
Location cityOf(Currency cash) {
    if (cash == Cash) return GameManager::getCurrentLocation();
    return std::ranges::find(cashes, cash, &std::pair<Currency, Location>::first)->second;
}

/// The currency that a table pairs with a city or a lane. A key that it pairs with none is an error, which says that
/// the key has no such purse.
template <class Key, std::size_t size>
Currency currencyPairedWith(const std::array<std::pair<Currency, Key>, size>& table, Key key, std::string_view purse) {
    // `std::ranges::find` on a `std::array` gives a plain pointer or an iterator, depending on the
    // library; here it is held as a pointer.
    const auto* const found = std::ranges::find(table, key, &std::pair<Currency, Key>::second);
    if (found == table.end()) throw std::invalid_argument(fmt::format("{} has no {}", engine::enumName(key), purse));
    return found->first;
}

/// Where a price is paid from: the cities' cash is one wallet of many purses, as the lanes' points are.
enum class Wallet { BossMoney, Diamonds, CityCash, Bullets, HeistPoints, ClanCoins, SkillPoints };

Wallet walletOf(Currency currency) {
    switch (currency) {
    case BossMoney: return Wallet::BossMoney;
    case Diamonds: return Wallet::Diamonds;
    case Cash:
    case CashNewYork:
    case CashChicago:
    case CashHollywood:
    case CashLasVegas:
    case CashMiami:
    case CashEvent: return Wallet::CityCash;
    case Bullets: return Wallet::Bullets;
    case HeistPoints: return Wallet::HeistPoints;
    case ClanCoins: return Wallet::ClanCoins;
    case SkillRed:
    case SkillBlue:
    case SkillOrange:
    case SkillPurple:
    case SkillTurquoise: return Wallet::SkillPoints;
    }
    // The cases above cover each enumerator, so only a value cast from some other number gets
    // here. Without a `default`, a compiler can warn when a new currency has no case.
    throw std::invalid_argument("an unknown currency");
}

} // namespace

// Holding exactly the price is enough for the balances that are compared here; the other wallets
// leave the decision to their managers.
bool canPay(Currency currency, double amount) {
    switch (walletOf(currency)) {
    case Wallet::BossMoney: return GameManager::hasEnoughBossMoneyToRemove(amount);
    case Wallet::Diamonds: return GameManager::getDiamonds() >= amount;
    case Wallet::CityCash: return GameManager::hasEnoughCashMoneyInLocationToRemove(amount, cityOf(currency));
    case Wallet::Bullets: return BulletManager::HasEnoughBulletsToRemove(amount);
    case Wallet::HeistPoints: return HeistManager::totalHeistPoints >= amount;
    case Wallet::ClanCoins: {
        const std::optional<VezazFamily>& family = VezazController::getVezazFamily();
        // Without a family the answer is false even for an amount of 0, and the test comes first
        // so that an empty optional is not read.
        return family && family->valuePoints >= amount;
    }
    case Wallet::SkillPoints: return SkillTreeManager::getSkillpoints(laneOf(currency)) >= amount;
    }
    throw std::invalid_argument("an unknown wallet");
}

std::string iconOf(Currency currency) {
    switch (walletOf(currency)) {
    case Wallet::BossMoney: return "icons/bossMoney";
    case Wallet::Diamonds: return "icons/diamond";
    case Wallet::CityCash: return CoinChanger::coinOf(cityOf(currency));
    case Wallet::Bullets: return "icons/bullets";
    case Wallet::HeistPoints: return "icons/heistPoints";
    case Wallet::ClanCoins: return "icons/clanCoin";
    // The name of the lane's enumerator becomes part of the path, so renaming a lane also changes
    // the icon that is asked for.
    case Wallet::SkillPoints: return fmt::format("icons/skill{}", engine::enumName(laneOf(currency)));
    }
    throw std::invalid_argument("an unknown wallet");
}

std::string priceText(Currency currency, double amount) {
    switch (walletOf(currency)) {
    case Wallet::BossMoney:
    case Wallet::Diamonds:
    case Wallet::SkillPoints:
        // 999,999 is written out as a whole number, while 1,000,000 already goes to `shortAmount`.
        // The limit also keeps the rounded value well within an `int`.
        return amount < countedInFullBelow ? std::to_string(engine::roundToInt(amount)) : shortAmount(amount);
    case Wallet::CityCash:
    case Wallet::Bullets:
    case Wallet::HeistPoints:
    case Wallet::ClanCoins: return shortAmount(amount);
    }
    throw std::invalid_argument("an unknown wallet");
}

Currency cashOf(Location city) {
    return currencyPairedWith(cashes, city, "cash");
}

Currency skillPointsOf(SkillColors lane) {
    return currencyPairedWith(lanes, lane, "skill points");
}

} // namespace game
