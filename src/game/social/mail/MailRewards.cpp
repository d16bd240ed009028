/*
 * Turns a mail's reward, given as a kind string with an amount and two texts, into goods, cash,
 * cards or shop flags for the player. Kinds are matched exactly: first against the table of goods,
 * then as power-ups, then by single comparisons. Granting and choosing a picture share these
 * matchers, so a fixed-amount kind added to the table works for both. What the amount and the
 * message mean depends on the kind.
 */
#include "game/social/mail/MailRewards.h"

#include "engine/base/Strings.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/gear/collection/GearManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/catalogue/Goods.h"
#include "platform/files/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace game {

namespace MailRewards {
namespace {

using Kind = Goods::Kind;

constexpr int secondsPerMinute = 60;
constexpr int secondsPerDay = 86400;
// Both ends count as valid cities for a cash mail; grantCash drops a number outside them.
constexpr int firstLocation = static_cast<int>(Location::Location1);
constexpr int lastLocation = static_cast<int>(Location::FightScene);

struct GoodsKind {
    std::string_view kind;
    Kind goods;
};

/// The kinds that are shop goods of a fixed amount.
constexpr std::array<GoodsKind, 16> goodsKinds{{
    {"bossmoney", Kind::BossMoney},
    {"diamonds", Kind::Diamonds},
    {"ticket", Kind::Ticket},
    {"raresafe", Kind::RareSafe},
    {"legendarysafe", Kind::LegendarySafe},
    {"commonchest", Kind::CommonChest},
    {"rarechest", Kind::RareChest},
    {"epicchest", Kind::EpicChest},
    {"legendarychest", Kind::LegendaryChest},
    // Spelt so by the mail service.
    {"commmoncardpack", Kind::CommonCardPack},
    {"rarecardpack", Kind::RareCardPack},
    {"epiccardpack", Kind::EpicCardPack},
    {"legendarycardpack", Kind::LegendaryCardPack},
    {"masterkey", Kind::MasterKey},
    {"legendarykey", Kind::LegendaryKey},
    {"instantcash", Kind::InstantCash},
}};

constexpr std::array powerUpFactors{2, 4, 5, 10, 20, 50, 100, 500, 1000, 2000};

std::optional<Kind> goodsKindOf(std::string_view kind) {
    const auto found = std::ranges::find(goodsKinds, kind, &GoodsKind::kind);
    if (found == goodsKinds.end()) return std::nullopt;
    return found->goods;
}

/// The factor of "powerupx100", if the kind is a power-up.
std::optional<int> powerUpFactor(std::string_view kind) {
    constexpr std::string_view prefix = "powerupx";
    // "powerupx100" leaves "100" after the prefix and yields 100. "powerupx3" parses too, but 3 is
    // not among the factors, so the kind stays unknown and nothing is granted.
    if (!kind.starts_with(prefix)) return std::nullopt;
    const auto factor = engine::parseInt(kind.substr(prefix.size()));
    if (!factor || std::ranges::count(powerUpFactors, *factor) == 0) return std::nullopt;
    return factor;
}

bool isInstantBullets(std::string_view kind) {
    return kind == "instantbullet" || kind == "instantbullets";
}

bool isBullets(std::string_view kind) {
    return kind == "bullet" || kind == "bullets";
}

// Spaces around the number are allowed. Text that can't be read logs an error and becomes 0, which
// the callers then treat like any other number.
int numberIn(const std::string& message) {
    const auto number = engine::parseInt(engine::trim(message));
    if (!number) VexLogger::Error("The mail's message holds no number: " + message);
    return number.value_or(0);
}

void grantCash(int amount, const std::string& message) {
    const int location = numberIn(message);
    if (location < firstLocation || location > lastLocation) return;
    GameManager::setCashMoney(static_cast<Location>(location), amount);
}

void grantCapo(const std::string& name, int starLevel, const std::string& extraCards) {
    // Set before the library is searched, so the preference is written even when the capo is then
    // not found.
    if (name == "Rocco Valtieri") platform::preferences().setInt("Rocco Valtieri", 1);
    const CapoList& library = CapoManager::GetAllCapoList();
    const auto capo = std::ranges::find(library, name, [](const CapoPtr& entry) { return entry->fullName; });
    if (capo == library.end()) {
        VexLogger::Error("A mail brought a capo that the library lacks: " + name);
        return;
    }
    if (CapoManager::CheckIfCapoAlreadyOwned(**capo))
        CapoManager::AddCapoAmount(**capo);
    else
        CapoManager::AddNewCapoToOwnedList(*capo);

    // Searched again, by name and only after the adding above, because the stars and cards below
    // belong on the entry in the owned list, not on the library's.
    const auto owned =
        std::ranges::find(CapoManager::ownedCapoList, name, [](const CapoPtr& entry) { return entry->fullName; });
    // A star level of 0 keeps the entry's own level; any other value replaces it, even with a
    // lower one.
    if (starLevel != 0) (*owned)->starLevel = starLevel;
    if (!extraCards.empty()) (*owned)->amount += numberIn(extraCards);
    CapoManager::updatedSavedCapoList();
}

void grantOnce(std::string_view kind, int amount, const std::string& message, const std::string& displayMessage) {
    const std::chrono::seconds duration(amount);
    if (const auto goods = goodsKindOf(kind)) {
        // Instant cash is in the goods table, yet its amount is a duration and its count is in the
        // message: 600 with "3" makes three vouchers named "10m Instant Cash".
        if (goods == Kind::InstantCash) {
            const std::string name = voucherName(amount, "Instant Cash");
            Goods{Kind::InstantCash, numberIn(message), name, duration}.grant();
        } else {
            Goods{*goods, amount}.grant();
        }
    } else if (const auto factor = powerUpFactor(kind)) {
        // With "powerupx5", 172800 and "2", the name is "2dx5" and the count two.
        const std::string name = boostName(amount, "x" + std::to_string(*factor));
        Goods::powerUp(name, *factor, duration, numberIn(message)).grant();
    } else if (isInstantBullets(kind)) {
        const std::string name = voucherName(amount, "Instant Bullets");
        Goods::instantBullets(name, duration, numberIn(message)).grant();
    } else if (isBullets(kind)) {
        BulletManager::AddBullets(amount);
    } else if (kind == "cash") {
        grantCash(amount, message);
    } else if (kind == "gear") {
        GearManager::setNewOwnedGearCards(numberIn(message), amount);
    } else if (kind == "capo") {
        grantCapo(message, amount, displayMessage);
    } else if (kind == "removeads") {
        ShopItemsManager::removeads = true;
    } else if (kind == "removebarriers") {
        ShopItemsManager::blockadeRemover = true;
    } else if (kind == "doubleincome") {
        ShopItemsManager::alltimecashboost = true;
    }
}

// Which store a kind touched isn't tracked, so all of these are written after each grant, even
// after one of an unknown kind.
void saveEverything() {
    ShopItemsManager::SaveShopItemsToJSON();
    SaveLoadManager::Save();
    CapoKeyManager::saveToJson();
    GearManager::saveGearCards();
    FightSystemPersistency::saveToJson();
}

// Whole units, rounded down: 90 seconds give "1m", 7200 give "120m" as hours aren't used, 86400 is
// the first to give "1d", and 129600 still gives "1d".
std::string shortDuration(int seconds) {
    if (seconds < secondsPerDay) return std::to_string(seconds / secondsPerMinute) + "m";
    return std::to_string(seconds / secondsPerDay) + "d";
}

} // namespace

// Tests the kinds without granting anything, so the goods built here carry no amount or duration
// of their own.
std::string picture(std::string_view kind) {
    if (const auto goods = goodsKindOf(kind)) return Goods{*goods}.picture();
    if (const auto factor = powerUpFactor(kind)) return Goods::powerUp("", *factor, {}).picture();
    if (isInstantBullets(kind)) return Goods{Kind::InstantBullets}.picture();
    if (isBullets(kind)) return "items/bullets2";
    if (kind == "cash") return "items/cashNewYork";
    if (kind == "capo") return "items/cards";
    if (kind == "gear") return "items/packPaper";
    return Goods{Kind::BossMoney}.picture();
}

void grant(std::string_view kind, int amount, const std::string& message, const std::string& displayMessage) {
    // Declared first so that it lives until the function returns and spans both the grant and the
    // saves.
    const SaveBatch batch;
    grantOnce(kind, amount, message, displayMessage);
    saveEverything();
}

std::string boostName(int seconds, std::string_view factor) {
    return shortDuration(seconds) + std::string(factor);
}

std::string voucherName(int seconds, std::string_view what) {
    return fmt::format("{} {}", shortDuration(seconds), what);
}

} // namespace MailRewards

} // namespace game
