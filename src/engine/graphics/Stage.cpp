/*
 * Paints the scenes' graphics into draw lists and finds which graphic lies under a point. Drawing,
 * picking and listing all refresh a `DrawOrder` with a view first and then walk its entries from
 * back to front, or in reverse for picking. The window's frame uses `order`, while cameras'
 * pictures use `worldOrder`, which reaches the world only. A still may stand in for part of a
 * frame until its window releases it or the picture's size no longer suits it. `pictured` gathers
 * the cameras painted since the last frame, and `draw` empties it.
 */
#include "engine/graphics/Stage.h"

#include "engine/base/Clock.h"
#include "engine/core/Faults.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Still.h"
#include "engine/graphics/render/DrawOrder.h"
#include "engine/graphics/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

using Surroundings = DrawOrder::Surroundings;

constexpr Color black = Color::fromBytes(0, 0, 0);

/// Unlike `!isEmpty()`, false for a rectangle that is not a number.
bool hasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

/// From units with y up to pixels with y down.
Affine unitsToPixels(Vec2 unitSize, Vec2 pixelSize) {
    // With 1080 by 2160 units on 540 by 1080 pixels the scale is 0.5 and -0.5: the point 0, 0
    // lands on row 1080 and the height 2160 on row 0.
    return Affine::of({0, pixelSize.y}, 0, Vec2{1, -1} * pixelSize / unitSize);
}

// Without a main camera the world is laid out in screen units, like the canvases.
DrawOrder::View screenView(const Rect& output, const Affine& fromScreen) {
    const Ref<Camera> camera = Camera::main();
    return {output, camera ? fromScreen * camera->worldToScreen() : fromScreen, fromScreen};
}

void paintGraphic(const Graphic& graphic, const Surroundings& around, DrawList& list) {
    const Color tint = graphic.color().withAlpha(graphic.alpha() * around.alpha);
    if (!around.shown || tint.a <= 0 || !graphic.isLive()) return;

    const Affine toPixels = around.toOutput * graphic.object().toWorld();
    const Rect bounds = toPixels.bounds(graphic.paintedBounds());
    const Rect inSight = bounds.intersection(around.clip);
    if (!hasArea(inSight)) return;

    // A clip is passed on only where a mask is involved and something is cut off. An unmasked
    // graphic that crosses the edge of the output gets none.
    const bool isCut = around.masked && inSight != bounds;
    Painter painter(list, {toPixels, inSight, isCut ? std::optional(around.clip) : std::nullopt}, tint,
                    graphic.blend());
    painter.desaturate(around.saturation);
    graphic.paint(painter);
}

void paintEach(const DrawOrder& order, DrawList& list, Still* still) {
    const auto paintOne = [&order](const DrawOrder::Entry& entry, DrawList& into, float alphaTimes) {
        Surroundings around = order.surroundingsOf(entry);
        // `alphaTimes` may raise the alpha, so the product is held to 1.
        around.alpha = std::min(around.alpha * alphaTimes, 1.0f);
        guarded(*entry.graphic, [&] { paintGraphic(*entry.graphic, around, into); });
    };
    if (still) return still->paint(order, list, paintOne);
    for (const DrawOrder::Entry& entry : order.entries())
        paintOne(entry, list, 1);
}

void paintAll(const DrawOrder& order, DrawList& list, Still* still = nullptr) {
    list.paintWithWhatShows([&] { paintEach(order, list, still); });
}

bool isTouched(const Graphic& graphic, const Surroundings& around, Vec2 screenPoint) {
    if (!around.shown || !around.blocksTaps || !graphic.isLive() || !around.clip.contains(screenPoint)) return false;

    const Affine toScreen = around.toOutput * graphic.object().toWorld();
    const Rect bounds = toScreen.bounds(graphic.object().rect());
    // A graphic scaled to nothing has no area and is turned away here, before `inverse` would have
    // to undo that scale.
    if (!hasArea(bounds) || !bounds.contains(screenPoint)) return false;
    return graphic.takesTaps() && graphic.isHitAt(toScreen.inverse().point(screenPoint));
}

} // namespace

Stage::Stage()
    : order(std::make_unique<DrawOrder>()), worldOrder(std::make_unique<DrawOrder>(DrawOrder::Reach::WorldOnly)) {}

Stage::~Stage() = default;

Ref<Graphic> Stage::pick(Vec2 screenPoint, const Object* ignored) {
    order->refresh(screenView(screen().rect(), {}));
    const auto entries = order->entries();
    // Entries run from back to front, so the search starts at the end to find the topmost. Alpha
    // plays no part: a graphic that is fully clear can still be picked.
    const auto touched = std::find_if(entries.rbegin(), entries.rend(), [&](const DrawOrder::Entry& entry) {
        return isTouched(*entry.graphic, order->surroundingsOf(entry), screenPoint) &&
               !(ignored && entry.graphic->object().isWithin(*ignored));
    });
    return touched == entries.rend() ? nullptr : touched->graphic;
}

std::vector<VisibleGraphic> Stage::visibleGraphics(std::optional<Rect> sight) {
    order->refresh(screenView(sight.value_or(screen().rect()), {}));

    std::vector<VisibleGraphic> visible;
    for (const DrawOrder::Entry& entry : order->entries()) {
        Graphic& graphic = *entry.graphic;
        const Surroundings& around = order->surroundingsOf(entry);
        if (!around.shown || around.alpha <= 0 || !graphic.isLive()) continue;
        // A graphic that is itself clear is listed if it takes taps, but one whose surroundings
        // are clear was dropped above.
        if (graphic.alpha() <= 0 && !graphic.takesTaps()) continue;

        const Object& object = graphic.object();
        const Affine toScreen = around.toOutput * object.toWorld();
        const Rect whole = toScreen.bounds(hasArea(object.rect()) ? object.rect() : graphic.paintedBounds());
        const Rect rect = whole.intersection(around.clip);
        if (!hasArea(rect)) continue;
        visible.push_back({.graphic = graphic,
                           .rect = rect,
                           .whole = whole,
                           .alpha = around.alpha * graphic.alpha(),
                           .clip = around.clip,
                           .toScreen = toScreen,
                           .masked = around.masked,
                           .blocksTaps = around.blocksTaps});
    }
    return visible;
}

void Stage::draw(DrawList& list, Vec2 pixelSize) {
    const Ref<Camera> camera = Camera::main();
    // The window's background is made opaque, whereas `drawWorld` leaves a camera's background as
    // clear as it is set.
    list.reset(pixelSize, camera ? camera->background().withAlpha(1) : black);
    order->refresh(screenView({Vec2{0}, pixelSize}, unitsToPixels(screen().size(), pixelSize)));
    // A still that does not suit this size has to go before `beginFrame`, so that the whole frame
    // is painted afresh.
    if (still && !still->stands(pixelSize)) still.reset();
    if (still) still->beginFrame();
    paintAll(*order, list, still.get());
    // Comes after the frame is painted, since it asks which pages have been drawn since the
    // pictures were made.
    paintPicturesAgainForPagesDrawnSince();
    if (stillExpectedUntil && clock().unscaledTime() < *stillExpectedUntil) list.noteStillComing();
}

void Stage::expectStill(double seconds) {
    stillExpectedUntil = clock().unscaledTime() + seconds;
}

void Stage::holdBelow(Object& window) {
    // The still that `expectStill` announced is here, so frames no longer need to note that one is
    // coming.
    stillExpectedUntil.reset();
    still = std::make_unique<Still>(window, Still::Part::Below);
}

void Stage::holdWhole(Object& window) {
    auto closing = std::make_unique<Still>(window, Still::Part::Whole);
    // The old still must live until the new one is laid over it, so it is replaced only on the
    // next line. One of another window is dropped without being used.
    if (still && still->window() == &window) closing->layOver(*still);
    still = std::move(closing);
}

void Stage::releaseStill(const Object& window) {
    // A window that no longer owns the still, because another has taken one since, leaves it
    // alone.
    if (still && still->window() == &window) still.reset();
}

void Stage::drawWorld(DrawList& list, Camera& camera) {
    // Listed once however often it paints before the screen does, and those gone are let go here: where no frame is
    // drawn, nothing else empties the list.
    std::erase_if(pictured, [](const Ref<Camera>& listed) { return !listed; });
    if (std::ranges::find(pictured, Ref<Camera>(camera)) == pictured.end()) pictured.emplace_back(camera);
    const Vec2 size = camera.picture().size();
    list.reset(size, camera.background());
    // Passing the same size twice makes one unit one pixel, so this only turns y around.
    worldOrder->refresh({{Vec2{0}, size}, unitsToPixels(size, size) * camera.worldToScreen(), std::nullopt});
    paintAll(*worldOrder, list);
    // Nothing reads ahead from a camera's picture, so what its covers hide is left out at once: a page that lies wholly
    // below them is then never read for it.
    list.leaveOutWhatIsHidden();
}

void Stage::paintPicturesAgainForPagesDrawnSince() {
    // The list is taken out first, because `render` adds to `pictured` again and would upset a
    // loop over it.
    const std::vector<Ref<Camera>> painted = std::exchange(pictured, {});
    for (const Ref<Camera>& camera : painted) {
        const DrawList* picture = camera ? camera->picture().texture()->drawing() : nullptr;
        if (picture && picture->isPassedOverPageDrawnSince()) camera->render();
    }
    // Painting one again lists it once more: the next frame's pictures are listed as its update paints them.
    pictured.clear();
}

void Stage::invalidateOrder() {
    // Both orders are built from the same sorting, so a change to it puts both out of date.
    order->invalidate();
    worldOrder->invalidate();
}

} // namespace engine
