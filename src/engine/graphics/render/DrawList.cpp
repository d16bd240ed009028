#include "engine/graphics/render/DrawList.h"

#include "engine/graphics/render/Texture.h"

namespace engine {
namespace {

constexpr int gridColumns = 64;
/// Keeps the cost of one shape bounded in a picture that batches badly.
constexpr std::size_t mostBatchesSearched = 48;

std::uint8_t toByte(float share) {
    if (!(share > 0)) return 0;
    return share < 1 ? static_cast<std::uint8_t>(share * 255 + 0.5f) : 255;
}

int cellOf(float fraction, int cellCount) {
    return static_cast<int>(std::clamp(fraction * static_cast<float>(cellCount), 0.0f, cellCount - 1.0f));
}

/// The cells of the grid that a rectangle touches.
struct Footprint {
    int firstRow;
    int lastRow;
    std::uint64_t columns;

    Footprint(const Rect& fractions, int rowCount)
        : firstRow(cellOf(fractions.min.y, rowCount)), lastRow(cellOf(fractions.max.y, rowCount)) {
        constexpr std::uint64_t all = ~std::uint64_t{0};
        const int firstColumn = cellOf(fractions.min.x, gridColumns);
        const int lastColumn = cellOf(fractions.max.x, gridColumns);
        columns = (all << firstColumn) & (all >> (gridColumns - 1 - lastColumn));
    }

    bool touches(const std::uint64_t* rows) const {
        for (int row = firstRow; row <= lastRow; ++row) {
            if (rows[row] & columns) return true;
        }
        return false;
    }

    void mark(std::uint64_t* rows) const {
        for (int row = firstRow; row <= lastRow; ++row)
            rows[row] |= columns;
    }
};

} // namespace

Rgba toRgba(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void Batch::addPolygon(std::span<const Vertex> convexCorners) {
    const int first = static_cast<int>(ownVertices.size());
    for (const Vertex& corner : convexCorners)
        ownVertices.push_back(corner);

    const int end = static_cast<int>(ownVertices.size());
    for (int corner = first + 2; corner < end; ++corner) {
        ownIndices.push_back(first);
        ownIndices.push_back(corner - 1);
        ownIndices.push_back(corner);
    }
}

void DrawList::reset(Vec2 pixelSize, Color background) {
    for (const auto& batch : batches())
        batch->keptTexture.reset();
    used = 0;
    size = pixelSize;
    backgroundColor = background;
}

Batch& DrawList::batchFor(const Material& material, const Rect& bounds) {
    const Footprint footprint({bounds.min / size, bounds.max / size}, Batch::gridRows);

    Batch* chosen = nullptr;
    const std::size_t oldest = used - std::min(used, mostBatchesSearched);
    for (std::size_t index = used; index > oldest; --index) {
        Batch& batch = *pool[index - 1];
        if (batch.ownMaterial == material) chosen = &batch;
        if (footprint.touches(batch.cells.data())) break;
    }

    if (!chosen) chosen = &openBatch(material);
    footprint.mark(chosen->cells.data());
    return *chosen;
}

Batch& DrawList::openBatch(const Material& material) {
    if (used == pool.size()) pool.push_back(std::make_unique<Batch>());

    Batch& batch = *pool[used++];
    batch.ownMaterial = material;
    if (material.texture) batch.keptTexture = material.texture->shared_from_this();
    batch.ownVertices.clear();
    batch.ownIndices.clear();
    batch.cells.fill(0);
    return batch;
}

} // namespace engine
