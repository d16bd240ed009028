#include "engine/graphics/render/DrawList.h"

#include "engine/graphics/render/Texture.h"

namespace engine {
namespace {

constexpr int gridColumns = 64;
/// Keeps the cost of one shape bounded in a picture that batches badly.
constexpr std::size_t mostBatchesSearched = 48;
/// A smaller cover spares too little to be worth the pieces that it cuts shapes into.
constexpr float leastCoverArea = 64 * 64;
/// A shape that would fall into more pieces is drawn whole.
constexpr std::size_t mostPiecesOfAShape = 24;
/// Each cut by a cover can add four corners to a piece.
constexpr std::size_t mostCornersCut = ConvexPolygon::mostCorners - 4;
/// Keeps the cost of the covers bounded in a busy picture.
constexpr std::size_t mostCovers = 64;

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

/// Whether a part reaches into sight by more than the rounding of the sums that cut it: one cut at the sight's edge
/// may end a hair within it, where it covers no pixel's middle.
bool isInSight(const ConvexPolygon& part, const Rect& sight) {
    const Rect within{sight.min + roundingPixels, sight.max - roundingPixels};
    return part.bounds().overlaps(within);
}

/// The parts of `shape` outside `cover` that lie in sight: those on its left and right, and above and below it
/// between them.
void addPartsOutside(const ConvexPolygon& shape, const Rect& cover, const Rect& sight,
                     std::vector<ConvexPolygon>& parts) {
    const Vec2 lowest{-std::numeric_limits<float>::infinity()};
    const Vec2 highest{std::numeric_limits<float>::infinity()};
    const std::array<Rect, 4> around{Rect{lowest, {cover.min.x, highest.y}}, Rect{{cover.max.x, lowest.y}, highest},
                                     Rect{{cover.min.x, lowest.y}, {cover.max.x, cover.min.y}},
                                     Rect{{cover.min.x, cover.max.y}, {cover.max.x, highest.y}}};
    for (const Rect& side : around) {
        ConvexPolygon part = shape;
        part.cutTo(side);
        if (!part.isEmpty() && isInSight(part, sight)) parts.push_back(part);
    }
}

ConvexPolygon rectangle(const Rect& area) {
    const std::array<Vertex, 4> corners{Vertex{.position = area.min}, Vertex{.position = {area.max.x, area.min.y}},
                                        Vertex{.position = area.max}, Vertex{.position = {area.min.x, area.max.y}}};
    return ConvexPolygon(corners);
}

} // namespace

Rect boundsOf(std::span<const Vertex> corners, Vec2 Vertex::* point) {
    if (corners.empty()) return {};

    Rect around{corners.front().*point, corners.front().*point};
    for (const Vertex& corner : corners)
        around = around.united({corner.*point, corner.*point});
    return around;
}

ConvexPolygon::ConvexPolygon(std::span<const Vertex> convexCorners) {
    for (const Vertex& corner : convexCorners)
        add(corner);
}

float ConvexPolygon::area() const {
    float twice = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 from = corners[index].position;
        const Vec2 to = corners[(index + 1) % count].position;
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

void ConvexPolygon::cut(Vec2 normal, float offset) {
    const ConvexPolygon whole = *this;
    count = 0;
    for (std::size_t index = 0; index < whole.count; ++index) {
        const Vertex& from = whole.corners[index];
        const Vertex& to = whole.corners[(index + 1) % whole.count];
        const float fromDepth = glm::dot(from.position, normal) - offset;
        const float toDepth = glm::dot(to.position, normal) - offset;
        if (fromDepth >= 0) add(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;

        const float share = fromDepth / (fromDepth - toDepth);
        add({from.position + (to.position - from.position) * share, from.color, from.uv + (to.uv - from.uv) * share});
    }
}

void ConvexPolygon::cutTo(const Rect& rect) {
    cut({1, 0}, rect.min.x);
    cut({0, 1}, rect.min.y);
    cut({-1, 0}, -rect.max.x);
    cut({0, -1}, -rect.max.y);
}

void ConvexPolygon::add(const Vertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
}

Rgba toRgba(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void Batch::addPolygon(std::span<const Vertex> convexCorners, const Rect& cover, TexelsPerPixel texelsPerPixel) {
    mostTexels = std::max(mostTexels, texelsPerPixel.most);
    leastTexels = std::min(leastTexels, texelsPerPixel.least);
    const int first = static_cast<int>(ownVertices.size());
    ownVertices.insert(ownVertices.end(), convexCorners.begin(), convexCorners.end());
    const bool coversEnough = cover.area() >= leastCoverArea;
    shapes.push_back({first, static_cast<int>(convexCorners.size()), coversEnough ? cover : Rect{}});
    if (coversEnough) list->coversInOrder.push_back(cover);
    addTriangles(first, static_cast<int>(ownVertices.size()));
}

void Batch::addTriangles(int firstVertex, int end) {
    for (int corner = firstVertex + 2; corner < end; ++corner) {
        ownIndices.push_back(firstVertex);
        ownIndices.push_back(corner - 1);
        ownIndices.push_back(corner);
    }
}

/// Shapes are taken from the last to the first, each cut by the covers of those drawn after it.
void Batch::leaveOutWhatIsHidden(HiddenParts& scratch) {
    std::vector<ConvexPolygon>& parts = scratch.parts;
    parts.clear();
    bool anyCut = false;
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        const auto corners =
            std::span(ownVertices)
                .subspan(static_cast<std::size_t>(shape->firstVertex), static_cast<std::size_t>(shape->vertexCount));
        shape->firstPart = parts.size();
        if (corners.size() > mostCornersCut) {
            parts.emplace_back(corners);
        } else {
            anyCut = scratch.addVisibleParts(ConvexPolygon(corners)) || anyCut;
        }
        shape->partCount = parts.size() - shape->firstPart;
        if (!shape->cover.isEmpty()) scratch.addCover(shape->cover);
    }
    if (!anyCut) return;

    scratch.vertices.clear();
    ownIndices.clear();
    for (const Shape& shape : shapes) {
        for (const ConvexPolygon& part : std::span(parts).subspan(shape.firstPart, shape.partCount)) {
            const int first = static_cast<int>(scratch.vertices.size());
            scratch.vertices.insert(scratch.vertices.end(), part.view().begin(), part.view().end());
            addTriangles(first, static_cast<int>(scratch.vertices.size()));
        }
    }
    std::swap(ownVertices, scratch.vertices);
    shapes.clear();
}

/// Nothing lies beyond the picture's edge. A cover within the pixels that it leaves out of its shape's edges reaches
/// that edge: else every shape below would be drawn for a sliver less than a pixel wide, and its page read for it. A
/// shape placed at the edge through a camera's sums may fall short of it by their rounding, which counts for nothing.
void HiddenParts::addCover(const Rect& shapeCover) {
    if (covers.size() == mostCovers) return;

    constexpr float edgeReach = coverEdgePixels + roundingPixels;
    Rect cover = shapeCover;
    for (const int axis : {0, 1}) {
        if (cover.min[axis] <= sight.min[axis] + edgeReach) cover.min[axis] = sight.min[axis];
        if (cover.max[axis] >= sight.max[axis] - edgeReach) cover.max[axis] = sight.max[axis];
    }
    const auto larger = [](const Rect& one, const Rect& other) { return one.area() > other.area(); };
    covers.insert(std::upper_bound(covers.begin(), covers.end(), cover, larger), cover);
}

bool HiddenParts::addVisibleParts(const ConvexPolygon& shape) {
    pieces.assign(1, shape);
    const Rect whole = shape.bounds();
    bool cut = false;
    for (const Rect& cover : covers) {
        if (!whole.overlaps(cover)) continue;

        nextPieces.clear();
        for (const ConvexPolygon& piece : pieces) {
            const Rect bounds = piece.bounds();
            if (!bounds.overlaps(cover) || piece.count > mostCornersCut) {
                nextPieces.push_back(piece);
                continue;
            }
            cut = true;
            if (cover.intersection(bounds) != bounds) addPartsOutside(piece, cover, sight, nextPieces);
        }
        std::swap(pieces, nextPieces);
        if (pieces.size() > mostPiecesOfAShape) {
            pieces.assign(1, shape);
            cut = false;
            break;
        }
    }
    parts.insert(parts.end(), pieces.begin(), pieces.end());
    return cut;
}

bool DrawList::draws(const std::string& file) const {
    return std::ranges::any_of(batches(), [&file](const auto& batch) {
        const Texture* texture = batch->material().texture;
        return texture && texture->isFile() && texture->key() == file;
    });
}

void DrawList::noteDrawnElsewhere(Texture& page) {
    const bool isNoted =
        std::ranges::any_of(drawnElsewhere, [&page](const auto& noted) { return noted.get() == &page; });
    if (!isNoted) drawnElsewhere.push_back(page.shared_from_this());
}

void DrawList::notePassedOver(Texture& lendingPage) {
    const bool isNoted = std::ranges::any_of(
        passedOver, [&lendingPage](const PassedOver& noted) { return noted.page.lock().get() == &lendingPage; });
    if (!isNoted) passedOver.push_back({lendingPage.weak_from_this(), lendingPage.lastDrawn()});
}

bool DrawList::isPassedOverPageDrawnSince() const {
    return std::ranges::any_of(passedOver, [](const PassedOver& noted) {
        const std::shared_ptr<Texture> page = noted.page.lock();
        return page && page->lastDrawn() != noted.drawnBefore;
    });
}

void DrawList::reset(Vec2 pixelSize, Color background) {
    for (const auto& batch : batches())
        batch->keptTexture.reset();
    drawnElsewhere.clear();
    passedOver.clear();
    still.reset();
    stillComing = false;
    coversInOrder.clear();
    standIns.clear();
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

void DrawList::leaveOutWhatIsHidden() {
    hidden.covers.clear();
    hidden.sight = {Vec2{0}, size};
    for (std::size_t index = used; index > 0; --index)
        pool[index - 1]->leaveOutWhatIsHidden(hidden);
}

bool DrawList::hidesWhole(const Rect& area, std::size_t coversBefore) {
    hidden.covers.clear();
    hidden.sight = {Vec2{0}, size};
    for (const Rect& cover : std::span(coversInOrder).subspan(std::min(coversBefore, coversInOrder.size())))
        hidden.addCover(cover);
    hidden.parts.clear();
    hidden.addVisibleParts(rectangle(area));
    return hidden.parts.empty();
}

void DrawList::noteStillTaken(Texture& picture) {
    still = picture.shared_from_this();
}

void DrawList::addStandIn(const Rect& area, std::function<void()> make) {
    standIns.push_back({area, coversInOrder.size(), std::move(make)});
}

/// The stand-ins are taken from the last to the first, each below the covers drawn after it, as the shapes are by
/// `leaveOutWhatIsHidden`: a shape that overlaps another is never moved past it into an earlier batch, so those covers
/// are the ones that would lie over it.
bool DrawList::makeWhatShows() {
    if (standIns.empty()) return false;

    hidden.covers.clear();
    hidden.sight = {Vec2{0}, size};
    std::vector<bool> shows(standIns.size());
    std::size_t coversTaken = coversInOrder.size();
    for (std::size_t index = standIns.size(); index > 0; --index) {
        const StandIn& standIn = standIns[index - 1];
        for (; coversTaken > standIn.coversBefore; --coversTaken)
            hidden.addCover(coversInOrder[coversTaken - 1]);

        hidden.parts.clear();
        hidden.addVisibleParts(rectangle(standIn.area));
        shows[index - 1] = !hidden.parts.empty();
    }

    // Made in the order drawn, as they would have been while the list was painted.
    const std::vector<StandIn> waiting = std::exchange(standIns, {});
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        if (shows[index]) waiting[index].make();
    }
    return std::ranges::find(shows, true) != shows.end();
}

void DrawList::paintWithWhatShows(const std::function<void()>& paint) {
    paint();
    const bool hasMadeWhatShows = makeWhatShows();
    if (!hasMadeWhatShows && !isPassedOverPageDrawnSince()) return;

    reset(size, backgroundColor);
    paint();
}

Batch& DrawList::openBatch(const Material& material) {
    if (used == pool.size()) pool.push_back(std::make_unique<Batch>());

    Batch& batch = *pool[used++];
    batch.list = this;
    batch.ownMaterial = material;
    if (material.texture) batch.keptTexture = material.texture->shared_from_this();
    batch.ownVertices.clear();
    batch.ownIndices.clear();
    batch.shapes.clear();
    batch.mostTexels = 0;
    batch.leastTexels = std::numeric_limits<float>::infinity();
    batch.cells.fill(0);
    return batch;
}

} // namespace engine
