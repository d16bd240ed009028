#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"

namespace game {

class CapoField;

/// Lets the player carry a placed capo to another field, where he changes places with whoever stands there. Until the
/// drop only the figure moves; the board stays as it is.
class CapoDrag : public engine::Component, public engine::DragHandler {
public:
    /// How near to a field's middle a figure must be dropped, along each axis.
    static constexpr float reach = 80;

    static bool oneCapoCurrentlyDragged() { return static_cast<bool>(dragged); }
    /// Ends the drag that is under way, if any, with the figure where it came from.
    static void putBack();

private:
    bool takesDrag(engine::Vec2 direction) const override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

    CapoField& ownField() const;
    /// Its own where no open field is near.
    CapoField& getClosestCapoField() const;
    void changePlacesWith(CapoField& target);

    static inline auto& dragged = engine::state<engine::Ref<CapoDrag>>();

    engine::Vec2 originalPos{0};
    /// From the pointer to the figure's feet.
    engine::Vec2 grip{0};
};

} // namespace game
