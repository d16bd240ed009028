#pragma once

#include "engine/core/Component.h"

namespace engine {

class Playback;
struct Clip;
struct ClipEvent;

/// Plays an animation file on its object and the object's children: see docs/animation.md.
///
/// Deactivating the object resets states and parameters; disabling the component only pauses. Changes take effect
/// in the frame's animation step, after the frame hooks and routines.
class Animator : public Component {
public:
    struct State {
        /// Empty when there is no such layer.
        std::string name;
        /// 1 at the end of the clip; a loop counts on, and any other clip stops a little above 1.
        float normalizedTime = 0;
        /// Seconds that the clip takes at the state's speed.
        float length = 0;
    };

    /// A clip that a layer plays, and how far into it the layer stands.
    struct Playing {
        const Clip* clip = nullptr;
        /// Seconds of the clip, counted within its loop.
        float seconds = 0;
    };

    static void describe(Binding<Animator>& bind);

    /// The address of the animation file; empty for none.
    const std::string& controller() const { return address; }
    /// The name that the file gives itself.
    std::string controllerName() const;
    /// Goes back to the rest pose and starts the other file, with no clip overridden.
    void setController(std::string newAddress);
    /// From now on the state plays another clip: "address" of a one-clip file, or "address:State".
    void overrideClip(std::string_view state, std::string_view clip);

    // Parameters. One that the file does not declare is ignored, and reads as zero.

    /// Stays set until a transition uses it. Dropped while the object is inactive.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    void setInt(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    /// Moves one frame's worth towards `target`, which is all but reached after a few times `dampSeconds`.
    void setFloat(std::string_view name, float target, float dampSeconds);
    bool getBool(std::string_view name) const;
    int getInt(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // States

    /// Starts the state anew, on whichever layer has it. An unknown state is a fault.
    void play(std::string_view state, float normalizedTime = 0);
    void crossFade(std::string_view state, float fadeSeconds);
    bool hasState(std::string_view state) const;
    /// During a cross-fade this is the state that is faded to.
    State currentState(int layer = 0) const;
    bool isIn(std::string_view state, int layer = 0) const;
    bool isFading(int layer = 0) const;
    /// What each layer plays just now, the state faded to during a cross-fade.
    std::vector<Playing> playingClips() const;
    /// Back to the rest pose, the first states and the parameters' first values.
    void restart();

    /// -1 when there is none of that name.
    int layerIndex(std::string_view name) const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    float speed() const { return playSpeed; }
    void setSpeed(float speed) { playSpeed = speed; }
    /// Runs on real time, whatever the time scale.
    void setUnscaled(bool onRealTime) { unscaled = onRealTime; }

    /// Reports as faults the tracks of all states whose child, component or field is not there.
    void checkTracks() const;

private:
    friend class Animators;

    void onEnable() override;
    void onDisable() override;

    /// Made on first use. Without a readable file it has no layers and no parameters.
    Playback& playing() const;
    /// Lets that much time pass, shows the pose and calls the events that were passed.
    void advance(float seconds);
    void perform(const ClipEvent& event) const;
    void enter(std::string_view state, float fadeSeconds, float startShare);
    void setParameter(std::string_view name, float value);
    float frameSeconds() const;
    void wake();

    std::string address;
    /// Shared with a frame in progress, in which an event may change the controller.
    mutable std::shared_ptr<Playback> playback;
    float playSpeed = 1;
    bool unscaled = false;
    bool listed = false;
    bool needsFirstPose = true;
};

} // namespace engine
