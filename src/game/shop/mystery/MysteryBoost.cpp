/*
 * Draws a set of rewards in which each rarity comes up once, grants them and shows them. A table
 * holds the possible goods, and a shuffled list of column numbers gives each row its rarity.
 * Opening a draw runs the whole path, with the save placed before the panel so that showing the
 * rewards does not decide whether they are kept.
 */
#include "game/shop/mystery/MysteryBoost.h"

#include "engine/base/Random.h"
#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/mystery/MysteryBoostCongratulationsPanelController.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

/// A row for each reward of a draw, a column for each rarity.
using RewardTable = std::vector<std::vector<Goods>>;

// The table must be square, three by three for a normal draw and four by four for the others,
// because deal takes the number of columns from the number of rows. The columns follow the order
// of Rarity.
RewardTable rewardsOf(MysteryBoost::Kind kind) {
    using enum Goods::Kind;
    const auto powerUp = [](std::string_view name, int factor, std::chrono::minutes duration) {
        return Goods::powerUp(name, factor, duration);
    };
    constexpr auto cash = &Goods::instantCash;

    if (kind == game::MysteryBoost::Kind::Normal) {
        return {
            {{CommonChest}, {RareChest}, {EpicChest}},
            {powerUp("10x15m", 10, 15min), powerUp("20x10m", 20, 10min), powerUp("100x5m", 100, 5min)},
            {cash("4h Instant Cash", 4h), cash("1d Instant Cash", days(1)), cash("3d Instant Cash", days(3))},
        };
    }
    // The two super kinds differ only in this first cell of the safes.
    const int rareSafes = kind == game::MysteryBoost::Kind::SuperGift ? 2 : 1;
    return {
        {{CommonChest, 2}, {RareChest, 2}, {EpicChest, 2}, {LegendaryChest, 2}},
        {powerUp("20x15m", 20, 15min), powerUp("50x10m", 50, 10min), powerUp("500x5m", 500, 5min),
         powerUp("2000x5m", 2000, 5min)},
        {cash("1d Instant Cash", days(1)), cash("3d Instant Cash", days(3)), cash("7d Instant Cash", days(7)),
         cash("10d Instant Cash", days(10))},
        {{RareSafe, rareSafes}, {LegendarySafe, 1}, {LegendarySafe, 3}, {LegendarySafe, 5}},
    };
}

engine::Ref<engine::Object> screenInFront() {
    // The order is the priority: the first screen found becomes the parent, and with none the
    // result is null.
    for (const auto* name : {"ShopPanel", "Game_UI", "FightMenuPanel(Clone)"}) {
        if (const auto screen = engine::findObject(name)) return screen;
    }
    return nullptr;
}

} // namespace

std::vector<MysteryBoost> MysteryBoost::deal(Kind kind) {
    const RewardTable table = rewardsOf(kind);
    std::vector<std::size_t> rarities(table.size());
    std::iota(rarities.begin(), rarities.end(), 0);
    // Shuffled to 2, 0, 1, a normal draw holds an epic chest, the common 10x15m power-up and the
    // rare one-day cash.
    engine::random().shuffle(rarities);

    std::vector<MysteryBoost> rewards;
    for (std::size_t slot = 0; slot < table.size(); ++slot)
        rewards.push_back({static_cast<Rarity>(rarities[slot]), table[slot][rarities[slot]]});
    return rewards;
}

void MysteryBoost::open(Kind kind) {
    const std::vector<MysteryBoost> rewards = deal(kind);
    for (const MysteryBoost& reward : rewards)
        reward.goods.grant();
    ShopItemsManager::saveWithGame();

    const engine::Object& panel = engine::instantiate("MysteryBoostCongratulation", screenInFront());
    panel.get<MysteryBoostCongratulationsPanelController>().setCongratulationPanelInfos(rewards, kind != Kind::Normal);
}

} // namespace game
