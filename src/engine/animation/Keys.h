#pragma once

#include "engine/animation/Easing.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

/// A key as a file writes it, with its value still unread.
struct WrittenKey {
    float time = 0;
    Ease ease = Ease::Linear;
    std::string_view value;
};

// These throw std::invalid_argument for a text that they cannot read.

/// Splits "time: value; time easing: value". A bare value is one key at time 0. Times may not go back.
std::vector<WrittenKey> splitKeys(std::string_view text, Ease usualEase = Ease::Linear);
float readNumber(std::string_view text);
/// Spells out "puff_{0..2} gone" as puff_0, puff_1, puff_2, gone. A range may count down, and "{00..11}" pads.
std::vector<std::string> expandFrames(std::string_view text);

/// The pieces between separators, trimmed, but for the empty ones.
std::vector<std::string_view> splitList(std::string_view text, char separator);
/// Names stand between blanks, or between commas if there is one, so that a name can hold a blank.
std::vector<std::string_view> splitNames(std::string_view text);

template <class Key>
struct KeySpan {
    const Key& from;
    const Key& to;
    /// Already eased, so it may overshoot 0 or 1.
    float share = 0;
};

/// The two keys around a time, from a sorted list that is not empty.
template <class Key>
KeySpan<Key> keysAround(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return {keys.front(), keys.front()};
    if (next == keys.end()) return {keys.back(), keys.back()};

    const Key& last = *std::prev(next);
    return {last, *next, ease(next->ease, (time - last.time) / (next->time - last.time))};
}

} // namespace engine
