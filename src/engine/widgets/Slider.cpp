/*
 * Keeps a number within a range and shows it through a fill and the anchors of a handle. Presses
 * and drags both go through follow, which turns a place on the track into a value for setValue.
 * That leaves rounding, clamping and drawing to setValueSilently and reports only a real change.
 */
#include "engine/widgets/Slider.h"

#include "engine/graphics/Image.h"
#include "engine/scenefile/Binding.h"

#include <cmath>

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::describe(Binding<Slider>& bind) {
    bind.inherit<Control>();
    bind.field("value", &Slider::current);
    bind.field("min", &Slider::lowest);
    bind.field("max", &Slider::highest);
    bind.field("fillImage", &Slider::fill);
    ENGINE_BIND(handle, wholeNumbers, onValueChanged, setValue);
}

void Slider::setValue(float value) {
    const float before = current;
    setValueSilently(value);
    if (current != before) onValueChanged(current);
}

void Slider::setValueSilently(float value) {
    // NaN would slip through the clamp and, being unequal to itself, be reported as a change every
    // time.
    if (std::isnan(value)) value = lowest;
    current = glm::clamp(wholeNumbers ? std::round(value) : value, lowest, highest);
    show();
}

void Slider::setRange(float min, float max) {
    lowest = min;
    highest = max;
    // Fits the value to the new range: 8 in a range of 0 to 5 becomes 5 and is reported.
    setValue(current);
}

float Slider::normalizedValue() const {
    return highest > lowest ? (current - lowest) / (highest - lowest) : 0;
}

void Slider::onCreate() {
    Control::onCreate();
    if (!fill) fill = find<Image>("Fill");
    if (!handle) handle = find("Handle");
    if (fill) fill->setFill(Fill::Left);
    setValueSilently(current);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    follow(event);
}

void Slider::follow(const PointerEvent& event) {
    const Object& track = handle ? *handle->parent() : object();
    if (!answers() || track.size().x <= 0) return;

    // On a track 200 wide that starts at -100, a pointer at 50 gives 0.75, or 7.5 in a range of 0
    // to 10. Shares beyond the ends are clamped later.
    const float share = (event.positionIn(track).x - track.rect().min.x) / track.size().x;
    setValue(std::lerp(lowest, highest, share));
}

void Slider::show() {
    const float share = normalizedValue();
    if (fill) fill->setFillAmount(share);
    if (handle) handle->setAnchors({share, handle->anchorMin().y}, {share, handle->anchorMax().y});
}

} // namespace engine
