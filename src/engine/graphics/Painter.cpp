#include "engine/graphics/Painter.h"

#include "engine/base/Clock.h"
#include "engine/graphics/render/Texture.h"

namespace engine {
namespace {

constexpr Rect wholeSprite{Vec2{0}, Vec2{1}};

using Quad = std::array<Vertex, 4>;

/// The quad is a parallelogram, so a step of a pixel along either axis moves as far on the texture everywhere in it.
TexelsPerPixel texelsPerPixel(const Quad& quad, Vec2 textureSize) {
    const Vec2 alongX = quad[1].position - quad[0].position;
    const Vec2 alongY = quad[3].position - quad[0].position;
    const Vec2 texelsAlongX = (quad[1].uv - quad[0].uv) * textureSize;
    const Vec2 texelsAlongY = (quad[3].uv - quad[0].uv) * textureSize;
    const float area = alongX.x * alongY.y - alongY.x * alongX.y;
    // It draws no pixel, and so takes none of the texture's sizes.
    if (area == 0) return {.least = std::numeric_limits<float>::infinity(), .most = 0};

    const Vec2 perPixelRight = (texelsAlongX * alongY.y - texelsAlongY * alongX.y) / area;
    const Vec2 perPixelDown = (texelsAlongY * alongX.x - texelsAlongX * alongY.x) / area;
    const auto [least, most] = std::minmax(glm::length(perPixelRight), glm::length(perPixelDown));
    return {.least = least, .most = most};
}

bool isUpright(const Quad& quad) {
    const auto isUprightAlong = [&quad](auto point) {
        return point(quad[0]).y == point(quad[1]).y && point(quad[1]).x == point(quad[2]).x &&
               point(quad[2]).y == point(quad[3]).y && point(quad[3]).x == point(quad[0]).x;
    };
    return isUprightAlong([](const Vertex& corner) { return corner.position; }) &&
           isUprightAlong([](const Vertex& corner) { return corner.uv; });
}

/// The part of an upright quad, in pixels, that hides what lies below it, where a pixel spans `texels` of the texture.
/// A pixel is drawn where its middle lies in the quad, so the quad's edges are left out. A picture is smoothed with the
/// pixels around it on its page, which are often the clear margin of the sprite; then the part is smaller by as much as
/// the smoothing reaches.
Rect coverOf(const Quad& quad, const Material& material, float texels) {
    if (material.blend != Blend::Normal || material.grey || !isUpright(quad)) return {};
    if (std::ranges::any_of(quad, [](const Vertex& corner) { return corner.color[3] != 255; })) return {};

    const Rect pixels = boundsOf(quad);
    const Rect whole{pixels.min + coverEdgePixels, pixels.max - coverEdgePixels};
    const Texture* texture = material.texture;
    if (!texture) return whole;

    const float reach = smoothing::reach(texels);
    const Rect uv = boundsOf(quad, &Vertex::uv);
    if (texture->isOpaqueWithin(uv, reach)) return whole;

    const Vec2 uvReach = reach / texture->size();
    if (!texture->isOpaqueWithin({uv.min + uvReach, uv.max - uvReach}, reach)) return {};
    const Vec2 pixelReach = glm::max(uvReach / uv.size() * pixels.size(), Vec2{coverEdgePixels});
    return {pixels.min + pixelReach, pixels.max - pixelReach};
}

/// Where `inner` lies in `to`, if `from` is stretched over `to`.
Rect remap(const Rect& inner, const Rect& from, const Rect& to) {
    const Vec2 factor = to.size() / from.size();
    return {to.min + (inner.min - from.min) * factor, to.max + (inner.max - from.max) * factor};
}

} // namespace

Painter::Painter(DrawList& list, const Placement& placement, Color tint, Blend blend)
    : list(list), placement(placement), tint(tint), blend(blend) {}

void Painter::draw(const Sprite& sprite, const Rect& area, Color color) {
    drawThrough(placement.toPixels, sprite, wholeSprite, area, color);
}

void Painter::draw(const Sprite& sprite, const Rect& area, const Affine& place, Color color) {
    drawThrough(placement.toPixels * place, sprite, wholeSprite, area, color);
}

void Painter::drawOnly(const Sprite& sprite, const Rect& area) {
    const Rect& covered = sprite.shape().covered;
    if (covered != wholeSprite)
        placement.bounds = placement.bounds.intersection(placement.toPixels.bounds(remap(covered, wholeSprite, area)));
    if (!placement.bounds.isEmpty()) draw(sprite, area);
}

void Painter::drawPart(const Sprite& sprite, const Rect& part, const Rect& area, Color color) {
    drawThrough(placement.toPixels, sprite, part, area, color);
}

void Painter::drawOnceShown(std::function<void()> make) {
    list.addStandIn(placement.bounds, std::move(make));
}

void Painter::keepLeftOf(Vec2 point, Vec2 direction) {
    const Affine& toPixels = placement.toPixels;
    const Vec2 along = toPixels.direction(direction);
    const Vec2 leftwards = toPixels.direction({-direction.y, direction.x});

    Vec2 normal{-along.y, along.x};
    if (glm::dot(normal, leftwards) < 0) normal = -normal;
    cuts.at(cutCount++) = {normal, glm::dot(normal, toPixels.point(point))};
}

void Painter::mirror(Vec2 center, Vec2 signs) {
    placement.toPixels = placement.toPixels * Affine::of(center - center * signs, 0, signs);
}

float Painter::pixelsPerUnit() const {
    return std::max(glm::length(placement.toPixels.xAxis), glm::length(placement.toPixels.yAxis));
}

void Painter::drawThrough(const Affine& toPixels, const Sprite& given, const Rect& part, const Rect& area,
                          Color color) {
    const Sprite sprite = given.toDraw();
    if (Texture* lending = given.lendingPage(); lending && sprite.texture() != lending) list.notePassedOver(*lending);
    const SpriteShape& shape = sprite.shape();
    const Rect drawnPart = part.intersection(shape.covered);
    if (drawnPart.isEmpty() || area.isEmpty()) return;

    Texture* texture = sprite.texture();
    // A sprite keeps its own page wherever it is drawn from. The page that lends it a place is kept for the sprites
    // of its own alone, so a sprite that is drawn from there only while that page is in memory does not keep it longer.
    if (Texture* own = given.texture()) {
        own->noteDrawn(clock().unscaledTime());
        if (own != texture) list.noteDrawnElsewhere(*own);
    }
    const Vec2 textureSize = texture ? texture->size() : Vec2{1};
    // A texture's rows run downwards.
    const Rect coveredUv{Vec2{shape.source.min.x, shape.source.max.y} / textureSize,
                         Vec2{shape.source.max.x, shape.source.min.y} / textureSize};
    const Rect uv = drawnPart == shape.covered ? coveredUv : remap(drawnPart, shape.covered, coveredUv);
    const Rect local = drawnPart == part ? area : remap(drawnPart, part, area);
    const Quad quad{Vertex{toPixels.point(local.min), {}, uv.min},
                    Vertex{toPixels.point({local.max.x, local.min.y}), {}, {uv.max.x, uv.min.y}},
                    Vertex{toPixels.point(local.max), {}, uv.max},
                    Vertex{toPixels.point({local.min.x, local.max.y}), {}, {uv.min.x, uv.max.y}}};

    color = color * tint;
    if (saturation >= 1) return emit(quad, {texture, blend}, color);

    const float light = luminance(color.r, color.g, color.b);
    const Color grey{light, light, light, color.a};
    if (!texture || texture->holdsGlyphs()) return emit(quad, {texture, blend}, mix(grey, color, saturation));

    // There are no shaders: what is left of the colours is laid over a grey copy of the picture.
    emit(quad, {texture, blend, true}, grey);
    if (saturation > 0) emit(quad, {texture, blend}, color.withAlpha(color.a * saturation));
}

void Painter::emit(Quad quad, const Material& material, Color color) {
    const Rgba bytes = toRgba(color);
    for (Vertex& corner : quad)
        corner.color = bytes;

    Batch& batch = batchFor(material);
    const TexelsPerPixel texels =
        material.texture ? texelsPerPixel(quad, material.texture->size()) : TexelsPerPixel{.most = 0};
    if (placement.clip || cutCount > 0) return emitCut(quad, batch, texels);
    batch.addPolygon(quad, coverOf(quad, material, texels.most), texels);
}

void Painter::emitCut(const Quad& quad, Batch& batch, TexelsPerPixel texels) const {
    ConvexPolygon polygon(quad);
    for (const HalfPlane& plane : std::span(cuts).first(cutCount))
        polygon.cut(plane.normal, plane.offset);
    if (placement.clip) polygon.cutTo(*placement.clip);
    batch.addPolygon(polygon.view(), {}, texels);
}

Batch& Painter::batchFor(const Material& material) {
    if (!lastBatch || lastBatch->material() != material) lastBatch = &list.batchFor(material, placement.bounds);
    return *lastBatch;
}

} // namespace engine
