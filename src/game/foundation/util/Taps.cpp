#include "game/foundation/util/Taps.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Clock.h"

namespace game {
namespace {

auto& lastPlayedFrames = engine::state<std::map<std::string, std::int64_t>>();

} // namespace

void playSound(std::string_view name) {
    const std::int64_t frame = engine::clock().frameCount();
    const auto [entry, isFirstTime] = lastPlayedFrames.try_emplace("effects/" + std::string(name), frame);
    if (isFirstTime || std::exchange(entry->second, frame) != frame) engine::mixer().playOnce(entry->first);
}

} // namespace game
