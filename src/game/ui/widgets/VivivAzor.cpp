/*
 * Plays sounds by name, each from a child object that carries an audio source. Besides the players
 * that scenes hold, one can be made on demand, and it is remembered in state shared by all callers
 * of `getInstance`.
 */
#include "game/ui/widgets/VivivAzor.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/State.h"

#include <fmt/format.h>

namespace game {

namespace {

auto& keptInstance = engine::state<engine::Ref<VivivAzor>>();

} // namespace

ENGINE_COMPONENT(VivivAzor);

void VivivAzor::describe(engine::Binding<VivivAzor>& bind) {
    ENGINE_BIND(PlayAudio);
}

engine::Ref<VivivAzor> VivivAzor::getInstance() {
    if (!keptInstance && !engine::findObject("VivivAzor")) {
        engine::Object& player = engine::instantiate("ui/VivivAzorPrefab");
        // The name that the search above looks for.
        player.setName("VivivAzor");
        player.keepAcrossScenes();
        keptInstance = player.get<VivivAzor>();
    }
    return keptInstance;
}

void VivivAzor::PlayAudio(std::string_view soundName) {
    // Tested before the lookup, so an unknown name is logged only while sound is on.
    if (!engine::mixer().isSoundOn()) return;

    const engine::Ref<engine::Object> sound = find(soundName);
    if (!sound) {
        engine::log::error(fmt::format("Sound {} not found", soundName));
    } else if (const auto source = sound->find<engine::AudioSource>()) {
        source->play();
    }
}

} // namespace game
