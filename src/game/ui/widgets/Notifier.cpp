/*
 * Makes markers from one template, as children of the objects they mark. Both creating forms go
 * through `create`, which gives the marker its style and picture. The first form then places and
 * scales it under a raised flag, while the second sets only the animator's direction.
 */
#include "game/ui/widgets/Notifier.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"

namespace game {

namespace {

constexpr engine::Vec2 upperRightCorner{0.9f, 0.9f};
// Above 1 in height, so the arrow stands outside: over a target 100 high it is anchored at 120.
constexpr engine::Vec2 aboveTopEdge{0.5f, 1.2f};

// Raised for as long as a marker is made; also a failed creation lowers it, or nobody would make a marker again.
class Instantiating {
public:
    // A switch and not a count: were two of these nested, the end of the inner one would lower the
    // flag for the outer.
    Instantiating() { Notifier::instantiating = true; }
    ~Instantiating() { Notifier::instantiating = false; }
    Instantiating(const Instantiating&) = delete;
    Instantiating& operator=(const Instantiating&) = delete;
};

} // namespace

ENGINE_COMPONENT(Notifier);

void Notifier::describe(engine::Binding<Notifier>& bind) {
    ENGINE_BIND(styleSprites, image, posTransform);
}

Notifier& Notifier::InstantiateAsync(engine::Object& target, NOTIFIERSTYLE style, float scale) {
    const Instantiating flag;
    Notifier& marker = create(target, style);
    marker.pivot = style == NOTIFIERSTYLE::Arrow ? aboveTopEdge : upperRightCorner;
    marker.SetPivot();
    marker.posTransform->setScale(scale);
    return marker;
}

Notifier& Notifier::InstantiateAsync(engine::Object& target, float direction, NOTIFIERSTYLE style) {
    Notifier& marker = create(target, style);
    marker.get<engine::Animator>().setFloat("Direction", direction);
    return marker;
}

void Notifier::SetSortingLayer(engine::SortingLayer layer, int order) {
    get<engine::Canvas>().setSorting(layer, order);
}

void Notifier::SetPivot() {
    object().setAnchors({0, 0}, {1, 1});
    posTransform->setAnchors(pivot, pivot);
}

void Notifier::InitArrow() {
    // The style's number is the index, so `styleSprites` must keep the order of the enum: Arrow
    // takes entry 1. A list too short makes `at` throw.
    if (image) image->setSprite(styleSprites.at(static_cast<std::size_t>(style)));
}

Notifier& Notifier::create(engine::Object& target, NOTIFIERSTYLE style) {
    auto& marker = engine::instantiate("ui/Notifier", target).get<Notifier>();
    // Must come before `InitArrow`, which picks the picture by it.
    marker.style = style;
    marker.InitArrow();
    return marker;
}

} // namespace game
