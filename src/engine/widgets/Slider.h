#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Image;

/// A number chosen by dragging a handle from left to right.
class Slider : public Control, public DragHandler {
public:
    static void describe(Binding<Slider>& bind);
    Slider() : Control(false) {}

    float value() const { return current; }
    void setValue(float value);
    void setValueSilently(float value);
    float minValue() const { return lowest; }
    float maxValue() const { return highest; }
    void setRange(float min, float max);
    /// The value as a share of the range.
    float normalizedValue() const;

    Event<float> onValueChanged;

private:
    void onCreate() override;
    void onPointerDown(const PointerEvent& event) override;
    bool takesDrag(Vec2 /*direction*/) const override { return answers(); }
    void onDrag(const PointerEvent& event) override { follow(event); }
    void follow(const PointerEvent& event);
    void show();

    Ref<Image> fill;
    Ref<Object> handle;
    float current = 0;
    float lowest = 0;
    float highest = 1;
    bool wholeNumbers = false;
};

} // namespace engine
