#include "game/foundation/util/VexLogger.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int errorLevel = 1;

bool isWritten(int level) {
    return level == errorLevel || level <= VexLogger::LogLevel;
}

} // namespace

void VexLogger::Log(int level, std::string_view text) {
    if (!isWritten(level)) return;

    // The time stands apart from the text, so that a line logged every frame is counted rather than written again.
    const auto seconds = static_cast<float>(engine::clock().time());
    const std::string stamp = fmt::format("Vex: {}:", engine::numberText(seconds));
    if (level == errorLevel)
        engine::log::error(stamp, text);
    else
        engine::log::info(stamp, text);
}

void VexLogger::Debug(std::string_view message) {
    engine::log::info(message);
}

void VexLogger::write(int level, std::string_view label, std::string_view color, std::string_view message) {
    if (!isWritten(level)) return;

    if (color.empty())
        Log(level, fmt::format("{}{}", label, message));
    else
        Log(level, fmt::format("{}<color={}>{}</color>", label, color, message));
}

} // namespace game
