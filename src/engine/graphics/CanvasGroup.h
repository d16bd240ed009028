#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Fades, greys, locks or lets taps through everything on and below its object.
class CanvasGroup : public Component {
public:
    static void describe(Binding<CanvasGroup>& bind);

    float alpha() const { return opacity; }
    void setAlpha(float alpha);
    /// From 0, grey, to 1.
    float saturation() const { return colorShare; }
    void setSaturation(float saturation);
    /// While false, the widgets below still stop taps but do not answer them.
    bool isInteractable() const { return interactable; }
    void setInteractable(bool answers) { interactable = answers; }
    /// While false, taps go through to what lies behind. An alpha of 0 alone does not do that.
    bool blocksTaps() const { return blocking; }
    void setBlocksTaps(bool blocks) { blocking = blocks; }

    /// No enabled group on or above the object is locked.
    static bool allowsInteraction(const Object& object);

private:
    float opacity = 1;
    float colorShare = 1;
    bool interactable = true;
    bool blocking = true;
};

} // namespace engine
