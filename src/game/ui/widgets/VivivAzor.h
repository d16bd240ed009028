#pragma once

#include "engine/core/Component.h"

namespace game {

/// The sound player of a scene, on its object "Audio". Each child of that object is an audio source named after its
/// sound.
class VivivAzor : public engine::Component {
public:
    static void describe(engine::Binding<VivivAzor>& bind);

    /// A player that outlives scenes, made on the first call.
    static engine::Ref<VivivAzor> getInstance();

    void PlayAudio(std::string_view soundName);
};

} // namespace game
