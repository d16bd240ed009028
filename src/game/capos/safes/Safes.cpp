/*
 * Keeps the rules of owning, buying and opening safes. buy takes the safe from stock or its price,
 * and single openings then meet in open, which moves the guarantee counter, draws by the current
 * chapter, grants the capo, reports and saves. openAll goes its own way: plain draws, no guarantee
 * counter, and one quest report and save for the whole lot. Counters and stock live in
 * ShopItemsManager, so the order of reading and changing them matters.
 */
#include "game/capos/safes/Safes.h"

#include "engine/base/Numbers.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/safes/CapoDraws.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/shop/Payments.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestManager.h"
#include "platform/desktop/Device.h"

#include "game/foundation/time/CalendarDays.h"
#include "game/foundation/time/GameClock.h"
#include "game/foundation/time/StoredTime.h"
#include <array>
#include <charconv>
#include <cmath>

namespace game::Safes {

namespace {

using engine::DateTime;
using enum SafeRarityTypes;

struct Terms {
    double price;
    const char* reportedAs;
};

// In the enum's order, since termsOf indexes by kind. The bullet safe's figure is only its
// starting price.
constexpr std::array<Terms, 5> termsByKind = {{
    {0, "free"},
    {200, "rare"},
    {500, "legendary"},
    {2'000'000, "legendary"},
    {700, "class"},
}};
constexpr double bulletPriceGrowth = 1.5;
constexpr StoredTime lastFreeSafe{"FreeSafeOpened"};

const Terms& termsOf(SafeRarityTypes kind) {
    return termsByKind.at(static_cast<std::size_t>(kind));
}

int* guaranteeCounter(SafeRarityTypes kind) {
    if (kind == BulletSafe) return &ShopItemsManager::bulletSafeCounter;
    // Legendary and class safes share one counter, so opening either brings the guarantee closer
    // for both. Null means that the kind has no guarantee.
    return kind == LegendarySafe || kind == ClassSafe ? &ShopItemsManager::legendarySafeCounter : nullptr;
}

CapoGrant grant(const CapoPtr& capo, const char* safeType) {
    CapoGrant granted = CapoManager::grant(capo);
    EventTrackingBase::TrackAnalyticsEvent({"openSafe",
                                            {{"safeType", safeType},
                                             {"capoName", capo->fullName},
                                             {"capoRarity", std::string(engine::enumName(capo->capoRarityType))},
                                             {"cardAmount", capo->amount},
                                             {"appVersion", platform::Device::appVersion}}});
    return granted;
}

void finishOpening() {
    QuestReport::safeOpened();
    ShopItemsManager::saveWithGame();
    platform::preferences().save();
}

CapoGrant open(SafeRarityTypes kind, Capo::CapoClass capoClass) {
    // openFreeSafe arrives here without going through buy, so the batch is needed here too.
    const SaveBatch batch;
    int* const counter = guaranteeCounter(kind);
    // Counted before the draw, so that the tenth safe itself is the legendary one.
    const bool guaranteed = counter && CapoDraws::countTowardsGuarantee(*counter);
    const CapoPtr capo = CapoDraws::drawFromSafe(kind, StoryQuestManager::chapterCounter, guaranteed, capoClass);
    const CapoGrant granted = grant(capo, termsOf(kind).reportedAs);
    finishOpening();
    return granted;
}

} // namespace

int owned(SafeRarityTypes kind) {
    return kind == BulletSafe ? 0 : ShopItemsManager::getSafeAmount(kind);
}

bool anyToOpen() {
    return owned(RareSafe) > 0 || owned(LegendarySafe) > 0;
}

double getPriceForSafe(SafeRarityTypes kind) {
    return kind == BulletSafe ? getBulletSafeCost() : termsOf(kind).price;
}

double getBulletSafeCost() {
    // Grows by half with each one bought: 2,000,000, then 3,000,000, then 4,500,000.
    return termsOf(BulletSafe).price * std::pow(bulletPriceGrowth, ShopItemsManager::bulletSafesBought);
}

std::optional<int> leftUntilGuarantee(SafeRarityTypes kind) {
    const int* const counter = guaranteeCounter(kind);
    // Runs from 10 just after a guaranteed safe down to 1, when the next one is it.
    return counter ? std::optional(CapoDraws::guaranteeEvery - *counter) : std::nullopt;
}

std::optional<CapoGrant> buy(SafeRarityTypes kind, Capo::CapoClass capoClass) {
    // The safe from the stock, or its price, goes with the capo that it gives.
    const SaveBatch batch;
    // Read before anything is removed: taking the last safe brings the stock to 0, and asking
    // again would charge for a safe already owned.
    const bool isInStock = owned(kind) > 0;
    switch (kind) {
    case NormalSafe:
        // Its price is a video, which the panel shows first.
        return std::nullopt;
    case RareSafe:
        if (isInStock) ShopItemsManager::removeSafe(kind, 1);
        return OpenGoldenSafe(!isInStock, engine::toInt(getPriceForSafe(kind)));
    case LegendarySafe:
        if (isInStock) ShopItemsManager::removeSafe(kind, 1);
        return OpenMysteriousSafe(!isInStock, engine::toInt(getPriceForSafe(kind)));
    case BulletSafe:
        if (!BulletManager::HasEnoughBulletsToRemove(getBulletSafeCost())) return std::nullopt;
        BulletManager::RemoveBullets(getBulletSafeCost());
        // Raised after paying, as each call works the cost out from this number. Raised between
        // check and payment, it would take 3,000,000 for the first safe after a check for
        // 2,000,000.
        ++ShopItemsManager::bulletSafesBought;
        return OpenBulletSafe();
    case ClassSafe: return OpenClassSafe(capoClass);
    }
    return std::nullopt;
}

CapoGrant OpenNormalSafe() {
    return open(NormalSafe, Capo::CapoClass::None);
}

std::optional<CapoGrant> OpenGoldenSafe(bool boughtWithBossMoney, int amount) {
    if (boughtWithBossMoney && !payBossMoney(amount, BossMoneyPurchase::RareSafe)) return std::nullopt;
    return open(RareSafe, Capo::CapoClass::None);
}

std::optional<CapoGrant> OpenMysteriousSafe(bool boughtWithBossMoney, int amount) {
    // Paying comes first, so a refused payment leaves the guarantee counter and the collection
    // untouched.
    if (boughtWithBossMoney && !payBossMoney(amount, BossMoneyPurchase::LegendarySafe)) return std::nullopt;
    return open(LegendarySafe, Capo::CapoClass::None);
}

CapoGrant OpenBulletSafe() {
    return open(BulletSafe, Capo::CapoClass::None);
}

std::optional<CapoGrant> OpenClassSafe(Capo::CapoClass capoClass) {
    if (!payBossMoney(getPriceForSafe(ClassSafe), BossMoneyPurchase::ClassSafe)) return std::nullopt;
    return open(ClassSafe, capoClass);
}

std::vector<CapoGrant> openAll(SafeRarityTypes kind) {
    const int amount = owned(kind);
    if (amount < 1) return {};

    ShopItemsManager::removeSafe(kind, amount);
    std::vector<CapoGrant> grants;
    // Each capo is granted before the next is drawn, because a newcomer's draw depends on what is
    // owned by then.
    std::generate_n(std::back_inserter(grants), amount,
                    [kind] { return grant(CapoDraws::drawForOpenAll(kind), termsOf(RareSafe).reportedAs); });
    finishOpening();
    return grants;
}

double freeSafeWaitSeconds() {
    // Falls to zero and below once a day has passed; 20 hours after the last free safe, 14,400
    // seconds are left.
    return (engine::TimeSpan::fromDays(1) - lastFreeSafe.elapsedSpan()).totalSeconds();
}

CapoGrant openFreeSafe() {
    // The wait is not checked here, so that is up to the caller. The counter goes up before the
    // opening, which ends by saving.
    ++ShopItemsManager::freeSafeCounter;
    lastFreeSafe.setToNow();
    return OpenNormalSafe();
}

void resetFreeSafeDate() {
    // The stamp is local time, read against the UTC date as the counter has always been.
    if (!hasDayTurnedSince(ShopItemsManager::freeSafeDate, Calendar::Utc)) return;
    ShopItemsManager::freeSafeDate = GameClock::localNow().ticks();
    ShopItemsManager::freeSafeCounter = 0;
}

} // namespace game::Safes
