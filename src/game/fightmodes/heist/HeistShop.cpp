/*
 * Builds the fixed list of goods in the heist shop and sells them for heist points. The helpers
 * pair what a tile shows with a grant function that runs only on a purchase. buyShopItem checks
 * the slot and the balance, calls grant, and then records the price and the slot in the heist's
 * own state. Storing the goods themselves is left to grant, because that state lives in a separate
 * save.
 */
#include "game/fightmodes/heist/HeistShop.h"

#include "engine/base/Strings.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/fightmodes/bullets/InstantBullets.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/foundation/Foundation.h"
#include "game/gear/chests/ChestManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCash.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/idle/managers/SuperManagerObject.h"
#include "game/shop/ShopItemsManager.h"

namespace game {

using Goods = HeistShopItem::Goods;
using ItemTypes = ItemInfoPanelController::ItemTypes;

namespace {

constexpr float minute = 60;
constexpr float hour = 60 * minute;
constexpr int keysSold = 60;

/// For goods that live in the game save.
std::function<void()> savedWithGame(std::function<void()> give) {
    // Moves give into the returned function, which is called long after this helper has ended. The
    // save follows give, so it includes what was just added.
    return [give = std::move(give)] {
        give();
        SaveLoadManager::Save(true);
    };
}

Goods boost(const std::string& name, int factor, float seconds, const std::string& colour) {
    // Captures by copy, since the arguments are gone by the time a purchase runs this.
    const auto give = [=] { BoostManager::getInstance().addBoostToList({name, 1, factor, seconds}); };
    return {ItemTypes::PowerUp, "items/powerUp" + colour, std::to_string(factor) + "x", "boosts", savedWithGame(give)};
}

Goods chest(const std::string& rarity, void (*give)()) {
    // The rarity word forms both the picture and the name key: "Rare" leads to items/chestRare and
    // rare_chest. A new word needs both to exist.
    return {ItemTypes::Chest, "items/chest" + rarity, "", engine::toLower(rarity) + "_chest", savedWithGame(give)};
}

Goods instantCash(const std::string& span, float seconds) {
    // The span is shown on the tile and is also part of the item's name, as in "12h Instant Cash".
    // The seconds are passed separately, so the two must be kept in step.
    const auto give = [=] { InstantCashManager::getInstance().addItemToList({span + " Instant Cash", 1, seconds}); };
    return {ItemTypes::InstantCash, "items/voucherNewYork", span, "997", savedWithGame(give)};
}

Goods instantBullets(const std::string& span, float seconds) {
    const auto give = [=] { InstantBulletsManager::addItemToList({span + " Instant Bullets", 1, seconds}); };
    return {ItemTypes::InstantBullets, "items/voucherBullets", span, "1658", savedWithGame(give)};
}

Goods legendarySafe() {
    // Safes are stored with the shop items, so this grant saves those instead of going through
    // savedWithGame.
    const auto grant = [] {
        ShopItemsManager::addSafe(SafeRarityTypes::LegendarySafe, 1);
        ShopItemsManager::SaveShopItemsToJSON();
    };
    return {ItemTypes::LegendarySafe, "items/safeBrass", "", "1395", grant};
}

Goods keys(ItemTypes type, const std::string& picture, const std::string& nameKey, void (*add)(int)) {
    const auto grant = [add] {
        // The same constant is granted and shown as the quantity, so the tile and the purchase
        // agree.
        add(keysSold);
        CapoKeyManager::saveToJson();
    };
    return {type, picture, std::to_string(keysSold), nameKey, grant};
}

Goods superManager(const std::string& name, bool isEventManager) {
    const auto grant = [=] {
        SuperManagerObject manager = SuperManagerObject::named(name);
        manager.isEventManager = isEventManager;
        SuperManagerController::addNewSuperManager(manager);
    };
    // The list of bought slots is emptied with each new heist. This check is what keeps an owned
    // manager sold out after that.
    const auto isOwned = [name] { return SuperManagerController::superManagerAlreadyOwned(name); };
    // Picture names carry no spaces, so they are taken out of the manager's name.
    const std::string picture = "people/standing/" + engine::replaceAll(name, " ", "");
    return {ItemTypes::SuperManager, picture, "", "1659", grant, isOwned};
}

} // namespace

std::string HeistShopItem::getShopItemName() const {
    // Goods without a quantity, such as chests, get the bare name, with no space in front.
    return goods.quantity.empty() ? localize(goods.nameKey) : goods.quantity + " " + localize(goods.nameKey);
}

const std::vector<HeistShopItem>& HeistShop::items() {
    // Each entry gives the cost, the first stage and the goods: {2000, 1, ...} costs 2000 points
    // and opens with the second heist. The list is built once, at the first call.
    static const std::vector<HeistShopItem> slots{
        {350, 0, boost("1h2x", 2, hour, "Green")},
        {2000, 1, boost("30m10x", 10, 30 * minute, "Teal")},
        {5000, 2, boost("5m100x", 100, 5 * minute, "Violet")},
        {10000, 4, boost("1m1000x", 1000, minute, "Brass")},
        {750, 0, chest("Common", &ChestManager::addCommonChest)},
        {2000, 1, chest("Rare", &ChestManager::addRareChest)},
        {10000, 2, chest("Epic", &ChestManager::addEpicChest)},
        {20000, 4, chest("Legendary", &ChestManager::addLegendaryChest)},
        {1000, 0, legendarySafe()},
        {2000, 1, keys(ItemTypes::LegendaryKey, "items/keyLegendary", "1660", &CapoKeyManager::addLegendaryKey)},
        {5000, 2, keys(ItemTypes::MasterKey, "items/masterKey", "1661", &CapoKeyManager::addMasterKey)},
        {350, 0, instantCash("1h", hour)},
        {350, 0, instantBullets("1h", hour)},
        {5000, 1, instantCash("12h", 12 * hour)},
        {5000, 1, instantBullets("12h", 12 * hour)},
        {10000, 3, instantCash("1d", 24 * hour)},
        {10000, 3, instantBullets("1d", 24 * hour)},
        {15000, 2, superManager("Jacques Cheval", false)},
        {15000, 3, superManager("Cigar Cigarros", false)},
        // He stays an event manager until he is bought a second time.
        {15000, 4, superManager("Tino Tuner", true)},
    };
    return slots;
}

bool HeistShop::isOnSale(int slot) {
    // A slot stays on sale in later stages too: one from stage 2 is open at 2, 3 and 4.
    return HeistManager::totalHeistStage >= item(slot).fromStage;
}

bool HeistShop::isSoldOut(int slot) {
    const Goods& goods = item(slot).goods;
    // Most goods leave isOwned empty, and calling an empty std::function throws, so it is tested
    // first.
    return std::ranges::count(HeistManager::itemBoughtList, slot) > 0 || (goods.isOwned && goods.isOwned());
}

bool HeistShop::buyShopItem(int slot) {
    // A balance equal to the cost is enough.
    if (!isOnSale(slot) || isSoldOut(slot) || HeistManager::totalHeistPoints < item(slot).cost) return false;

    // Lives until the return, so it spans the saves made by grant as well as saveHeist.
    const SaveBatch batch;
    item(slot).goods.grant();
    HeistManager::addHeistPoints(-item(slot).cost);
    // Added before saveHeist, so the lower balance and the mark of the sale reach the same save.
    HeistManager::itemBoughtList.push_back(slot);
    HeistManager::saveHeist();
    return true;
}

} // namespace game
