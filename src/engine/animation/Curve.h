#pragma once

#include "engine/animation/Easing.h"

#include <vector>

namespace engine {

struct FieldValue;

/// A number that changes over time, given by keys. It is level before the first key and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Shapes the way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    /// From 0 at time 0 to 1 at time 1.
    static Curve eased(Ease ease);
    /// "0: 0; 0.5 outQuad: 1", one number, or the name of an easing. Throws on anything else.
    static Curve parse(std::string_view text);

    /// Zero when there are no keys.
    float evaluate(float time) const;
    void addKey(Key key);

    const std::vector<Key>& keys() const { return sortedKeys; }
    bool isEmpty() const { return sortedKeys.empty(); }
    /// The time of the last key.
    float duration() const { return isEmpty() ? 0 : sortedKeys.back().time; }

private:
    std::vector<Key> sortedKeys;
};

void readField(const FieldValue& value, Curve& field);

} // namespace engine
