/*
 * Loads animation files on demand and keeps each parsed state machine under its address, so that
 * later requests share one copy. Clips are looked up through the machine that holds them, which
 * means asking for a clip can load a file. A separate check walks all clips of a machine and
 * reports the sounds and sprites that do not exist.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/animation/StateMachineReader.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Faults.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scenefile/Assets.h"

#include <fmt/format.h>

namespace engine {
namespace {

void checkAssets(const Clip& clip) {
    for (const ClipEvent& event : clip.events) {
        if (event.sound.empty() || mixer().hasClip(event.sound)) continue;
        reportFault(event.origin, fmt::format("there is no sound \"{}\"", event.sound));
    }
    for (const Track& track : clip.tracks) {
        if (track.target.property != Property::Sprite) continue;
        for (const Track::Key& key : track.keys) {
            // Safe to dereference only after the property test above, since number tracks can have
            // no text.
            const std::string& sprite = *key.value.text;
            if (sprite.empty() || sprites().exists(sprite)) continue;
            reportFault(track.origin, fmt::format("there is no sprite \"{}\"", sprite));
        }
    }
}

} // namespace

std::shared_ptr<const StateMachine> AnimationLibrary::machine(std::string_view address) {
    if (const auto known = machines.find(address); known != machines.end()) {
        if (!known->second) throw std::runtime_error(fmt::format("the animation \"{}\" needs itself", address));
        return known->second;
    }

    const auto file = findAsset(fmt::format("animations/{}.xml", address));
    if (!file) throw std::runtime_error(fmt::format("there is no animation \"{}\"", address));

    // The null entry marks the file as being read. If reading it leads back to the same address,
    // the lookup above finds the null and throws instead of recursing without end.
    const auto entry = machines.emplace(address, nullptr).first;
    try {
        entry->second = std::make_shared<StateMachine>(readStateMachine(readXmlFile(*file), address));
    } catch (const std::exception&) {
        // Without this the null would stay, and the next request would claim that the animation
        // needs itself.
        machines.erase(entry);
        throw;
    }
    return entry->second;
}

std::shared_ptr<const Clip> AnimationLibrary::clip(std::string_view address) {
    const std::size_t colon = address.find(':');
    const std::shared_ptr<const StateMachine> file = machine(address.substr(0, colon));

    // The first layer that has the state wins. Without a colon, that is the first layer with a
    // first state.
    for (const StateMachine::Layer& layer : file->layers) {
        const auto state =
            colon == std::string_view::npos ? layer.firstState : layer.findState(address.substr(colon + 1));
        if (state) return layer.states[*state].clips.front().clip;
    }
    throw std::runtime_error(fmt::format("there is no clip \"{}\"", address));
}

void AnimationLibrary::check(std::string_view address) {
    guarded(address, [&] {
        for (const auto& used : machine(address)->allClips())
            checkAssets(*used);
    });
}

} // namespace engine
