/*
 * Turns a Goods value into what the player receives and into what a tile shows of it. grant
 * switches on kind and passes the value's fields to the managers that hold such things; the
 * describing methods read the looks table, except that power-ups and safes have their picture made
 * from the goods. A new kind needs an entry in looks and a case in grant, where a missing one
 * grants nothing.
 */
#include "game/shop/catalogue/Goods.h"

#include "game/capos/cards/CapoLooks.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/gear/chests/ChestManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/mystery/MysteryBoost.h"

#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include <fmt/format.h>

namespace game {
namespace {

using Kind = Goods::Kind;

struct Look {
    /// None where it is made from the goods: a power-up's colour, a safe's own picture.
    std::string_view picture;
    std::string_view titleKey;
    std::string_view rarity;
};

// title and rarity look up with at, which throws for a kind without an entry. The last column is
// the tile's ground and need not match the name: LegendarySafe stands on Epic.
const std::map<Kind, Look> looks{
    {Kind::BossMoney, {"items/bossMoney3", "GoodsBossMoney", "Legendary"}},
    {Kind::Diamonds, {"items/diamonds2", "1173", "Rare"}},
    {Kind::PowerUp, {"", "IncomeFor", "Rare"}},
    {Kind::InstantCash, {"items/voucherNewYork", "InstantCash", "Common"}},
    {Kind::InstantBullets, {"items/voucherBullets", "GoodsInstantBullets", "Common"}},
    {Kind::RareSafe, {"", "1394", "Rare"}},
    {Kind::LegendarySafe, {"", "1395", "Epic"}},
    {Kind::MasterKey, {"items/masterKey", "GoodsMasterKeys", "Epic"}},
    {Kind::LegendaryKey, {"items/keyLegendary", "GoodsLegendaryKeys", "Epic"}},
    {Kind::CommonChest, {"items/chestCommon", "CommonChest", "Common"}},
    {Kind::RareChest, {"items/chestRare", "RareChest", "Rare"}},
    {Kind::EpicChest, {"items/chestEpic", "EpicChest", "Epic"}},
    {Kind::LegendaryChest, {"items/chestLegendary", "LegendaryChest", "Legendary"}},
    {Kind::CommonCardPack, {"items/packCommon", "GoodsCommonPack", "Common"}},
    {Kind::RareCardPack, {"items/packRare", "GoodsRarePack", "Rare"}},
    {Kind::EpicCardPack, {"items/packEpic", "GoodsEpicPack", "Epic"}},
    {Kind::LegendaryCardPack, {"items/packLegendary", "GoodsLegendaryPack", "Legendary"}},
    {Kind::Ticket, {"items/ticket", "GoodsTicket", "Rare"}},
    {Kind::MysteryBoost, {"items/mysteryPurple", "1170", "Epic"}},
    {Kind::SuperMysteryBoost, {"items/mysteryGold", "1171", "Legendary"}},
};

/// The safe that the goods are, if they are one.
std::optional<SafeRarityTypes> safeOf(Kind kind) {
    switch (kind) {
    case Kind::RareSafe: return SafeRarityTypes::RareSafe;
    case Kind::LegendarySafe: return SafeRarityTypes::LegendarySafe;
    default: return std::nullopt;
    }
}

/// In the largest unit that divides it: "15m", "12h", "3d".
std::string durationLabel(std::chrono::seconds duration) {
    using namespace std::chrono;
    // Tested from the largest unit down: 36 hours are no whole number of days and give "36h", and
    // 90 minutes give "90m". Seconds beyond whole minutes are dropped, and zero would read "0d".
    if (duration % days(1) == 0s) return fmt::format("{}d", duration / days(1));
    if (duration % 1h == 0s) return fmt::format("{}h", duration / 1h);
    return fmt::format("{}m", duration / 1min);
}

// The bottle of each strength is the one that the items screen holds it in.
std::string_view powerUpColour(int factor) {
    // The limits are inclusive: 2 is Green, 5 and 10 are Teal, 50 is Violet, and 51 to 500 are
    // Brass.
    if (factor <= 4) return "Green";
    if (factor <= 10) return "Teal";
    if (factor <= 50) return "Violet";
    return factor <= 500 ? "Brass" : "Oxblood";
}

} // namespace

void Goods::grant() const {
    // A float holds whole seconds exactly up to 16777216, some 194 days; the 604800 of a week are
    // well within that.
    const auto seconds = static_cast<float>(duration.count());
    switch (kind) {
    case Kind::BossMoney: GameManager::addBossMoney(amount); break;
    case Kind::Diamonds: GameManager::addDiamonds(amount); break;
    case Kind::PowerUp: BoostManager::getInstance().addBoostToList({std::string(name), amount, factor, seconds}); break;
    case Kind::InstantCash:
        InstantCashManager::getInstance().addItemToList({std::string(name), amount, seconds});
        break;
    case Kind::InstantBullets: InstantBulletsManager::addItemToList({std::string(name), amount, seconds}); break;
    case Kind::RareSafe:
    // safeOf has a value for exactly these two kinds, so it may be dereferenced; another safe has
    // to be added there as well.
    case Kind::LegendarySafe: ShopItemsManager::addSafe(*safeOf(kind), amount); break;
    case Kind::MasterKey: CapoKeyManager::addMasterKey(amount); break;
    case Kind::LegendaryKey: CapoKeyManager::addLegendaryKey(amount); break;
    case Kind::CommonChest: ChestManager::commonchests += amount; break;
    case Kind::RareChest: ChestManager::rarechests += amount; break;
    case Kind::EpicChest: ChestManager::epicchests += amount; break;
    case Kind::LegendaryChest: ChestManager::legendarychests += amount; break;
    case Kind::CommonCardPack: ShopItemsManager::commonCardPacks += amount; break;
    case Kind::RareCardPack: ShopItemsManager::rareCardPacks += amount; break;
    case Kind::EpicCardPack: ShopItemsManager::epicCardPacks += amount; break;
    case Kind::LegendaryCardPack: ShopItemsManager::legendaryCardPacks += amount; break;
    case Kind::Ticket: ShopItemsManager::addRevolverTickets(amount); break;
    case Kind::MysteryBoost: MysteryBoost::open(MysteryBoost::Kind::Normal); break;
    case Kind::SuperMysteryBoost: MysteryBoost::open(MysteryBoost::Kind::Super); break;
    }
}

std::string Goods::picture() const {
    // Both special cases come before the table, where their picture is empty. A factor of 10 gives
    // "items/powerUpTeal".
    if (kind == Kind::PowerUp) return fmt::format("items/powerUp{}", powerUpColour(factor));
    if (const auto safe = safeOf(kind)) return CapoLooks::safePicture(*safe).address();
    return std::string(looks.at(kind).picture);
}

std::string Goods::title() const {
    std::string words = localize(looks.at(kind).titleKey);
    // A power-up has its time after the words, while a voucher, below, has it in front.
    if (kind == Kind::PowerUp) return fmt::format("{}x {} {}", factor, words, durationLabel(duration));
    // Untimed goods have a duration of zero and go without the label.
    if (duration.count() > 0) return fmt::format("{} {}", durationLabel(duration), words);
    return words;
}

std::string Goods::description() const {
    // A single one goes without its number: 1000 diamonds read "1000" and then the title, one
    // chest the title alone.
    return amount > 1 ? fmt::format("{} {}", amount, title()) : title();
}

std::string_view Goods::rarity() const {
    return looks.at(kind).rarity;
}

} // namespace game
