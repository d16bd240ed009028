#pragma once

#include "engine/core/Component.h"
#include "platform/accounts/Attribution.h"

#include <string>
#include <string_view>

namespace game {

/// Starts the attribution service and keeps what it tells of this install in the preferences. The class sends it the
/// game's milestone events.
class AttributionStart : public engine::Component {
public:
    static void sendEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventValue);
    static void sendEvents(std::string_view eventName, const platform::Attribution::Values& eventValues);

private:
    void start() override;

    static void onConversionDataSuccess(const std::string& conversionData);
    static void onConversionDataFail(const std::string& error);
};

} // namespace game
