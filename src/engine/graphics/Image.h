#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// The side from which an image fills. The round fills begin at `fillStart`.
enum class Fill { None, Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// Shows a sprite, or plain colour without one, over its object's rectangle. A sprite with slices keeps its borders.
/// An object that was given no size takes the size and pivot of each sprite that it shows.
class Image : public Graphic {
public:
    static void describe(Binding<Image>& bind);

    const Sprite& sprite() const { return shown; }
    /// Takes an address as well.
    void setSprite(Sprite sprite);
    void setNativeSize();

    /// Repeats the sprite at its own size, from the bottom left.
    void setTiled(bool repeats) { tiled = repeats; }
    /// Fits the sprite into the rectangle without distorting it.
    void setKeepAspect(bool keep) { keepAspect = keep; }
    bool keepsAspect() const { return keepAspect; }
    void setFlipX(bool flip) { flipX = flip; }
    void setFlipY(bool flip) { flipY = flip; }
    bool isFlippedX() const { return flipX; }
    bool isFlippedY() const { return flipY; }

    /// A sliced sprite that fills from a side is a bar: it shrinks, and keeps both of its ends.
    void setFill(Fill from) { fill = from; }
    /// Whether it fills from one of its sides, as a bar does, rather than round or not at all.
    bool fillsFromSide() const {
        return fill == Fill::Left || fill == Fill::Right || fill == Fill::Bottom || fill == Fill::Top;
    }
    /// How opaque the picture is at a point of its object, from 0 to 1, as drawn: sliced, mirrored, filled in part.
    /// Its colour's alpha is left out.
    float opacityAt(Vec2 point) const;
    float fillAmount() const { return filledShare; }
    /// From 0 to 1.
    void setFillAmount(float amount);

    /// From 0, grey, to 1.
    float saturation() const { return colorShare; }
    void setSaturation(float saturation);

    /// Taps go through where the sprite's alpha is below this.
    void setHitAlpha(float threshold) { hitAlpha = threshold; }

    bool isHitAt(Vec2 point) const override;
    float preferredWidth() const override { return shown.size().x; }
    float preferredHeight(float /*width*/) const override { return shown.size().y; }
    void paint(Painter& painter) const override;

private:
    void onEnable() override;
    bool takesTapsByDefault() const override;
    void followSprite();

    Rect pictureArea() const;
    Vec2 flipSigns() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
    bool isSliced() const { return !tiled && !keepAspect && shown.slices() != Insets{}; }
    void paintFromSide(Painter& painter, const Rect& area) const;
    void paintRound(Painter& painter, const Rect& area) const;
    void paintWhole(Painter& painter, const Rect& area) const;

    Sprite shown;
    Fill fill = Fill::None;
    float filledShare = 1;
    /// Degrees clockwise from the top.
    float fillStart = 0;
    float colorShare = 1;
    float sliceScale = 1;
    float hitAlpha = 0;
    bool tiled = false;
    bool keepAspect = false;
    bool flipX = false;
    bool flipY = false;
    /// What the object last took from a sprite. Once it has another size or pivot, that is its own.
    Vec2 lentSize{0};
    Vec2 lentPivot{0.5f};
};

} // namespace engine
