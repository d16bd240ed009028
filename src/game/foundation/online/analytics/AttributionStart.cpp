/*
 * Starts the attribution service when the component starts and copies six values from its
 * conversion data into the preferences. Events go out through the static senders, which pass them
 * to the service and log them, and need no component.
 */
#include "game/foundation/online/analytics/AttributionStart.h"

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/files/Preferences.h"

#include <fmt/format.h>

#include <array>

namespace game {
namespace {

constexpr std::string_view appId = "com.tandrel.gp.corvado";

struct KeptValue {
    std::string_view conversionKey;
    std::string_view preference;
};

// Left is the member in the conversion data, right the preference that receives it: a
// "media_source" is stored as "trackerName". Renaming a preference leaves the value of earlier
// runs behind under the old name.
constexpr std::array<KeptValue, 6> keptValues{{
    {"adset", "adid"},
    {"campaign_id", "campaign"},
    {"af_status", "network"},
    {"adgroup", "adgroup"},
    {"cost_cents_USD", "costAmount"},
    {"media_source", "trackerName"},
}};

} // namespace

ENGINE_COMPONENT(AttributionStart);

void AttributionStart::sendEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventValue) {
    sendEvents(eventName, {{std::string(eventKey), std::string(eventValue)}});
}

void AttributionStart::sendEvents(std::string_view eventName, const platform::Attribution::Values& eventValues) {
    platform::attribution().sendEvent(eventName, eventValues);

    // For the log only. Two values read "[level, 3], [city, 1]".
    std::vector<std::string> entries;
    for (const auto& [key, value] : eventValues)
        entries.push_back(fmt::format("[{}, {}]", key, value));
    VexLogger::Info(fmt::format("Attribution event {}: {}", eventName, engine::join(entries, ", ")));
}

void AttributionStart::start() {
    VexLogger::Info("Starting attribution");
    // Both callbacks are static and hold no pointer to this component, so they may arrive after it
    // has been destroyed.
    platform::attribution().start({onConversionDataSuccess, onConversionDataFail});
    VexLogger::Info(fmt::format("Attribution started for {}", appId));
}

void AttributionStart::onConversionDataSuccess(const std::string& conversionData) {
    engine::log::info("Conversiondata" + conversionData);
    // Malformed data ends in the failure callback instead of an exception, and the preferences
    // keep what an earlier answer stored.
    const std::optional<engine::Json> data = engine::Json::tryParse(conversionData);
    if (!data) {
        onConversionDataFail("malformed JSON");
        return;
    }
    // Each answer that parses writes all six preferences, replacing those of the answer before.
    for (const auto& [conversionKey, preference] : keptValues) {
        platform::preferences().setString(preference, (*data)[conversionKey].text());
    }
}

void AttributionStart::onConversionDataFail(const std::string& error) {
    VexLogger::Info("didReceiveConversionDataWithError " + error);
}

} // namespace game
