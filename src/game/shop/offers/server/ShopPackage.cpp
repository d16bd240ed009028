/*
 * Translates the server's item types into the goods, boosts and vouchers of the game. Each type's
 * distance from the first of its group is an index into a table, so the enum and the tables must
 * keep the same order. Packages are filled by the create methods, listed by itemTypes() and handed
 * over by grant().
 */
#include "game/shop/offers/server/ShopPackage.h"

#include "game/foundation/state/GameManager.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/shop/catalogue/Goods.h"

#include <array>

namespace game {
namespace {

using Type = ShopPackage::ShopItemTypes;
using Kind = Goods::Kind;

// Each in the order of its item types.
constexpr std::array chestKinds{Kind::CommonChest, Kind::RareChest, Kind::EpicChest, Kind::LegendaryChest};
constexpr std::array powerUpFactors{2, 5, 10, 20, 50, 100, 500, 1000, 2000};
constexpr std::array voucherHours{1, 2, 4, 8, 12, 24, 48};

// X50PowerUp is 8 and X2PowerUp is 4, so the step is 4 and powerUpFactors gives 50.
std::size_t stepsFrom(Type first, Type type) {
    return static_cast<std::size_t>(type) - static_cast<std::size_t>(first);
}

int factorOf(Type powerUp) {
    // at() throws for a type outside the power-ups; one below X2PowerUp wraps round to a huge
    // index.
    return powerUpFactors.at(stepsFrom(Type::X2PowerUp, powerUp));
}

/// One of that type, as the rest of the shop knows it.
Goods sampleOf(Type type) {
    if (ShopPackage::isChest(type)) return {chestKinds.at(stepsFrom(Type::CommonChest, type))};
    if (ShopPackage::isPowerUp(type)) return {.kind = Kind::PowerUp, .factor = factorOf(type)};
    // The voucher's hours are not passed on, so all instant cash types share one title and
    // picture.
    return {type == Type::BossMoney ? Kind::BossMoney : Kind::InstantCash};
}

} // namespace

std::string ShopPackage::getNameForItem(ShopItemTypes type) {
    // All power-ups share one text, without their factor.
    return isPowerUp(type) ? localize("OfferPowerUp") : sampleOf(type).title();
}

std::string ShopPackage::pictureOf(ShopItemTypes type) {
    return sampleOf(type).picture();
}

void ShopPackage::createBoostInfoItem(ShopItemTypes type, int amount, float duration) {
    const int factor = factorOf(type);
    boostInfoList.set(type, {BoostInfo::getBoostInfoNameFromItemType(factor, duration), amount, factor, duration});
}

void ShopPackage::createInstantCashItem(ShopItemTypes type, int amount) {
    const int hours = voucherHours.at(stepsFrom(Type::H1InstantCash, type));
    // The conversion to float seconds happens here: H12InstantCash gives 12 hours, the name "h12"
    // and a duration of 43200.
    const std::chrono::duration<float> duration = std::chrono::hours(hours);
    instantCashList.set(type, {"h" + std::to_string(hours), amount, duration.count()});
}

std::vector<Type> ShopPackage::itemTypes() const {
    // Starts from a copy of the chests, leaving the package itself unchanged.
    std::vector<Type> types = chestList;
    for (const auto& [type, powerUp] : boostInfoList)
        types.push_back(type);
    for (const auto& [type, voucher] : instantCashList)
        types.push_back(type);
    if (boosMoneyAmount > 0) types.push_back(Type::BossMoney);
    return types;
}

void ShopPackage::grant() const {
    // Chests go through Goods, while power-ups and vouchers are handed to their own managers with
    // amount and duration.
    for (const Type chest : chestList)
        sampleOf(chest).grant();
    for (const auto& [type, powerUp] : boostInfoList)
        BoostManager::getInstance().addBoostToList(powerUp);
    for (const auto& [type, voucher] : instantCashList)
        InstantCashManager::getInstance().addItemToList(voucher);
    if (boosMoneyAmount > 0) GameManager::addBossMoney(boosMoneyAmount);
}

} // namespace game
