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

    const auto seconds = static_cast<float>(engine::clock().time());
    const std::string line = fmt::format("Vex: {}:{}", engine::numberText(seconds), text);
    if (level == errorLevel)
        engine::log::error(line);
    else
        engine::log::info(line);
}

void VexLogger::write(int level, std::string_view label, std::string_view color, std::string_view message) {
    if (!isWritten(level)) return;

    if (color.empty())
        Log(level, fmt::format("{}{}", label, message));
    else
        Log(level, fmt::format("{}<color={}>{}</color>", label, color, message));
}

} // namespace game
