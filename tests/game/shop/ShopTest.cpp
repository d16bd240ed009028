/*
 * Drives the shop through the running game and reads the result back from the save files instead
 * of from live managers. Purchases go either straight to the shop with a preset store outcome or
 * through taps on the purchase sheet. What was gained is found by comparing the saved data with
 * that of a new game, so it shows only once the game has saved.
 */
#include "ShopTest.h"

#include "engine/base/Numbers.h"
#include "engine/base/WallClock.h"
#include "engine/widgets/ScrollView.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/foundation/saves/GameSaveData.h"

#include <fmt/format.h>

namespace game {
namespace {

using Gains = std::vector<std::string>;

// The sign is kept, so a date in the past gives negative hours. Rounding absorbs the moments that
// pass during a test: 23.99 hours still reads "24h".
std::string hoursFromNow(engine::DateTime date) {
    if (date == engine::DateTime()) return "closed";
    return fmt::format("{}h", engine::roundToInt((date - engine::WallClock::utcNow()).totalHours()));
}

// A changed string has to parse as a date. A number counts as a date only above 1'000'000'000, so
// an amount beyond that would read as hours too.
std::string valueText(const engine::Json& value) {
    constexpr std::int64_t smallestDate = 1'000'000'000;
    if (value.isString()) return hoursFromNow(engine::DateTime::parse(value.asString()).value());
    if (value.isNumber() && value.asInt64() > smallestDate) return hoursFromNow(engine::DateTime(value.asInt64()));
    return value.dump();
}

// Walks the keys of the fresh data, so a key found only in the save goes unreported. Nested
// entries carry their own key without the parent's, and arrays are skipped.
void addChanges(Gains& gains, const engine::Json& fresh, const engine::Json& saved) {
    for (std::size_t position = 0; position < fresh.size(); ++position) {
        const std::string& key = fresh.keyAt(position);
        if (saved[key].isObject())
            addChanges(gains, fresh[key], saved[key]);
        else if (!saved[key].isArray() && !saved[key].isNull() && saved[key] != fresh[key])
            gains.push_back(key + "=" + valueText(saved[key]));
    }
}

// Text that does not parse becomes an empty object.
engine::Json savedFile(FileType type) {
    return engine::Json::tryParse(SaveFiles::LoadJSon(type)).value_or(engine::Json::object());
}

} // namespace

void ShopTest::openBase() {
    open("ShopBase");
    wait(0.3);
}

void ShopTest::openShop(std::string_view panelToOpen) {
    SceneChangeManager::LoadShopWithPanel(panelToOpen);
    wait(0.4);
}

void ShopTest::buy(std::string_view productId, platform::PurchaseOutcome outcome) {
    platform::store().setAutomaticOutcome(outcome);
    ShopManager::BuyPackage(productId);
    frames(3);
    // Later purchases must not inherit this outcome.
    platform::store().setAutomaticOutcome(std::nullopt);
}

void ShopTest::tap(const std::string& path) {
    if (const auto target = engine::findObject(path)) {
        if (const auto list = target->findInParents<engine::ScrollView>()) list->scrollTo(*target);
        // The list needs frames to move before the tap looks for its target.
        frames(2);
    }
    play(fmt::format("tap \"{}\"", path));
    wait(0.4);
}

void ShopTest::buyThrough(const std::string& button) {
    tap(button);
    tap("PurchaseSheet/BuyButton");
}

std::vector<std::string> ShopTest::savedGains() {
    Gains gains;
    addChanges(gains, engine::toJson(ShopItemsData()), savedFile(FileType::ShopItems));

    const auto game = SaveFiles::LoadFromJSon<GameSaveData>(FileType::Game).value();
    const auto keys = SaveFiles::LoadFromJSon<CapoKeySaveData>(FileType::CapoShard).value_or(CapoKeySaveData{});
    const auto fresh = GameSaveData::newGame();
    addChanges(gains, engine::toJson(fresh.chestInfo), engine::toJson(game.chestInfo));

    // Differences keep their sign: 10 diamonds at the start and 4 in the save give "diamonds=-6".
    // Double income needs both boosts.
    for (const auto& [name, amount] : std::map<std::string, double>{
             {"bossMoney", game.savedSuperCacheMoney - fresh.savedSuperCacheMoney},
             {"diamonds", game.savedDiamonds - fresh.savedDiamonds},
             {"doubleIncome", game.savedAllTimeCashBoost && game.savedAllTimeIdleCashBoost ? 1 : 0},
             {"masterKeys", keys.masterKeyAmount},
             {"legendaryKeys", keys.legendaryKeyAmount}}) {
        if (amount != 0) gains.push_back(fmt::format("{}={}", name, amount));
    }
    for (const BoostInfo& boost : game.savedAvailableBoostsList)
        gains.push_back(fmt::format("{}:{}:{}:x{}", boost.name, boost.amount, boost.durationInSeconds, boost.factor));
    for (const InstantCash& voucher : game.savedAvailableItemsList)
        gains.push_back(fmt::format("{}:{}:{}", voucher.name, voucher.amount, voucher.durationInSeconds));
    for (const InstantBullets& voucher : game.savedAvailableBulletItemsList)
        gains.push_back(fmt::format("{}:{}:{}", voucher.name, voucher.amount, voucher.durationInSeconds));

    // The sources are read in a fixed order, but callers compare one sorted list.
    std::ranges::sort(gains);
    return gains;
}

} // namespace game
