#pragma once

#include "engine/animation/Rig.h"
#include "engine/animation/StateMachine.h"

namespace engine {

/// Where one layer of one animator stands: its state, the time in it, and the pose that it is fading from.
class LayerPlayer {
public:
    /// The animator's parameter values, in the order of the file's.
    struct Parameters {
        const std::vector<StateMachine::Parameter>& declared;
        std::vector<float> values;
    };

    LayerPlayer(const StateMachine::Layer& layer, Rig& rig, Parameters& parameters);

    void restart();
    void enter(std::size_t nextState, float fadeSeconds = 0, float startShare = 0);
    void overrideClip(std::size_t ofState, std::shared_ptr<const Clip> replacement);

    /// Moves on, takes the transitions that are open and appends the events passed. Tells whether the pose changed.
    bool advance(float seconds, std::vector<const ClipEvent*>& passed);
    /// Nothing more will happen unless a parameter changes.
    bool isSettled() const;
    /// Lays this layer over those beneath it.
    void addTo(Pose& pose);

    const StateMachine::State& state() const { return layer.states[stateIndex]; }
    const Clip& clip() const { return *clipOf(0); }
    float normalizedTime() const { return static_cast<float>(shareAt(time)); }
    /// How far into its clip the pose stands, as a share from 0 to 1; a looping clip's share is the one within its
    /// round.
    float shownShare() const;
    float stateSpeed() const;
    bool isFading() const { return fadeTime < fadeLength; }

    float weight() const { return ownWeight; }
    void setWeight(float weight);

private:
    const std::shared_ptr<const Clip>& clipOf(std::size_t blendPoint) const;
    /// In double precision, so that no exit is reached before an event of the same moment.
    double shareAt(double clipTime) const;
    void bindClips();
    void collectEvents(double after, std::vector<const ClipEvent*>& passed) const;
    const StateMachine::Transition* openTransition(double timeBefore) const;
    bool isOpen(const StateMachine::Transition& transition, double timeBefore) const;
    void take(const StateMachine::Transition& transition);
    void keepPose();
    void sampleState(const Pose& beneath);
    void sample(std::size_t blendPoint, const Pose& beneath, Pose& result) const;
    void mixInto(Pose& result, const Pose& other, float share, const Pose& beneath) const;

    const StateMachine::Layer& layer;
    Rig& rig;
    Parameters& parameters;
    std::map<std::size_t, std::shared_ptr<const Clip>> overrides;
    /// For each blend point of the state, the channels of its clip's tracks.
    std::vector<std::span<const std::size_t>> channels;

    std::size_t stateIndex = 0;
    /// Seconds of the clip; it goes on counting through loops.
    double time = 0;
    float fadeTime = 0;
    float fadeLength = 0;
    float ownWeight = 1;
    /// The state has not had its first frame.
    bool isNew = true;
    bool poseIsStale = true;

    Pose ownPose;
    Pose fadeFrom;
    Pose scratch;
};

} // namespace engine
