#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/render/DrawList.h"

namespace engine {

/// What a graphic draws with. Coordinates are those of the graphic's object; its colour and blending, the alpha of
/// its groups, its masks and the camera are all applied here.
class Painter {
public:
    /// Where one graphic goes in the picture, in pixels.
    struct Placement {
        Affine toPixels;
        Rect bounds;
        /// None where no mask cuts it.
        std::optional<Rect> clip;
    };

    Painter(DrawList& list, const Placement& placement, Color tint, Blend blend);

    /// Stretches the sprite over `area`. No sprite is a plain colour.
    void draw(const Sprite& sprite, const Rect& area, Color color = {});
    /// Likewise, for a graphic that draws nothing else: the sprite's clear margins then keep no batches apart.
    void drawOnly(const Sprite& sprite, const Rect& area);
    /// Likewise, with `area` moved, turned and scaled by `place`.
    void draw(const Sprite& sprite, const Rect& area, const Affine& place, Color color = {});
    /// Stretches a part of the sprite, in fractions of its size from the bottom left.
    void drawPart(const Sprite& sprite, const Rect& part, const Rect& area, Color color = {});
    /// For a graphic that lacks what it draws with and makes it only where it shows: `make` is called once the list
    /// knows that some of the graphic's bounds show below what is drawn after it, and the graphic is then painted
    /// again.
    void drawOnceShown(std::function<void()> make);

    /// From here on, draws only what lies on the left of the line through `point` along `direction`.
    void keepLeftOf(Vec2 point, Vec2 direction);
    void keepEverything() { cutCount = 0; }
    /// From here on, mirrors what is drawn and kept around `center`, along each axis where `signs` is -1.
    void mirror(Vec2 center, Vec2 signs);
    /// Leaves that share of the colours: 0 is grey.
    void desaturate(float share) { saturation *= share; }
    /// From here on, only the graphic's alpha is applied and not its colour.
    void dropTint() { tint = Color{}.withAlpha(tint.a); }

    float pixelsPerUnit() const;

private:
    /// The points whose dot product with `normal` is at least `offset`.
    struct HalfPlane {
        Vec2 normal;
        float offset;
    };
    using Quad = std::array<Vertex, 4>;

    void drawThrough(const Affine& toPixels, const Sprite& sprite, const Rect& part, const Rect& area, Color color);
    void emit(Quad quad, const Material& material, Color color);
    void emitCut(const Quad& quad, Batch& batch, TexelsPerPixel texels) const;
    Batch& batchFor(const Material& material);

    DrawList& list;
    Placement placement;
    Color tint;
    Blend blend;
    float saturation = 1;
    std::array<HalfPlane, 4> cuts;
    std::size_t cutCount = 0;
    Batch* lastBatch = nullptr;
};

} // namespace engine
