// Answers that are the same for every player.

#include "server/Topic.h"
#include "wire/Crypto.h"
#include "wire/Protocol.h"

namespace server {
namespace {

using engine::Json;

Answer allowRatingPanel(Call& /*call*/) {
    return Json::object({{"active", true}});
}

/// The game reads the member under this spelling.
Answer tellNotificationState(Call& /*call*/) {
    return Json::object({{"notifcations", "on"}});
}

/// Every caller comes from this machine, whose address tells nothing, so all are placed where the story begins.
Answer locateCaller(Call& call) {
    if (!wire::secretsEqual(call.query("access_key"), wire::locationAccessKey.get())) {
        throw Refusal(Status::Forbidden, "wrong access key");
    }
    return Json::object({
        {"ip", "127.0.0.1"},
        {"type", "ipv4"},
        {"continent_code", "NA"},
        {"continent_name", "North America"},
        {"country_code", "US"},
        {"country_name", "United States"},
        {"region_code", "NY"},
        {"region_name", "New York"},
        {"city", "New York"},
        {"zip", "10013"},
        {"latitude", 40.7191},
        {"longitude", -73.9973},
    });
}

Answer confirmConnection(Call& /*call*/) {
    return Answer::withStatus("ok");
}

const AddTopic notices({
    .name = "notices",
    .forms = {{"get_rating_panel", allowRatingPanel}, {"notifications_off", tellNotificationState}},
    .routes = {{wire::locationPath, locateCaller}, {"/", confirmConnection}},
});

} // namespace
} // namespace server
