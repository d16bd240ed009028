/*
 * Sorts the machine into one of four tiers by memory and applies that tier's limits; the table
 * from tiers serves both the sorting and the naming.
 */
#include "game/foundation/startup/SystemSettings.h"

#include "engine/graphics/Screen.h"
#include "platform/desktop/Device.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace game {
namespace {

struct Tier {
    bool& flag;
    std::string_view name;
    int belowMegabytes;
    int frameRate;
    std::optional<float> renderScale;
};

// The rows run from the least memory to the most, and the last one takes whatever is left. Both
// loops below rely on that order.
std::array<Tier, 4> tiers() {
    return {{{SystemSettings::superLowEndDevice, "SuperLowEndDevice", 1500, 20, 0.75f},
             {SystemSettings::lowEndDevice, "LowEndDevice", 2500, 25, 0.9f},
             {SystemSettings::midEndDevice, "MidEndDevice", 3500, 30, std::nullopt},
             {SystemSettings::highEndDevice, "HighEndDevice", std::numeric_limits<int>::max(), 60, std::nullopt}}};
}

} // namespace

void SystemSettings::sortDevice() {
    for (const Tier& tier : tiers()) {
        // The bound itself belongs to the next tier: 2500 megabytes is not low end but middle, at
        // 30 frames.
        if (platform::device().memoryMegabytes >= tier.belowMegabytes) continue;

        tier.flag = true;
        engine::screen().setFrameRate(tier.frameRate);
        if (tier.renderScale) engine::screen().setRenderScale(*tier.renderScale);
        return;
    }
}

std::string SystemSettings::GetDeviceTypeAsString() {
    for (const Tier& tier : tiers()) {
        // BeginAnimation can set a lower flag later, so the lowest one that is set wins.
        if (tier.flag) return std::string(tier.name);
    }
    return std::string(tiers().back().name);
}

} // namespace game
