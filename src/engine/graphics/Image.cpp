/*
 * Paints a sprite over its object's rectangle whole, sliced, tiled or partly filled, and answers
 * hits and opacity from the same rectangle. `paint` gets that rectangle from `pictureArea`, sets
 * saturation and mirroring, and then picks a way to fill; the fills either draw a part themselves
 * or end in `paintWhole`, which chooses between slices, tiles and a single piece. Separately,
 * `followSprite` lends the sprite's size and pivot to an object that has none of its own, on
 * enabling and when the sprite changes.
 */
#include "engine/graphics/Image.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Painter.h"
#include "engine/scenefile/Binding.h"

namespace engine {
namespace {

constexpr float halfTurn = 180;

/// The four lines that cut one axis into its three slices.
using Cuts = std::array<float, 4>;

/// Borders that have no room shrink together.
Cuts cutsBetween(float from, float to, float nearBorder, float farBorder) {
    // From 0 to 30 with borders of 20 and 40, the shrink is 0.5 and the cuts are 0, 10, 10 and 30.
    // Without borders the shrink stays 1, so nothing is divided by zero.
    const float borders = nearBorder + farBorder;
    const float shrink = borders > to - from ? (to - from) / borders : 1;
    return {from, from + nearBorder * shrink, to - farBorder * shrink, to};
}

void paintSliced(Painter& painter, const Sprite& sprite, const Rect& area, float borderScale) {
    const auto [left, top, right, bottom] = sprite.slices();
    const Vec2 size = sprite.size();
    // Parts are shares of the sprite and areas are units of the object, so only the latter take
    // `borderScale`. The y axis runs upwards, hence bottom before top.
    const Cuts partX = cutsBetween(0, 1, left / size.x, right / size.x);
    const Cuts partY = cutsBetween(0, 1, bottom / size.y, top / size.y);
    const Cuts areaX = cutsBetween(area.min.x, area.max.x, left * borderScale, right * borderScale);
    const Cuts areaY = cutsBetween(area.min.y, area.max.y, bottom * borderScale, top * borderScale);

    // Borders that meet leave no middle to stretch; a sliver where they touch serves for it.
    constexpr float sliver = 1e-4f;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Vec2 partMin{partX[column], partY[row]};
            const Vec2 partMax = glm::max(Vec2{partX[column + 1], partY[row + 1]}, partMin + sliver);
            painter.drawPart(sprite, {partMin, partMax},
                             {{areaX[column], areaY[row]}, {areaX[column + 1], areaY[row + 1]}});
        }
    }
}

void paintTiled(Painter& painter, const Sprite& sprite, const Rect& area, Vec2 tile) {
    // Rounding up counts the tiles that are cut off at the right and top edges.
    const glm::ivec2 counts = glm::ceil(area.size() / tile);
    for (int row = 0; row < counts.y; ++row) {
        for (int column = 0; column < counts.x; ++column) {
            const Vec2 min = area.min + tile * Vec2{column, row};
            const Vec2 max = glm::min(area.min + tile * Vec2{column + 1, row + 1}, area.max);
            // The part shrinks with the cut tile, so the sprite is not squeezed: 250 units with
            // tiles of 100 make three columns, the last 50 wide and showing half the sprite.
            painter.drawPart(sprite, {Vec2{0}, (max - min) / tile}, {min, max});
        }
    }
}

Rect sideOf(const Rect& whole, Fill from, float share) {
    const Vec2 filled = whole.size() * share;
    Rect part = whole;
    if (from == Fill::Left) part.max.x = whole.min.x + filled.x;
    if (from == Fill::Right) part.min.x = whole.max.x - filled.x;
    if (from == Fill::Bottom) part.max.y = whole.min.y + filled.y;
    if (from == Fill::Top) part.min.y = whole.max.y - filled.y;
    return part;
}

/// Where a point `offset` along a sliced picture of `length` falls on the sprite, as a share of its `native` length:
/// the ends keep the sprite's borders, drawn `scale` times their size, and the middle stretches.
float slicedShare(float offset, float length, float lowBorder, float highBorder, float native, float scale) {
    // With a native length of 100, borders of 20, a scale of 1 and a length of 200, offset 10
    // gives 0.1, offset 100 gives (20 + 80 / 160 * 60) / 100 = 0.5, and offset 190 gives 0.9.
    const float low = lowBorder * scale;
    const float high = highBorder * scale;
    if (native <= 0 || length <= 0) return 0.5f;
    if (offset < low) return offset / scale / native;
    if (offset > length - high) return (native - (length - offset) / scale) / native;
    const float middle = std::max(length - low - high, 1e-3f);
    return (lowBorder + (offset - low) / middle * (native - lowBorder - highBorder)) / native;
}

Vec2 clockHand(float degrees) {
    // Sine comes first so that 0 degrees points up and 90 points right, as on a clock.
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

} // namespace

ENGINE_COMPONENT(Image);

void Image::describe(Binding<Image>& bind) {
    bind.inherit<Graphic>();
    bind.field("sprite", &Image::setSprite);
    bind.field("fillAmount", &Image::setFillAmount);
    bind.field("saturation", &Image::setSaturation);
    ENGINE_BIND(fill, fillStart, tiled, keepAspect, flipX, flipY, sliceScale, hitAlpha, setNativeSize);
}

void Image::setSprite(Sprite sprite) {
    if (sprite == shown) return;

    const Vec2 oldSize = std::exchange(shown, std::move(sprite)).size();
    // The object takes its new size before layouts hear of the change. An image that is not live
    // catches up in `onEnable`.
    if (isLive()) followSprite();
    if (shown.size() != oldSize) notifyPreferredSizeChanged();
}

void Image::setNativeSize() {
    if (shown) object().setSize(shown.size());
}

// NaN fails the comparison and so gives 0, as a negative amount does.
void Image::setFillAmount(float amount) {
    // A bar is often given 0 / 0.
    filledShare = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::setSaturation(float saturation) {
    colorShare = std::clamp(saturation, 0.0f, 1.0f);
}

void Image::onEnable() {
    followSprite();
}

bool Image::takesTapsByDefault() const {
    return static_cast<bool>(object().findInParents<Canvas>());
}

void Image::followSprite() {
    Object& holder = object();
    // Anchors that differ, or a size other than the last one lent, mark the size as the object's
    // own. `lentSize` starts at 0, so an untouched object of no size follows its first sprite.
    const bool hasOwnSize = holder.anchorMin() != holder.anchorMax() || holder.size() != lentSize;
    if (!shown || hasOwnSize) return;

    // The pivot is judged apart from the size: one set by hand stays while the size still follows.
    if (holder.pivot() == lentPivot) {
        lentPivot = shown.pivot();
        holder.setPivot(lentPivot);
    }
    lentSize = shown.size();
    holder.setSize(lentSize);
}

bool Image::isHitAt(Vec2 point) const {
    if (!Graphic::isHitAt(point)) return false;
    if (hitAlpha <= 0) return true;

    const Rect area = pictureArea();
    // Turns the point into a share of the picture, from 0 to 1. In an area 200 wide, a point 50
    // right of the centre gives 0.75, or 0.25 when flipped.
    return shown.alphaAt((point - area.center()) * flipSigns() / area.size() + 0.5f) >= hitAlpha;
}

float Image::opacityAt(Vec2 point) const {
    const Rect area = pictureArea();
    if (!area.contains(point)) return 0;
    if (fill != Fill::None && filledShare <= 0) return 0;
    if (fillsFromSide() && !sideOf(area, fill, filledShare).contains(point)) return 0;

    // With no sprite it is a plain rectangle of its colour.
    if (!shown) return 1;
    const Vec2 offset = point - area.min;
    Vec2 share = offset / area.size();
    if (isSliced()) {
        const Insets borders = shown.slices();
        const Vec2 native = shown.size();
        share = {slicedShare(offset.x, area.size().x, borders.left, borders.right, native.x, sliceScale),
                 slicedShare(offset.y, area.size().y, borders.bottom, borders.top, native.y, sliceScale)};
    }
    if (flipX) share.x = 1 - share.x;
    if (flipY) share.y = 1 - share.y;
    return shown.alphaAt(share);
}

Rect Image::pictureArea() const {
    const Rect whole = object().rect();
    if (!keepAspect || !shown) return whole;

    const Vec2 factors = whole.size() / shown.size();
    // The smaller factor fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle has factors
    // 2 and 4, and becomes 200 by 100.
    const Vec2 size = shown.size() * std::min(factors.x, factors.y);
    // The object's own space has its origin at the pivot, so the fitted picture is laid around
    // that point.
    return {-object().pivot() * size, (1.0f - object().pivot()) * size};
}

void Image::paint(Painter& painter) const {
    const Rect area = pictureArea();
    if (area.isEmpty()) return;

    painter.desaturate(colorShare);
    if (flipX || flipY) painter.mirror(area.center(), flipSigns());

    // Without a fill the amount is ignored, so an amount of 0 still paints the whole picture.
    if (fill == Fill::None || filledShare >= 1) return paintWhole(painter, area);
    if (filledShare <= 0) return;
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) return paintRound(painter, area);
    paintFromSide(painter, area);
}

void Image::paintFromSide(Painter& painter, const Rect& area) const {
    const Rect filled = sideOf(area, fill, filledShare);
    // The filled part is passed on as if it were the whole area, which lets a sliced bar keep both
    // ends.
    if (isSliced() || tiled) return paintWhole(painter, filled);
    // The same share is cut from the sprite as from the area, so the picture is uncovered rather
    // than squashed.
    painter.drawPart(shown, sideOf({Vec2{0}, Vec2{1}}, fill, filledShare), filled);
}

void Image::paintRound(Painter& painter, const Rect& area) const {
    const float sweep = filledShare * 2 * halfTurn;
    // An anticlockwise fill begins earlier instead, so both kinds sweep clockwise below: a quarter
    // from 0 runs from -90 to 0.
    const float start = fill == Fill::Clockwise ? fillStart : fillStart - sweep;

    // Two straight cuts leave half a turn at most.
    for (const float done : {0.0f, halfTurn}) {
        // A share of 0.75 sweeps 270 degrees and takes two passes, 0 to 180 and 180 to 270; a
        // sweep of up to 180 stops after one.
        if (done >= sweep) break;

        painter.keepLeftOf(area.center(), -clockHand(start + done));
        painter.keepLeftOf(area.center(), clockHand(start + std::min(sweep, done + halfTurn)));
        paintWhole(painter, area);
        // Lifts this pass's cuts, which would otherwise also limit the second half and whatever is
        // painted next.
        painter.keepEverything();
    }
}

void Image::paintWhole(Painter& painter, const Rect& area) const {
    if (isSliced()) return paintSliced(painter, shown, area, sliceScale);
    // Tiles measure at least 1 unit each way, so a tiny sprite or scale cannot lead `paintTiled`
    // to divide by zero.
    if (tiled && shown) return paintTiled(painter, shown, area, glm::max(shown.size() * sliceScale, 1.0f));
    painter.drawOnly(shown, area);
}

} // namespace engine
