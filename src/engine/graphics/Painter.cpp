#include "engine/graphics/Painter.h"

#include "engine/graphics/render/Texture.h"

namespace engine {
namespace {

constexpr Rect wholeSprite{Vec2{0}, Vec2{1}};

/// A convex polygon. Each of a mask's four edges and a painter's four cuts can add one corner to a quad.
struct Polygon {
    std::array<Vertex, 12> corners;
    std::size_t count = 0;

    void add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    void cut(Vec2 normal, float offset) {
        const Polygon whole = *this;
        count = 0;
        for (std::size_t index = 0; index < whole.count; ++index) {
            const Vertex& from = whole.corners[index];
            const Vertex& to = whole.corners[(index + 1) % whole.count];
            const float fromDepth = glm::dot(from.position, normal) - offset;
            const float toDepth = glm::dot(to.position, normal) - offset;
            if (fromDepth >= 0) add(from);
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;

            const float share = fromDepth / (fromDepth - toDepth);
            add({from.position + (to.position - from.position) * share, from.color,
                 from.uv + (to.uv - from.uv) * share});
        }
    }
};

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

void Painter::drawThrough(const Affine& toPixels, const Sprite& sprite, const Rect& part, const Rect& area,
                          Color color) {
    const SpriteShape& shape = sprite.shape();
    const Rect drawnPart = part.intersection(shape.covered);
    if (drawnPart.isEmpty() || area.isEmpty()) return;

    Texture* texture = sprite.texture();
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
    if (placement.clip || cutCount > 0) return emitCut(quad, batch);
    batch.addPolygon(quad);
}

void Painter::emitCut(const Quad& quad, Batch& batch) const {
    Polygon polygon;
    for (const Vertex& corner : quad)
        polygon.add(corner);
    for (const HalfPlane& plane : std::span(cuts).first(cutCount))
        polygon.cut(plane.normal, plane.offset);
    if (const std::optional<Rect>& clip = placement.clip) {
        polygon.cut({1, 0}, clip->min.x);
        polygon.cut({0, 1}, clip->min.y);
        polygon.cut({-1, 0}, -clip->max.x);
        polygon.cut({0, -1}, -clip->max.y);
    }
    batch.addPolygon(std::span(polygon.corners).first(polygon.count));
}

Batch& Painter::batchFor(const Material& material) {
    if (!lastBatch || lastBatch->material() != material) lastBatch = &list.batchFor(material, placement.bounds);
    return *lastBatch;
}

} // namespace engine
