/*
 * Sends small account reports and, for notifications, keeps the server's answer.
 * NotificationsOffForm remembers which kind of request it sent, because parseResult reads a state
 * only from the answer to a query.
 */
#include "game/foundation/online/reports/ReportForms.h"

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "platform/desktop/Device.h"

namespace game {

ENGINE_COMPONENT(SaveOutOfMemoryForm);

engine::RoutineHandle SaveOutOfMemoryForm::Request() {
    const platform::Device& device = platform::device();
    const auto runtime = static_cast<float>(engine::clock().time());
    return sendGet(accountPath(platform::Device::appVersion, device.model, device.operatingSystem, runtime));
}

engine::RoutineHandle NotificationsOffForm::Request(RequestType type) {
    constexpr int switchOff = 1;
    constexpr int switchOn = 2;
    _requestType = type;
    if (type == RequestType::Request) return sendGet(accountPath());
    return sendGet(accountPath(type == RequestType::On ? switchOn : switchOff));
}

void NotificationsOffForm::parseResult(const std::string& text) {
    // Clears the old state first, so after switching on or off hasResult is false until a new
    // query is answered.
    switchedOn.reset();
    if (_requestType != RequestType::Request) return;

    // The server spells it so.
    const std::string state = engine::Json::parse(text)["notifcations"].text();
    // Other text leaves switchedOn empty: hasResult and isOn are then false, and isOff is true.
    if (state == "on" || state == "off") switchedOn = state == "on";
}

} // namespace game
