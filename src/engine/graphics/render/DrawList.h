#pragma once

#include "engine/graphics/Graphic.h"

#include <array>
#include <cstdint>

namespace engine {

class Texture;

using Rgba = std::array<std::uint8_t, 4>;
Rgba toRgba(Color color);

constexpr float luminance(float red, float green, float blue) {
    return 0.299f * red + 0.587f * green + 0.114f * blue;
}

struct Vertex {
    /// In pixels from the top left.
    Vec2 position;
    Rgba color;
    /// In fractions of the texture, from its top left.
    Vec2 uv;
};

/// All that has to be equal for two shapes to be drawn by one call.
struct Material {
    /// Null for plain colour.
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    bool grey = false;

    bool operator==(const Material&) const = default;
};

/// The triangles of one draw call.
class Batch {
public:
    const Material& material() const { return ownMaterial; }
    std::span<const Vertex> vertices() const { return ownVertices; }
    std::span<const int> indices() const { return ownIndices; }

    void addPolygon(std::span<const Vertex> convexCorners);

private:
    friend class DrawList;
    static constexpr int gridRows = 128;

    Material ownMaterial;
    std::shared_ptr<Texture> keptTexture;
    std::vector<Vertex> ownVertices;
    std::vector<int> ownIndices;
    /// One bit for each cell of a coarse grid over the picture, set where the batch draws.
    std::array<std::uint64_t, gridRows> cells{};
};

/// One picture as a few draw calls. A shape joins an earlier batch of its material whenever nothing drawn since lies
/// under it, so a list of a hundred cards costs as many calls as one card. Its memory serves frame after frame.
class DrawList {
public:
    void reset(Vec2 pixelSize, Color background);
    /// The batch in which something within `bounds` comes out over everything added so far.
    Batch& batchFor(const Material& material, const Rect& bounds);

    Vec2 pixelSize() const { return size; }
    Color background() const { return backgroundColor; }
    std::span<const std::unique_ptr<Batch>> batches() const { return {pool.data(), used}; }

private:
    Batch& openBatch(const Material& material);

    std::vector<std::unique_ptr<Batch>> pool;
    std::size_t used = 0;
    Vec2 size{1};
    Color backgroundColor;
};

} // namespace engine
