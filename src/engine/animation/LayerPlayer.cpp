/*
 * Plays one layer of a state machine and lays its pose over that of the layers beneath. advance()
 * moves the time, gathers the events passed and takes open transitions; addTo() then samples the
 * state's clips and mixes in a running fade. Entering a state or replacing a clip empties
 * channels, and addTo() adds nothing until the next advance() binds the clips again. ownPose is
 * kept between calls, as the next fade starts from it.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using Transition = StateMachine::Transition;

/// States with no length are passed through within one frame, but a ring of them must not hang the game.
constexpr int mostTransitionsInAFrame = 8;
/// Of a frame that spans many rounds of a loop, only the last ones call their events.
constexpr double mostRoundsInAFrame = 16;

} // namespace

LayerPlayer::LayerPlayer(const StateMachine::Layer& layer, Rig& rig, Parameters& parameters)
    : layer(layer), rig(rig), parameters(parameters), stateIndex(layer.firstState), ownWeight(layer.weight) {}

void LayerPlayer::restart() {
    channels.clear();
    ownWeight = layer.weight;
    enter(layer.firstState);
}

void LayerPlayer::enter(std::size_t nextState, float fadeSeconds, float startShare) {
    // Must come before stateIndex changes, as it samples the state being left.
    if (state().keepsPose && !channels.empty()) keepPose();
    // Unless keepPose() has just sampled it anew, ownPose holds the last mixture of a running
    // fade, so a new fade starts without a jump.
    if (fadeSeconds > 0) fadeFrom = ownPose;
    fadeTime = 0;
    fadeLength = fadeSeconds;

    stateIndex = nextState;
    time = startShare * clip().length;
    channels.clear();
    isNew = true;
    poseIsStale = true;
}

void LayerPlayer::overrideClip(std::size_t ofState, std::shared_ptr<const Clip> replacement) {
    overrides[ofState] = std::move(replacement);
    channels.clear();
    poseIsStale = true;
}

bool LayerPlayer::advance(float seconds, std::vector<const ClipEvent*>& passed) {
    const double timeBefore = time;
    // A state just entered is first shown at its starting time; its clock moves from the next call
    // on.
    if (!isNew && !isSettled()) {
        time += seconds * stateSpeed();
        fadeTime += seconds;
        poseIsStale = poseIsStale || seconds > 0;
        collectEvents(timeBefore, passed);
    }

    const Transition* transition = openTransition(timeBefore);
    for (int taken = 0; transition && taken < mostTransitionsInAFrame; ++taken) {
        // A state of no length that is entered and left in one frame reports its events here, as
        // the call after the loop serves only the last state.
        if (isNew && clip().length == 0) collectEvents(-1, passed);
        take(*transition);
        transition = clip().length == 0 ? openTransition(0) : nullptr;
    }

    // Starts just below the current time, so that an event at the very start counts.
    if (std::exchange(isNew, false)) collectEvents(std::nextafter(time, -1.0), passed);
    if (channels.empty()) bindClips();
    // The blend parameter can change while time stands still, so such a state always reports a
    // change.
    return std::exchange(poseIsStale, false) || state().blendParameter.has_value();
}

bool LayerPlayer::isSettled() const {
    if (isNew || isFading()) return false;
    if (clip().length > 0 && (clip().loops || time <= clip().length)) return false;

    // An exit may lie past the clip's end: with exit 1.5 the time must run on for half a length
    // more, or the transition would not open.
    const auto liesAhead = [this](const Transition& way) { return way.exit && *way.exit > shareAt(time); };
    return clip().length == 0 || (std::ranges::none_of(state().transitions, liesAhead) &&
                                  std::ranges::none_of(layer.sharedTransitions, liesAhead));
}

void LayerPlayer::addTo(Pose& pose) {
    if (ownWeight <= 0 || channels.empty()) return;

    sampleState(pose);
    if (isFading()) {
        fadeFrom.resize(pose.size());
        mixInto(ownPose, fadeFrom, 1 - fadeTime / fadeLength, pose);
    }
    for (std::size_t channel = 0; channel < pose.size(); ++channel) {
        const std::optional<TrackValue>& own = ownPose[channel];
        if (!own) continue;
        pose[channel] = ownWeight < 1 ? mix(pose[channel].value_or(rig.restValue(channel)), *own, ownWeight) : *own;
    }
}

float LayerPlayer::stateSpeed() const {
    const std::optional<std::size_t>& factor = state().speedParameter;
    return std::max(0.0f, state().speed * (factor ? parameters.values[*factor] : 1));
}

void LayerPlayer::setWeight(float weight) {
    ownWeight = clamp01(weight);
    poseIsStale = true;
}

const std::shared_ptr<const Clip>& LayerPlayer::clipOf(std::size_t blendPoint) const {
    const auto replaced = overrides.find(stateIndex);
    return replaced == overrides.end() ? state().clips[blendPoint].clip : replaced->second;
}

double LayerPlayer::shareAt(double clipTime) const {
    return clip().length > 0 ? clipTime / clip().length : 1;
}

float LayerPlayer::shownShare() const {
    const bool repeats = clip().loops && clip().length > 0;
    const auto share = static_cast<float>(repeats ? std::fmod(shareAt(time), 1) : std::min(shareAt(time), 1.0));
    // A moment a hair before the round's end rounds to the whole round, where the next round begins.
    return repeats && share >= 1 ? 0 : share;
}

void LayerPlayer::bindClips() {
    for (std::size_t point = 0; point < state().clips.size(); ++point)
        channels.push_back(rig.bind(clipOf(point)));
}

void LayerPlayer::collectEvents(double after, std::vector<const ClipEvent*>& passed) const {
    const Clip& playing = clip();
    if (playing.events.empty()) return;

    const bool repeats = playing.loops && playing.length > 0;
    const double lastRound = repeats ? std::floor(time / playing.length) : 0;
    const double roundsSpanned = repeats ? std::ceil((time - after) / playing.length) : 0;
    // Oldest round first, and none before round 0. With length 1, after 1.9 and time 2.3,
    // lastRound is 2 and one round back is searched too: an event at 0.95 is due at 1.95 and one
    // at 0.2 at 2.2, so both pass.
    for (int back = toInt(std::min({roundsSpanned, lastRound, mostRoundsInAFrame})); back >= 0; --back) {
        for (const ClipEvent& event : playing.events) {
            const double due = (lastRound - back) * playing.length + event.time;
            if (due > after && due <= time) passed.push_back(&event);
        }
    }
}

const Transition* LayerPlayer::openTransition(double timeBefore) const {
    for (const StateMachine::SharedTransition& transition : layer.sharedTransitions) {
        if (transition.leadsFrom(stateIndex) && isOpen(transition, timeBefore)) return &transition;
    }
    for (const Transition& transition : state().transitions) {
        if (isOpen(transition, timeBefore)) return &transition;
    }
    return nullptr;
}

bool LayerPlayer::isOpen(const Transition& transition, double timeBefore) const {
    if (transition.exit && clip().length > 0) {
        const double beyondExit = shareAt(time) - *transition.exit;
        if (beyondExit < 0) return false;

        const bool comesEachRound = clip().loops && *transition.exit <= 1;
        // Open only in the frame that crosses the exit in a round. With exit 0.75, going from 0.6
        // to 0.8 moves the floor from -1 to 0 and opens; from 0.8 to 0.9 it stays 0, and the next
        // chance is at 1.75.
        if (comesEachRound && std::floor(beyondExit) == std::floor(shareAt(timeBefore) - *transition.exit))
            return false;
    }
    return std::ranges::all_of(transition.conditions, [this](const StateMachine::Condition& condition) {
        return condition.holdsFor(parameters.values[condition.parameter]);
    });
}

void LayerPlayer::take(const Transition& transition) {
    for (const StateMachine::Condition& condition : transition.conditions) {
        const bool isTrigger = parameters.declared[condition.parameter].kind == StateMachine::Parameter::Kind::Trigger;
        // A trigger is used up by the transition it opens, so it cannot open another in the same
        // frame.
        if (isTrigger) parameters.values[condition.parameter] = 0;
    }
    enter(transition.target, transition.fadeSeconds);
}

void LayerPlayer::keepPose() {
    // The state may be left in the very frame that reaches its last keys, before those were shown.
    rig.noteRestPose();
    // Sampled over an empty pose, so tracks build on the rig's rest values and not on lower
    // layers.
    sampleState(Pose(rig.channelCount()));
    rig.keep(ownPose);
}

void LayerPlayer::sampleState(const Pose& beneath) {
    const std::vector<StateMachine::BlendPoint>& points = state().clips;
    const std::optional<std::size_t>& parameter = state().blendParameter;
    const float value = parameter ? parameters.values[*parameter] : 0;

    std::size_t lower = 0;
    // Finds the last point at or below value, which needs the points in rising order. Points at 0,
    // 1 and 3 with value 2 give the second and third in equal shares.
    while (lower + 1 < points.size() && points[lower + 1].at <= value)
        ++lower;
    sample(lower, beneath, ownPose);
    if (lower + 1 == points.size()) return;

    sample(lower + 1, beneath, scratch);
    mixInto(ownPose, scratch, inverseLerp(points[lower].at, points[lower + 1].at, value), beneath);
}

void LayerPlayer::sample(std::size_t blendPoint, const Pose& beneath, Pose& result) const {
    const Clip& sampled = *clipOf(blendPoint);
    const float share = shownShare();

    result.assign(beneath.size(), std::nullopt);
    for (std::size_t index = 0; index < sampled.tracks.size(); ++index) {
        const std::size_t channel = channels[blendPoint][index];
        // Tracks on one channel build on each other; the first starts from the pose beneath or
        // else the rest value.
        const TrackValue base = result[channel].value_or(beneath[channel].value_or(rig.restValue(channel)));
        // Blended clips of different lengths keep in step: share 0.5 reads a length of 1 at 0.5
        // and a length of 2 at 1.
        result[channel] = sampled.tracks[index].valueAt(share * sampled.length, base);
    }
}

void LayerPlayer::mixInto(Pose& result, const Pose& other, float share, const Pose& beneath) const {
    for (std::size_t channel = 0; channel < result.size(); ++channel) {
        if (!result[channel] && !other[channel]) continue;

        // A channel that only one pose sets is mixed with what lies beneath, so it fades in or out
        // instead of jumping.
        const TrackValue base = beneath[channel].value_or(rig.restValue(channel));
        result[channel] = mix(result[channel].value_or(base), other[channel].value_or(base), share);
    }
}

} // namespace engine
