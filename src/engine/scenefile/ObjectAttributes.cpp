/*
 * Applies what an element says about the object itself by walking a fixed table of setters, not
 * the attributes as written. The table's order therefore decides the order of effects, whatever
 * order the file uses. Setters throw on text they cannot parse; the loop turns that into a fault
 * at the attribute's line and goes on with the next setter. The same table decides which attribute
 * names belong to the object.
 */
#include "engine/scenefile/ObjectAttributes.h"

#include "engine/base/Strings.h"
#include "engine/core/Faults.h"
#include "engine/scenefile/FieldValue.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr float half = 0.5f;
// x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top. Where min
// and max are equal the anchor is a single point; otherwise it spans, as "fill-x" does from x 0 to
// 1 at y 0.5.
const std::array<NamedAnchor, 16> namedAnchors{{
    {"center", {half, half}, {half, half}},
    {"top", {half, 1}, {half, 1}},
    {"bottom", {half, 0}, {half, 0}},
    {"left", {0, half}, {0, half}},
    {"right", {1, half}, {1, half}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, half}, {1, half}},
    {"fill-y", {half, 0}, {half, 1}},
    {"fill-top", {0, 1}, {1, 1}},
    {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
}};

const NamedAnchor* findAnchor(std::string_view name) {
    const auto* match = std::ranges::find(namedAnchors, name, &NamedAnchor::name);
    return match == namedAnchors.end() ? nullptr : match;
}

void setPivot(Object& object, std::string_view text) {
    const NamedAnchor* named = findAnchor(text);
    // A name that spans gives its middle: "fill-top" is ((0, 1) + (1, 1)) * 0.5 = (0.5, 1).
    object.setPivot(named ? (named->min + named->max) * half : parseVec2(text));
}

// Four numbers are min x, min y, max x and max y; other counts are left to `parseVec2` and set
// both corners to one point, so "0.5" is the centre.
void setAnchor(Object& object, std::string_view text) {
    if (const NamedAnchor* named = findAnchor(text)) {
        object.setAnchors(named->min, named->max);
        // A named anchor brings its pivot along, while numbers leave the pivot alone. "pivot"
        // stands after "anchor" in `setters`, so an explicit one still wins.
        setPivot(object, text);
    } else if (const std::vector<float> numbers = parseNumbers(text); numbers.size() == 4) {
        object.setAnchors({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    } else {
        object.setAnchors(parseVec2(text), parseVec2(text));
    }
}

void setActive(Object& object, std::string_view text) {
    const auto active = parseBool(text);
    if (!active) throw std::runtime_error(fmt::format("\"{}\" is not true or false", text));
    object.setActive(*active);
}

struct Setter {
    std::string_view name;
    void (*set)(Object&, std::string_view);
    /// Used where the attribute is absent, unless empty.
    std::string_view fallback;
};

/// In the order in which they must be applied.
constexpr std::array<Setter, 9> setters{{
    {"tag", [](Object& object, std::string_view text) { object.setTag(std::string(text)); }},
    {"active", setActive},
    {"anchor", setAnchor},
    {"pivot", setPivot},
    {"size", [](Object& object, std::string_view text) { object.setExtraSize(parseVec2(text)); }, "0"},
    {"position", [](Object& object, std::string_view text) { object.setPosition(parseVec2(text)); }},
    {"inset", [](Object& object, std::string_view text) { object.setInsets(parseInsets(text)); }, "0"},
    {"scale", [](Object& object, std::string_view text) { object.setScale(parseVec2(text)); }},
    {"rotation", [](Object& object, std::string_view text) { object.setRotation(parseVec2(text).x); }},
}};

} // namespace

bool isObjectAttribute(std::string_view name) {
    return std::ranges::find(setters, name, &Setter::name) != setters.end();
}

void applyObjectAttributes(Object& object, const std::vector<XmlAttribute>& attributes) {
    for (const Setter& setter : setters) {
        const auto attribute = std::ranges::find(attributes, setter.name, &XmlAttribute::name);
        if (attribute == attributes.end()) {
            // An absent "size" or "inset" is set to zero, while the other absent attributes leave
            // the object as it was made.
            if (!setter.fallback.empty()) setter.set(object, setter.fallback);
            continue;
        }
        try {
            setter.set(object, attribute->value);
        } catch (const std::exception& error) {
            reportFault(attribute->line.text(), error.what());
        }
    }
}

} // namespace engine
