#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Sorting.h"

namespace engine {

class Painter;

enum class Blend { Normal, Additive };

/// Anything that is drawn. A subclass paints in its object's own space: see Painter.h.
class Graphic : public Sorted {
public:
    static void describe(Binding<Graphic>& bind);

    Color color() const { return tint; }
    void setColor(Color color) { tint = color; }
    float alpha() const { return tint.a; }
    void setAlpha(float alpha) { tint.a = alpha; }
    Blend blend() const { return blending; }
    void setBlend(Blend blend) { blending = blend; }

    /// Taps on it stop here, also where it is clear. Unless told otherwise, images on a canvas take taps and nothing
    /// else does.
    bool takesTaps() const;
    void setTakesTaps(bool takes) { tapChoice = takes; }
    /// Whether a point of the object's own space is on the graphic.
    virtual bool isHitAt(Vec2 point) const { return object().rect().contains(point); }

    /// The room that it asks of a layout. `Stage::onPreferredSizeChanged` tells when to ask again.
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight(float /*width*/) const { return 0; }

    /// Encloses all that `paint` draws, in the object's own space. Nothing is painted while this is out of sight.
    virtual Rect paintedBounds() const { return object().rect(); }
    virtual void paint(Painter& painter) const = 0;

protected:
    void notifyPreferredSizeChanged();

private:
    virtual bool takesTapsByDefault() const { return false; }

    Color tint;
    Blend blending = Blend::Normal;
    std::optional<bool> tapChoice;
};

} // namespace engine
