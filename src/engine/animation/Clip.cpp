/*
 * Computes what a track holds at a given time by blending the keys around it, then combines the
 * result with the pose beneath.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/Keys.h"

#include <cmath>

namespace engine {

TrackValue mix(const TrackValue& from, const TrackValue& to, float share) {
    if (from.steps || to.steps) return share < 0.5f ? from : to;

    TrackValue mixed = from;
    for (std::size_t index = 0; index < mixed.numbers.size(); ++index) {
        mixed.numbers[index] = std::lerp(from.numbers[index], to.numbers[index], share);
    }
    return mixed;
}

TrackValue Track::valueAt(float time, const TrackValue& beneath) const {
    const auto [from, to, share] = keysAround(keys, time);
    // A stepping key holds until the next one; mix alone would switch half way.
    TrackValue value = from.value.steps ? from.value : mix(from.value, to.value, share);
    // Only the first number is combined, since offsets and factors are read as one track per axis.
    if (relation == Relation::Adds) value.numbers[0] += beneath.numbers[0];
    if (relation == Relation::Multiplies) value.numbers[0] *= beneath.numbers[0];
    return value;
}

} // namespace engine
