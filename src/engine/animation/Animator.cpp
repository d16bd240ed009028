/*
 * Drives state machines on objects and keeps idle animators free of cost. Whatever changes an
 * animator ends in a wake, which disturbs its playback and puts it on the list of a frame service.
 * That service advances the listed animators in the animation step, gives late starters a first
 * pose before layout, and drops those that have settled or are no longer live. The playback behind
 * an animator is created on first use and discarded when the controller changes.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Playback.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Clock.h"
#include "engine/base/Numbers.h"
#include "engine/core/Faults.h"
#include "engine/scenefile/Binding.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

/// Steps the animators that have something to do. The others are on no list and cost nothing.
class Animators : public Service {
public:
    void add(Animator& animator) {
        // The flag mirrors membership in the list, so waking an animator many times in a frame
        // adds it once.
        if (!std::exchange(animator.listed, true)) awake.emplace_back(animator);
    }

private:
    void animate() override {
        forEachLive([](Animator& animator) { animator.advance(animator.frameSeconds()); });
        // Runs after the whole pass, so indices stay valid while animators are stepped. An
        // animator dropped here has its flag cleared, which lets a later wake list it again.
        std::erase_if(awake, [](const Ref<Animator>& animator) {
            if (!animator) return true;
            animator->listed = animator->isLive() && !animator->playing().isSettled();
            return !animator->listed;
        });
    }

    /// What was switched on late in the frame must not be drawn once in its rest pose.
    void layOut() override {
        forEachLive([](Animator& animator) {
            // No time passes, so an animator that was already stepped this frame is not moved on
            // twice; its cleared flag keeps it out anyway.
            if (animator.needsFirstPose) animator.advance(0);
        });
    }

    /// By index, since a pose or an event may wake further animators.
    template <class Action>
    void forEachLive(Action action) {
        // The size is read anew each round, so an animator woken during the pass is handled in the
        // same pass.
        for (std::size_t index = 0; index < awake.size(); ++index) { // NOLINT(modernize-loop-convert)
            Animator* animator = awake[index].get();
            if (animator && animator->isLive()) guarded(*animator, [&] { action(*animator); });
        }
    }

    std::vector<Ref<Animator>> awake;
};

ENGINE_COMPONENT(Animator);

void Animator::describe(Binding<Animator>& bind) {
    bind.field("controller", &Animator::setController);
    bind.field("speed", &Animator::playSpeed);
    ENGINE_BIND(unscaled, setTrigger, resetTrigger, restart);
}

std::string Animator::controllerName() const {
    return playing().machine().name;
}

void Animator::setController(std::string newAddress) {
    address = std::move(newAddress);
    // The old playback is detached first and kept alive by the local pointer while it restores the
    // pose. The next call to playing() then builds one for the new address, even if the address is
    // unchanged.
    if (const std::shared_ptr<Playback> previous = std::exchange(playback, nullptr)) previous->showRestPose();
    needsFirstPose = true;
    wake();
}

void Animator::overrideClip(std::string_view state, std::string_view clip) {
    guarded(*this, [&] {
        // Resolves the state before the clip is loaded. A failure in either is caught by the guard
        // and leaves the state's clip as it was.
        const Playback::StatePlace place = playing().state(state);
        place.layer.overrideClip(place.index, animations().clip(clip));
        wake();
    });
}

void Animator::setTrigger(std::string_view name) {
    if (object().isActive()) setParameter(name, 1);
}

void Animator::resetTrigger(std::string_view name) {
    setParameter(name, 0);
}

void Animator::setBool(std::string_view name, bool value) {
    setParameter(name, value ? 1 : 0);
}

void Animator::setInt(std::string_view name, int value) {
    // All parameters are stored as floats, so whole numbers are exact only up to 16,777,216 in
    // size.
    setParameter(name, static_cast<float>(value));
}

void Animator::setFloat(std::string_view name, float value) {
    if (std::isfinite(value)) setParameter(name, value);
}

void Animator::setFloat(std::string_view name, float target, float dampSeconds) {
    // Exponential decay, which gives the same result for one long frame as for two halves of it.
    // With a frame of 0.1 s and a damping of 0.1 s, about 0.37 of the distance is left: going from
    // 0 to 10 yields about 6.3. A damping of zero or less jumps to the target.
    const float shareLeft = dampSeconds > 0 ? std::exp(-frameSeconds() / dampSeconds) : 0;
    setFloat(name, std::lerp(target, getFloat(name), shareLeft));
}

bool Animator::getBool(std::string_view name) const {
    return getFloat(name) != 0;
}

int Animator::getInt(std::string_view name) const {
    return toInt(getFloat(name));
}

float Animator::getFloat(std::string_view name) const {
    const float* value = playing().parameter(name);
    return value ? *value : 0;
}

bool Animator::hasParameter(std::string_view name) const {
    return playing().parameter(name) != nullptr;
}

void Animator::play(std::string_view state, float normalizedTime) {
    enter(state, 0, normalizedTime);
}

void Animator::crossFade(std::string_view state, float fadeSeconds) {
    enter(state, fadeSeconds, 0);
}

bool Animator::hasState(std::string_view state) const {
    return playing().findState(state).has_value();
}

Animator::State Animator::currentState(int layer) const {
    const LayerPlayer* player = playing().layer(layer);
    if (!player) return {};

    const float stateSpeed = player->stateSpeed();
    // A clip of 2 s at state speed 2 reports 1 s. A speed of zero or less would give no usable
    // length, so the clip's own length is reported.
    return {player->state().name, player->normalizedTime(), player->clip().length / (stateSpeed > 0 ? stateSpeed : 1)};
}

bool Animator::isIn(std::string_view state, int layer) const {
    const LayerPlayer* player = playing().layer(layer);
    return player && player->state().name == state;
}

bool Animator::isFading(int layer) const {
    const LayerPlayer* player = playing().layer(layer);
    return player && player->isFading();
}

std::vector<Animator::Playing> Animator::playingClips() const {
    std::vector<Playing> clips;
    // The loop ends at the first index without a layer, so an animator with no file yields an
    // empty list.
    for (int index = 0; const LayerPlayer* player = playing().layer(index); ++index) {
        const Clip& clip = player->clip();
        clips.push_back({&clip, player->shownShare() * clip.length});
    }
    return clips;
}

void Animator::restart() {
    // With no playback yet there is nothing to reset, and none is created just for that.
    if (playback) playback->restart();
    needsFirstPose = true;
    wake();
}

int Animator::layerIndex(std::string_view name) const {
    const std::optional<std::size_t> index = playing().machine().findLayer(name);
    return index ? static_cast<int>(*index) : -1;
}

float Animator::layerWeight(int layer) const {
    const LayerPlayer* player = playing().layer(layer);
    return player ? player->weight() : 0;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = playing().layer(layer)) player->setWeight(weight);
    wake();
}

void Animator::checkTracks() const {
    playing().bindEveryClip();
}

void Animator::onEnable() {
    wake();
}

void Animator::onDisable() {
    // Runs both when the component is disabled and when its object is deactivated; only the latter
    // loses its states and parameters.
    if (!object().isActive()) restart();
}

Playback& Animator::playing() const {
    if (!playback) {
        // Starts from an empty machine. If loading throws, the guard handles it and the empty
        // machine is kept, so the file is not tried again on every call but only after
        // setController.
        auto machine = std::make_shared<const StateMachine>();
        if (!address.empty()) guarded(*this, [&] { machine = animations().machine(address); });
        playback = std::make_shared<Playback>(std::move(machine), object());
    }
    return *playback;
}

void Animator::advance(float seconds) {
    // Cleared before any event runs, so that an event which restarts the animator can set it
    // again.
    needsFirstPose = false;
    // An event may call setController, which lets go of the member pointer; this copy keeps the
    // playback alive until the loop is done.
    const std::shared_ptr<Playback> running = playing().shared_from_this();
    // A speed of zero or less passes no time, so clips never run backwards, yet the pose is still
    // shown.
    for (const ClipEvent* event : running->advance(playSpeed > 0 ? seconds * playSpeed : 0))
        perform(*event);
}

void Animator::perform(const ClipEvent& event) const {
    if (!event.sound.empty()) mixer().playOnce(event.sound, event.volume);
    // The order matters: the method is sent even for an optional event, and the optional flag only
    // silences the fault when nobody took it.
    if (event.method.empty() || object().send(event.method, event.argument) || event.optional) return;
    reportFault(event.origin, fmt::format("nothing on {} has the method \"{}\"", object().path(), event.method));
}

void Animator::enter(std::string_view state, float fadeSeconds, float startShare) {
    guarded(*this, [&] {
        const Playback::StatePlace place = playing().state(state);
        // A start that is NaN or infinite becomes 0, and so does a negative one. Values above 1
        // are passed on.
        place.layer.enter(place.index, fadeSeconds, std::isfinite(startShare) ? std::max(startShare, 0.0f) : 0);
        wake();
    });
}

void Animator::setParameter(std::string_view name, float value) {
    float* parameter = playing().parameter(name);
    // Stores the value and compares it with the old one in one step. Writing the same value every
    // frame therefore does not keep a settled animator awake.
    if (parameter && std::exchange(*parameter, value) != value) wake();
}

float Animator::frameSeconds() const {
    return unscaled ? clock().unscaledDeltaTime() : clock().deltaTime();
}

void Animator::wake() {
    // Disturbed even when not live, so that the change is still noticed once the animator is
    // enabled and wakes.
    if (playback) playback->disturb();
    if (isLive()) service<Animators>().add(*this);
}

} // namespace engine
