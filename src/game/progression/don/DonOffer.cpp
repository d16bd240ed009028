/*
 * Draws the Don's offer, describes it and pays it out. The draw stores the bonus and its epic flag
 * in the preferences, from which current rebuilds the same offer elsewhere. Five bonuses are fixed
 * goods from goods; cash and bullets have none, and their amount follows the player's progress.
 * Every other method branches on that difference.
 */
#include "game/progression/don/DonOffer.h"

#include "engine/base/Random.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/idle/IdleManager.h"
#include "game/idle/overview/IdleCashProgressController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"

namespace game {

namespace {

using namespace std::chrono_literals;
using platform::preferences;

constexpr int bonusCount = 7;
constexpr int lastChapterWithRareSafe = 10;

/// What the gift is worth once that business is open, from the furthest down.
struct Rung {
    std::string_view sceneId;
    double worth;
};

// The order matters, as the first open business wins: with D1 and B1 open but neither E1 nor F1,
// the worth is 4500.
constexpr Rung cashSeconds[] = {{"F1", 7200}, {"E1", 6300}, {"D1", 4500}, {"B1", 2700}};
constexpr Rung bulletMinutes[] = {{"A5", 180}, {"A4", 120}, {"A3", 60}, {"A2", 45}, {"B1", 30}};

double worthOn(std::span<const Rung> ladder, double atFirst) {
    const auto rung = std::ranges::find_if(ladder, &GameManager::isSceneAvailable, &Rung::sceneId);
    return rung != ladder.end() ? rung->worth : atFirst;
}

double cashGift() {
    const auto business = IdleManager::current();
    // Without a current business the floors count as too few, so the lower starting worth of 900
    // applies.
    const bool hasTenFloors = business && business->calcNumUnlockerdFloors() >= 10;
    return IdleCashProgressController::getTotalIdleCashForLocation(GameManager::getCurrentLocation()) *
           worthOn(cashSeconds, hasTenFloors ? 1800 : 900);
}

std::string cashPicture(bool isEpic) {
    static const std::map<Location, std::string_view> ownCash{
        {Location::Location2, "Chicago"}, {Location::Location3, "Hollywood"}, {Location::Location4, "LasVegas"}};
    // Locations without an entry use the New York picture; an epic offer in Location3 gives
    // items/cashCaseHollywood.
    const auto city = ownCash.find(GameManager::getCurrentLocation());
    return fmt::format("items/{}{}", isEpic ? "cashCase" : "cash", city != ownCash.end() ? city->second : "NewYork");
}

} // namespace

DonOffer DonOffer::draw(int epicChancePerMille) {
    const int roll = engine::random().range(0, 1001);
    // With vezazClubIndex at 1 every even roll is epic, about half of them. Otherwise the roll has
    // to reach 1000 less the chance, so a chance of 50 needs 950.
    const bool isEpic = ShopItemsManager::vezazClubIndex == 1 ? roll % 2 == 0 : roll >= 1000 - epicChancePerMille;

    const int last = preferences().getInt("LastRavuBonus");
    int index = last;
    // Draws again until the bonus differs from the stored one, so the same bonus does not come
    // twice running.
    while (index == last)
        index = engine::random().range(0, bonusCount);

    const DonOffer offer{static_cast<Bonus>(index), isEpic};
    preferences().setInt("EpicDon", isEpic ? 1 : 0);
    preferences().setInt("LastRavuBonus", index);
    preferences().setString("Bonus", engine::enumName(offer.bonus));
    return offer;
}

DonOffer DonOffer::current() {
    // An unknown or missing name falls back to cash. Once resetTimer has deleted the epic flag, an
    // offer read here is no longer epic unless a new draw has set it.
    return {engine::parseEnum<Bonus>(preferences().getString("Bonus")).value_or(Bonus::Cash),
            preferences().getInt("EpicDon") == 1};
}

std::optional<Goods> DonOffer::goods() const {
    using Kind = Goods::Kind;
    // An epic safe is always legendary; a plain one becomes so from chapter counter 11.
    const bool safeIsLegendary = isEpic || StoryQuestManager::chapterCounter > lastChapterWithRareSafe;
    switch (bonus) {
    case Bonus::PowerUp: return isEpic ? Goods::powerUp("15mx10", 10, 15min) : Goods::powerUp("15mx4", 4, 15min);
    case Bonus::PowerUp2: return isEpic ? Goods::powerUp("20sx100", 100, 20s) : Goods::powerUp("20sx50", 50, 20s);
    case Bonus::BossMoney: return Goods{Kind::BossMoney, isEpic ? 50 : 25};
    case Bonus::Chest: return Goods{isEpic ? Kind::RareChest : Kind::CommonChest};
    case Bonus::Safe: return Goods{safeIsLegendary ? Kind::LegendarySafe : Kind::RareSafe};
    default: return std::nullopt;
    }
}

double DonOffer::amount() const {
    if (const auto things = goods()) return things->amount;
    const double plain =
        bonus == Bonus::Cash ? cashGift() : BulletManager::getBulletProduction() * worthOn(bulletMinutes, 15);
    // Doubling applies to cash and bullets alone, since goods has already chosen the larger gift
    // for an epic offer.
    return isEpic ? 2 * plain : plain;
}

std::string DonOffer::picture() const {
    if (const auto things = goods()) return things->picture();
    if (bonus == Bonus::Cash) return cashPicture(isEpic);
    return isEpic ? "items/bullets3" : "items/bullets2";
}

std::string DonOffer::text() const {
    switch (bonus) {
    case Bonus::PowerUp: return localize("Don4xBoost");
    case Bonus::PowerUp2: return localize("Don50xBoost");
    case Bonus::BossMoney: return localize("DonBossMoney");
    case Bonus::Chest: return localize("DonCommonChest");
    case Bonus::Safe: return localize("1618");
    default: return shortAmount(amount());
    }
}

std::string DonOffer::popupName() const {
    const std::optional<Goods> things = goods();
    if (!things) return std::string(engine::enumName(bonus));
    // A power-up is named by its strength, so factor 4 gives 4xBoost. Other goods use the kind
    // actually granted, which for safes and chests can differ with the epic flag.
    if (things->kind == Goods::Kind::PowerUp) return fmt::format("{}xBoost", things->factor);
    return std::string(engine::enumName(things->kind));
}

// The caller passes the amount it promised, because working it out again could give another figure
// once production has changed. Fixed goods ignore it when granting, but it is still what the
// returned info shows.
CongratulationsInfo DonOffer::grant(double promised) const {
    if (const auto things = goods())
        things->grant();
    else if (bonus == Bonus::Cash)
        GameManager::addCashMoney(promised);
    else
        BulletManager::AddBullets(promised);
    return {popupName(), promised};
}

void DonOffer::report(bool offerTaken, float reactionTime) const {
    EventTrackingBase::startDonBonusEventRequest(
        {std::string(engine::enumName(bonus)), offerTaken, isEpic, reactionTime});
}

} // namespace game
