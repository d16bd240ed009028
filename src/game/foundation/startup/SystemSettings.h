#pragma once

#include "engine/base/State.h"

#include <string>

namespace game {

/// How much the machine can take, judged by its memory. Effects are left out on the lower tiers.
class SystemSettings {
public:
    static inline bool& superLowEndDevice = engine::state(false);
    static inline bool& lowEndDevice = engine::state(false);
    static inline bool& midEndDevice = engine::state(false);
    static inline bool& highEndDevice = engine::state(false);

    /// Sets the tier, and the frame rate and resolution that go with it.
    static void sortDevice();
    static std::string GetDeviceTypeAsString();
};

} // namespace game
