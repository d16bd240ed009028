/*
 * Plays sound effects by name and remembers for each the frame in which it was last asked for.
 */
#include "game/foundation/util/Taps.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Clock.h"

namespace game {
namespace {

auto& lastPlayedFrames = engine::state<std::map<std::string, std::int64_t>>();

std::string addressOf(std::string_view name) {
    return "effects/" + std::string(name);
}

} // namespace

bool isSound(std::string_view name) {
    return engine::mixer().hasClip(addressOf(name));
}

void playSound(std::string_view name) {
    const std::int64_t frame = engine::clock().frameCount();
    const auto [entry, isFirstTime] = lastPlayedFrames.try_emplace(addressOf(name), frame);
    // `exchange` stores this frame and returns the earlier one, so a second request in the same
    // frame finds them equal and stays silent.
    if (isFirstTime || std::exchange(entry->second, frame) != frame) engine::mixer().playOnce(entry->first);
}

} // namespace game
