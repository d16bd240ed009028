#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sorting.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

/// A marker on a button: an exclamation mark where something waits, or an arrow where a tutorial points. It is a child
/// of the marked object, and stays until its owner destroys it.
class Notifier : public engine::Component {
public:
    enum class NOTIFIERSTYLE { ExclamationMark, Arrow };

    static void describe(engine::Binding<Notifier>& bind);

    /// True while the first form below makes a marker. Whoever puts one only where none is yet waits for it to be
    /// false.
    static inline bool instantiating = false;

    /// The marker is there when the call returns.
    static Notifier& InstantiateAsync(engine::Object& target, NOTIFIERSTYLE style, float scale);
    /// At full size, in the middle of its target. A `direction` above zero makes it bob sideways.
    static Notifier& InstantiateAsync(engine::Object& target, float direction, NOTIFIERSTYLE style);

    void SetSortingLayer(engine::SortingLayer layer, int order);
    /// Spreads the marker over its target, and puts its picture at `pivot` of it.
    void SetPivot();
    /// Shows the picture of its style.
    void InitArrow();

private:
    static Notifier& create(engine::Object& target, NOTIFIERSTYLE style);

    NOTIFIERSTYLE style = NOTIFIERSTYLE::ExclamationMark;
    /// In the target's rectangle: 0 0 is its lower left corner, 1 1 its upper right one.
    engine::Vec2 pivot{0.5f};
    std::vector<engine::Sprite> styleSprites;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Object> posTransform;
};

} // namespace game
