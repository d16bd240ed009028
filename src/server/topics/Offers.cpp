// The time-limited offer. It is the same for every player, and is renewed at midnight UTC.

#include "server/Topic.h"

namespace server {
namespace {

using engine::Json;

// The game's item types, by their numbers.
constexpr int epicChest = 2;
constexpr int firstPowerUp = 4;
constexpr int fivefoldPowerUp = 5;
constexpr int lastPowerUp = 12;
constexpr int bossMoney = 13;
constexpr int eightHourVoucher = 17;
constexpr int itemTypeCount = 21;

constexpr int hourSeconds = 3600;

Json powerUps(int amount, int seconds) {
    return Json::object({{"amount", amount}, {"duration", seconds}});
}

/// The game needs a member for each item type, also for those that the package lacks.
Json emptyPackage() {
    Json package;
    for (int type = 0; type < itemTypeCount; ++type) {
        const bool isPowerUp = type >= firstPowerUp && type <= lastPowerUp;
        package.set(std::to_string(type), isPowerUp ? powerUps(0, 0) : Json(0));
    }
    return package;
}

Answer tellOffer(Call& call) {
    Json offer = emptyPackage();
    offer.set(std::to_string(epicChest), 1);
    offer.set(std::to_string(fivefoldPowerUp), powerUps(3, hourSeconds));
    offer.set(std::to_string(bossMoney), 500);
    offer.set(std::to_string(eightHourVoucher), 2);

    offer.set("start", call.now.date().unixSeconds());
    offer.set("end", call.now.date().addDays(1).unixSeconds());
    offer.set("packageName", "timelimitedoffer");
    return offer;
}

const AddTopic offers({.name = "offers", .needs = {"accounts"}, .forms = {{"get_time_limited_offer", tellOffer}}});

} // namespace
} // namespace server
