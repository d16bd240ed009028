#include "game/shop/Currency.h"

#include "engine/base/Numbers.h"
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
#include <utility>

namespace game {
namespace {

using enum Currency;

constexpr std::array lanes{std::pair{SkillRed, SkillColors::Red}, std::pair{SkillBlue, SkillColors::Blue},
                           std::pair{SkillOrange, SkillColors::Orange}, std::pair{SkillPurple, SkillColors::Purple},
                           std::pair{SkillTurquoise, SkillColors::Turquoise}};

SkillColors laneOf(Currency points) {
    return std::ranges::find(lanes, points, &std::pair<Currency, SkillColors>::first)->second;
}

} // namespace

bool canPay(Currency currency, double amount) {
    switch (currency) {
    case BossMoney: return GameManager::hasEnoughBossMoneyToRemove(amount);
    case Cash: return GameManager::hasEnoughCashMoneyToRemove(amount);
    case Bullets: return BulletManager::HasEnoughBulletsToRemove(amount);
    case HeistPoints: return HeistManager::totalHeistPoints >= amount;
    case SkillRed:
    case SkillBlue:
    case SkillOrange:
    case SkillPurple:
    case SkillTurquoise: return SkillTreeManager::getSkillpoints(laneOf(currency)) >= amount;
    }
    throw std::invalid_argument("an unknown currency");
}

std::string iconOf(Currency currency) {
    switch (currency) {
    case BossMoney: return "icons/bossMoney";
    case Cash: return CoinChanger::coinOf(GameManager::getCurrentLocation());
    case Bullets: return "icons/bullets";
    case HeistPoints: return "icons/heistPoints";
    case SkillRed:
    case SkillBlue:
    case SkillOrange:
    case SkillPurple:
    case SkillTurquoise: return fmt::format("icons/skill{}", engine::enumName(laneOf(currency)));
    }
    throw std::invalid_argument("an unknown currency");
}

std::string priceText(Currency currency, double amount) {
    switch (currency) {
    case BossMoney:
    case SkillRed:
    case SkillBlue:
    case SkillOrange:
    case SkillPurple:
    case SkillTurquoise: return std::to_string(engine::toInt(amount));
    case Cash:
    case Bullets:
    case HeistPoints: return shortAmount(amount);
    }
    throw std::invalid_argument("an unknown currency");
}

Currency skillPointsOf(SkillColors lane) {
    const auto* const found = std::ranges::find(lanes, lane, &std::pair<Currency, SkillColors>::second);
    if (found == lanes.end())
        throw std::invalid_argument(fmt::format("the lane {} has no points", engine::enumName(lane)));
    return found->first;
}

} // namespace game
