#pragma once

#include "engine/graphics/Graphic.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>

namespace engine {

class Texture;
class DrawList;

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

/// How many pixels of a texture a pixel drawn from it spans, along the way across it that spans the fewest and along
/// the one that spans the most. Where it is not known, a draw may take any of the texture's sizes.
struct TexelsPerPixel {
    float least = 0;
    float most = std::numeric_limits<float>::infinity();
};

/// The smallest upright rectangle around one point of each corner, such as its position or its place on the texture.
Rect boundsOf(std::span<const Vertex> corners, Vec2 Vertex::* point = &Vertex::position);

/// All that has to be equal for two shapes to be drawn by one call.
struct Material {
    /// Null for plain colour.
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    bool grey = false;

    bool operator==(const Material&) const = default;
};

/// A convex polygon of vertices, which stays convex when it is cut along a line. Each cut can add one corner.
struct ConvexPolygon {
    static constexpr std::size_t mostCorners = 16;

    std::array<Vertex, mostCorners> corners;
    std::size_t count = 0;

    explicit ConvexPolygon(std::span<const Vertex> convexCorners);

    std::span<const Vertex> view() const { return std::span(corners).first(count); }
    bool isEmpty() const { return count < 3; }
    /// The smallest upright rectangle around it.
    Rect bounds() const { return boundsOf(view()); }
    float area() const;

    /// Keeps the part where the dot product of the position with `normal` is at least `offset`.
    void cut(Vec2 normal, float offset);
    /// Keeps the part within the rectangle.
    void cutTo(const Rect& rect);

private:
    void add(const Vertex& corner);
};

/// What a cover leaves out of its shape's edges, whose pixels the shape may cover only in part.
constexpr float coverEdgePixels = 0.5f;
/// How far a corner placed in pixels through the sums of floats may stray from where it was meant to lie, far less
/// than a pixel is ever drawn off by.
constexpr float roundingPixels = 1.0f / 64;

/// What finding the hidden parts of shapes works with, kept from frame to frame.
struct HiddenParts {
    /// The parts of shapes drawn later that hide what lies below them, in pixels, the largest first: a shape that one
    /// of them hides whole is then not first cut into pieces by the smaller ones.
    std::vector<Rect> covers;
    /// The picture, in pixels.
    Rect sight;
    std::vector<ConvexPolygon> parts;
    std::vector<ConvexPolygon> pieces;
    std::vector<ConvexPolygon> nextPieces;
    std::vector<Vertex> vertices;

    void addCover(const Rect& cover);
    /// Adds the parts of the shape that no cover hides to `parts`. False where it adds the shape whole.
    bool addVisibleParts(const ConvexPolygon& shape);
};

/// The triangles of one draw call.
class Batch {
public:
    const Material& material() const { return ownMaterial; }
    std::span<const Vertex> vertices() const { return ownVertices; }
    std::span<const int> indices() const { return ownIndices; }
    /// `cover` is the part of the polygon, in pixels, that hides whatever lies below it; `texelsPerPixel`, how many
    /// pixels of the texture a pixel of the polygon spans.
    void addPolygon(std::span<const Vertex> convexCorners, const Rect& cover = {}, TexelsPerPixel texelsPerPixel = {});
    /// The most pixels of its texture that a pixel of its shapes spans, hidden ones included: where a pixel spans
    /// many, the texture is drawn from a smaller size.
    float mostTexelsPerPixel() const { return mostTexels; }
    /// The fewest, hidden ones included: where a pixel spans two or more, the texture's full size shows no more than
    /// half of it does.
    float leastTexelsPerPixel() const { return leastTexels; }

private:
    friend class DrawList;
    static constexpr int gridRows = 128;

    struct Shape {
        int firstVertex;
        int vertexCount;
        Rect cover;
        std::size_t firstPart = 0;
        std::size_t partCount = 0;
    };

    void leaveOutWhatIsHidden(HiddenParts& scratch);
    void addTriangles(int firstVertex, int end);

    DrawList* list = nullptr;
    Material ownMaterial;
    std::shared_ptr<Texture> keptTexture;
    std::vector<Vertex> ownVertices;
    std::vector<int> ownIndices;
    std::vector<Shape> shapes;
    float mostTexels = 0;
    float leastTexels = std::numeric_limits<float>::infinity();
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
    /// Whether a batch draws from the picture file.
    bool draws(const std::string& file) const;
    /// A page whose sprite was drawn from another page that holds its pixels too: it is drawn for the sprite's sake.
    void noteDrawnElsewhere(Texture& page);
    /// The pages noted so, once each.
    std::span<const std::shared_ptr<Texture>> pagesDrawnElsewhere() const { return drawnElsewhere; }
    /// A sprite was drawn from its own page rather than from this one, which lends it a place, as this one was not in
    /// memory for its own sprites (`Sprite::toDraw`).
    void notePassedOver(Texture& lendingPage);
    /// Whether a page passed over was drawn for its own sprites after that, in this list or in one painted after it.
    bool isPassedOverPageDrawnSince() const;

    /// How many of its shapes so far hide what lies below them.
    std::size_t coverCount() const { return coversInOrder.size(); }
    /// Whether the shapes that hide what lies below them, but for the first `coversBefore`, together hide the whole of
    /// `area`, in pixels.
    bool hidesWhole(const Rect& area, std::size_t coversBefore = 0);
    /// The list draws this picture, taken as the frame is painted, in the place of what it was taken from.
    void noteStillTaken(Texture& picture);
    /// The picture noted so in this frame, if any.
    Texture* stillTaken() const { return still.get(); }
    /// A still is to be taken in a frame to come, in the place of much of what the list draws now.
    void noteStillComing() { stillComing = true; }
    bool isStillComing() const { return stillComing; }

    /// Takes out the parts of shapes that opaque shapes drawn after them hide, once the list is whole. A software
    /// renderer spends its time on every pixel that it draws, seen or not.
    void leaveOutWhatIsHidden();

    /// Stands, at this point of the list, for a graphic that draws nothing until some of `area`, in pixels, is known to
    /// show: `make` then makes what it draws with, and the list is painted again.
    void addStandIn(const Rect& area, std::function<void()> make);
    /// Calls `make` of each stand-in that some of shows below the covers drawn after it, in the order in which they
    /// were added: false if none shows. Where the covers hide a stand-in whole, nothing of its graphic would show.
    bool makeWhatShows();
    /// Paints the list through `paint`, which adds its shapes. A graphic that would first have to make what it draws
    /// with, as a label its new glyphs, waits until the list knows what lies over it: only those that show make theirs,
    /// and the list is painted anew with them. So it is where a shape drew a page for its own sprites after a sprite
    /// that the page lends a place to had passed it over: the list then draws that sprite from there too, and reads no
    /// page for it alone.
    void paintWithWhatShows(const std::function<void()>& paint);

private:
    friend class Batch;

    struct StandIn {
        Rect area;
        /// How many covers were drawn before it.
        std::size_t coversBefore;
        std::function<void()> make;
    };

    Batch& openBatch(const Material& material);

    HiddenParts hidden;
    /// The covers of all shapes, in the order in which they were drawn, for the stand-ins.
    std::vector<Rect> coversInOrder;
    std::vector<StandIn> standIns;
    std::vector<std::unique_ptr<Batch>> pool;
    std::size_t used = 0;
    std::vector<std::shared_ptr<Texture>> drawnElsewhere;
    /// Held weakly, as holding a page would keep it from going at a switch.
    struct PassedOver {
        std::weak_ptr<Texture> page;
        /// When a sprite of its own was last drawn, as it was passed over.
        std::optional<double> drawnBefore;
    };
    std::vector<PassedOver> passedOver;
    std::shared_ptr<Texture> still;
    bool stillComing = false;
    Vec2 size{1};
    Color backgroundColor;
};

} // namespace engine
