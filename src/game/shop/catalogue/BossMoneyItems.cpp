/*
 * Holds the price list for boss money, keyed by the reason of payment. bossMoneyItem hands out
 * entries of a constant table, so its references stay valid while the program runs, and an item
 * falls back on its goods for a name or picture it lacks.
 */
#include "game/shop/catalogue/BossMoneyItems.h"

#include "game/foundation/text/ScriptTexts.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using Kind = Goods::Kind;
using enum BossMoneyPurchase;

// Each entry is price, goods, name key and own picture. Diamonds1000 leaves the key empty to reach
// the picture, so its name still comes from the goods; chests give only a kind and so have an
// amount of 1.
const std::map<BossMoneyPurchase, BossMoneyItem> items{
    {PowerUp1h2x, {70, Goods::powerUp("1h2x", 2, 1h), "double_income_one_hour_text"}},
    {PowerUp12h2x, {400, Goods::powerUp("12h2x", 2, 12h), "double_income_twelve_hours_text"}},
    {PowerUp7d5x, {2700, Goods::powerUp("7d5x", 5, days(7)), "five_times_income_seven_days_text"}},
    {PowerUp1h10x, {300, Goods::powerUp("1h10x", 10, 1h), "ten_times_income_one_hour_text"}},
    {PowerUp12h10x, {1800, Goods::powerUp("12h10x", 10, 12h), "ten_times_income_twelve_hours_text"}},
    {PowerUp1h50x, {3000, Goods::powerUp("1h50x", 50, 1h), "fifty_times_income_one_hour_text"}},
    {InstantCash12h, {500, Goods::instantCash("12h Instant Cash", 12h)}},
    {InstantCash3d, {2000, Goods::instantCash("3d Instant Cash", days(3))}},
    {InstantCash7d, {3500, Goods::instantCash("7d Instant Cash", days(7))}},
    {CommonChest, {150, {Kind::CommonChest}}},
    {RareChest, {300, {Kind::RareChest}}},
    {EpicChest, {1000, {Kind::EpicChest}}},
    {LegendaryChest, {2000, {Kind::LegendaryChest}}},
    {Diamonds1000, {340, {Kind::Diamonds, 1000}, "", "items/diamonds1"}},
    {Diamonds2500, {800, {Kind::Diamonds, 2500}}},
    {Diamonds5000, {1500, {Kind::Diamonds, 5000}, "", "items/diamonds3"}},
    {MysteryBoost, {1000, {Kind::MysteryBoost}}},
    {SuperMysteryBoost, {3000, {Kind::SuperMysteryBoost}}},
};

} // namespace

std::string BossMoneyItem::name() const {
    return nameKey.empty() ? goods.description() : localize(nameKey);
}

const BossMoneyItem& bossMoneyItem(BossMoneyPurchase item) {
    // The lookup below would throw as well; this test gives the exception a message of its own.
    if (!items.contains(item)) throw std::out_of_range("bossMoneyPurchase");
    return items.at(item);
}

} // namespace game
