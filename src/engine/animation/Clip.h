#pragma once

#include "engine/animation/Easing.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// What a track holds at one moment: up to four numbers, or a text that belongs to its clip.
struct TrackValue {
    std::array<float, 4> numbers{};
    const std::string* text = nullptr;
    /// It cannot be mixed with another value.
    bool steps = false;

    static TrackValue of(float number) { return {{number}}; }
    static TrackValue ofFlag(bool flag) { return {{flag ? 1.0f : 0.0f}, nullptr, true}; }
    static TrackValue ofText(const std::string* text) { return {{}, text, true}; }
    bool operator==(const TrackValue&) const = default;
};

/// Values that step change half way.
TrackValue mix(const TrackValue& from, const TrackValue& to, float share);

enum class Property {
    X,
    Y,
    ScaleX,
    ScaleY,
    Rotation,
    Width,
    Height,
    Active,
    Alpha,
    Tint,
    TintAlpha,
    Sprite,
    Fill,
    Saturation,
    Enabled,
    Field
};

/// One thing that can be animated, seen from the animator's object.
struct Target {
    std::string path;
    Property property = Property::X;
    /// For `Property::Enabled` and `Property::Field`.
    std::string componentType;
    std::string field;

    bool operator==(const Target&) const = default;
};

struct Track {
    /// How its values relate to the pose beneath.
    enum class Relation { Replaces, Adds, Multiplies };

    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;
        TrackValue value;
    };

    Target target;
    Relation relation = Relation::Replaces;
    std::vector<Key> keys;
    /// File and line.
    std::string origin;
    bool optional = false;

    TrackValue valueAt(float time, const TrackValue& beneath) const;
};

/// A moment of a clip that calls a method or plays a sound.
struct ClipEvent {
    float time = 0;
    std::string method;
    std::string argument;
    std::string sound;
    float volume = 1;
    std::string origin;
    bool optional = false;
};

struct Clip {
    std::vector<Track> tracks;
    /// Sorted by time.
    std::vector<ClipEvent> events;
    /// What the text values of the keys point to.
    std::vector<std::shared_ptr<const std::string>> texts;
    float length = 0;
    bool loops = false;
};

} // namespace engine
