#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace engine {
class CanvasGroup;
} // namespace engine

namespace game {

class Lift;

/// Keeps the side buttons in one column over the lift's shaft, from its foot upward, and takes a second only when the
/// screen is too short. Where the screen is so short that the column would reach the lift's cabin at rest, everything
/// in it is drawn smaller and a little lower, so that the buttons fit two across in the shaft below the cabin; only
/// more buttons than fit there still climb past it. A button that the lift's money tag passes behind lets the tag show
/// through for as long as it stands there.
class SideButtonColumns : public engine::Component {
public:
    static void describe(engine::Binding<SideButtonColumns>& bind);

    /// Of those children that stand in the columns.
    static constexpr std::string_view buttonTag = "SideButton";

private:
    void start() override;
    void onChildrenChanged() override { chooseColumns(); }
    void onSizeChanged() override;
    void update() override;
    engine::Routine measureCabinOnceSettled();
    void chooseColumns();
    void setCompact(bool compact);

    /// The lift's cabin, which the business brings into view at rest when it opens.
    engine::Ref<Lift> cabin;
    /// The amount over the cabin, which is see-through while the cabin is empty.
    engine::Ref<engine::CanvasGroup> cabinTag;
    /// How much of a button shows while the tag is behind it, and how long it takes to fade to that and back.
    float seeThroughAlpha = 0.3f;
    float fadeSeconds = 0.15f;
    /// The size of everything in the column where it is drawn smaller.
    float compactScale = 0.75f;
    /// How much lower its foot then lies.
    float compactDrop = 32;

    bool compact = false;
    bool placing = false;
    float rowHeight = 0;
    engine::Vec2 fullPosition;
    engine::Vec2 fullExtraSize;
    /// The column's height below the cabin at rest, in its own units at full size, or nothing while it is not known.
    std::optional<float> fullHeightBelowCabin;
    engine::RoutineHandle measuring;
};

} // namespace game
