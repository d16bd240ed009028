/*
 * Keeps the timed bullet grant as one number in the preferences and the time of the last grant.
 * The number gives the kind, the minutes and the price. `take` raises it, restarts the wait and
 * pays, and `renewIfReady` sets it back to the video once the wait is over.
 */
#include "game/fightmodes/bullets/BulletGrant.h"

#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/time/StoredTime.h"
#include "game/shop/ShopItemsManager.h"

namespace game {

using engine::DateTime;

namespace {

constexpr std::string_view stateKey = "BulletButton";
constexpr StoredTime lastGrant{"FreeBulletsOpened"};
constexpr double waitSeconds = 4 * 60 * 60;

// State 0 is the free grant, 1 the video, and from 2 on each state is one more paid grant.
constexpr int videoState = 1;
constexpr int firstPaidState = 2;
constexpr std::array prices{100, 150, 200, 250};

struct Minutes {
    int shown;
    int paid;
};

/// In the order of `Kind`.
constexpr std::array<Minutes, 3> minutesOfKind{{{15, 30}, {30, 30}, {60, 60}}};

int state() {
    // A negative stored value counts as 0.
    return std::max(0, platform::preferences().getInt(stateKey));
}

const Minutes& minutes() {
    return minutesOfKind.at(static_cast<std::size_t>(BulletGrant::kind()));
}

} // namespace

BulletGrant::Kind BulletGrant::kind() {
    return static_cast<Kind>(std::min(state(), firstPaidState));
}

int BulletGrant::getDurationForBullets() {
    return minutes().shown;
}

int BulletGrant::getCostForBullets() {
    // State 2 costs 100, 3 costs 150 and 5 costs 250; from there the price stays at 250.
    const auto paidGrants = static_cast<std::size_t>(std::max(0, state() - firstPaidState));
    return prices.at(std::min(paidGrants, prices.size() - 1));
}

double BulletGrant::secondsLeft() {
    // Goes below zero once the wait is over.
    return waitSeconds - lastGrant.elapsedSpan().totalSeconds();
}

void BulletGrant::renewIfReady() {
    // The test of the state spares a write to the preferences on each call after the change, as
    // this is called every frame.
    if (isReady() && state() != videoState) platform::preferences().setInt(stateKey, videoState);
}

void BulletGrant::restartWait() {
    lastGrant.setToNow();
}

void BulletGrant::take() {
    // Has to be read first, because raising the state may change the kind and with it the minutes.
    const int minutesPaid = minutes().paid;
    platform::preferences().setInt(stateKey, state() + 1);
    restartWait();
    payMinutes(minutesPaid);
}

double BulletGrant::bulletsPerMinute() {
    const double rate = BulletManager::getBulletProduction();
    // Without any production a grant would be worth nothing, so one bullet a minute is assumed.
    return rate == 0 ? 1 : rate;
}

void BulletGrant::payMinutes(double minutes) {
    // That pack doubles the rate for time away only.
    const double packFactor = ShopItemsManager::doubleOfflineBullets ? 2 : 1;
    // At 40 bullets a minute, 30 minutes pay 1200, or 600 with the pack.
    BulletManager::AddBullets(bulletsPerMinute() * minutes / packFactor);
}

} // namespace game
