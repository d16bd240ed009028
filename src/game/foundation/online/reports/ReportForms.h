#pragma once

#include "game/foundation/online/FormBase.h"

#include <optional>
#include <string>

// The small reports about the player of this device.

namespace game {

class SaveOutOfMemoryForm : public FormBase {
public:
    SaveOutOfMemoryForm() : FormBase("saveOutOfMemory") {}
    /// Sends the game's version, the device, its system and the seconds since the start.
    engine::RoutineHandle Request();
};

class StatisticAdsForm : public FormBase {
public:
    StatisticAdsForm() : FormBase("statistic_ads") {}
    engine::RoutineHandle Request(const std::string& ads) { return sendGet(accountPath(ads)); }
};

/// Asks whether the server may send notifications, or switches them.
class NotificationsOffForm : public FormBase {
public:
    enum class RequestType { Request, On, Off };

    NotificationsOffForm() : FormBase("notifications_off") {}
    engine::RoutineHandle Request(RequestType type);

    bool hasResult() const { return switchedOn.has_value(); }
    bool isOn() const { return switchedOn.value_or(false); }
    bool isOff() const { return !isOn(); }

private:
    void parseResult(const std::string& text) override;

    RequestType _requestType = RequestType::Request;
    std::optional<bool> switchedOn;
};

} // namespace game
