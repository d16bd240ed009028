/*
 * Turns keys or their written form into a number for a given time. The constructor and addKey()
 * keep the keys sorted by time, which the search in evaluate() relies on.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/Keys.h"
#include "engine/base/Strings.h"
#include "engine/scenefile/FieldValue.h"

#include <cctype>

namespace engine {

Curve::Curve(std::vector<Key> keys) : sortedKeys(std::move(keys)) {
    std::ranges::stable_sort(sortedKeys, {}, &Key::time);
}

Curve Curve::eased(Ease ease) {
    return Curve({{0, 0}, {1, 1, ease}});
}

Curve Curve::parse(std::string_view text) {
    text = trim(text);
    if (text.empty()) return {};
    // A leading letter is taken for an easing's name, so no key text may start with one.
    if (std::isalpha(static_cast<unsigned char>(text.front()))) return eased(parseEase(text));

    Curve curve;
    for (const WrittenKey& key : splitKeys(text))
        curve.addKey({key.time, readNumber(key.value), key.ease});
    return curve;
}

float Curve::evaluate(float time) const {
    if (isEmpty()) return 0;

    const auto [from, to, share] = keysAround(sortedKeys, time);
    return from.value + (to.value - from.value) * share;
}

void Curve::addKey(Key key) {
    // Goes behind keys of the same time, so two keys at time 1 make a jump to the value added
    // later.
    sortedKeys.insert(std::ranges::upper_bound(sortedKeys, key.time, {}, &Key::time), key);
}

void readField(const FieldValue& value, Curve& field) {
    field = Curve::parse(value.text);
}

} // namespace engine
