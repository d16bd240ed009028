#include "engine/graphics/render/DrawList.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/render/Texture.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace engine {
namespace {

constexpr Vec2 pictureSize{200, 200};
constexpr Rgba white{255, 255, 255, 255};

/// An upright quad whose texture coordinates follow its pixels, so that a cut piece shows where it came from.
std::array<Vertex, 4> quad(const Rect& pixels) {
    const auto corner = [](Vec2 position) { return Vertex{position, white, position / pictureSize}; };
    return {corner(pixels.min), corner({pixels.max.x, pixels.min.y}), corner(pixels.max),
            corner({pixels.min.x, pixels.max.y})};
}

std::vector<std::array<Vertex, 3>> trianglesOf(const Batch& batch) {
    const auto vertices = batch.vertices();
    const auto indices = batch.indices();
    const auto corner = [&](std::size_t index) { return vertices[static_cast<std::size_t>(indices[index])]; };
    std::vector<std::array<Vertex, 3>> triangles;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
        triangles.push_back({corner(first), corner(first + 1), corner(first + 2)});
    return triangles;
}

float drawnArea(const Batch& batch) {
    float area = 0;
    for (const auto& triangle : trianglesOf(batch))
        area += ConvexPolygon(triangle).area();
    return area;
}

/// Whether a point lies in one of the batch's triangles, or on an edge of one.
bool isDrawnAt(const Batch& batch, Vec2 point) {
    constexpr float onTheEdge = 1e-3f;
    const auto side = [point](const Vertex& from, const Vertex& to) {
        const Vec2 along = to.position - from.position;
        const Vec2 toPoint = point - from.position;
        return along.x * toPoint.y - along.y * toPoint.x;
    };
    return std::ranges::any_of(trianglesOf(batch), [&](const std::array<Vertex, 3>& triangle) {
        const std::array sides{side(triangle[0], triangle[1]), side(triangle[1], triangle[2]),
                               side(triangle[2], triangle[0])};
        return std::ranges::all_of(sides, [](float each) { return each >= -onTheEdge; }) ||
               std::ranges::all_of(sides, [](float each) { return each <= onTheEdge; });
    });
}

/// Lengths in eighths of a pixel, from `from` to `to`.
rc::Gen<float> eighths(float from, float to) {
    return rc::gen::map(rc::gen::inRange(static_cast<int>(from * 8), static_cast<int>(to * 8) + 1),
                        [](int count) { return static_cast<float>(count) / 8; });
}

struct Layer {
    Rect pixels;
    /// Empty for one that lets what is below show through.
    Rect cover;
    Blend blend = Blend::Normal;
};

/// The area that the first layer still draws once what the later ones hide is left out. Each layer has a texture of
/// its own, so that each is a batch of its own.
float areaLeftOfTheFirst(std::initializer_list<Layer> layers, Vec2 picture = pictureSize) {
    DrawList list;
    list.reset(picture, Color{});
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Layer& layer : layers) {
        textures.push_back(Texture::ofBitmap(Bitmap(1, 1, white)));
        const Material material{.texture = textures.back().get(), .blend = layer.blend};
        list.batchFor(material, layer.pixels).addPolygon(quad(layer.pixels), layer.cover);
    }
    list.leaveOutWhatIsHidden();
    return drawnArea(*list.batches().front());
}

TEST(DrawListTest, AShapeKeepsWhatNoLaterCoverHides) {
    const Rect ground{Vec2{0}, Vec2{100}};
    const Rect picture{Vec2{0}, pictureSize};
    const Rect middle{Vec2{10}, Vec2{90}};
    struct Case {
        const char* what;
        std::initializer_list<Layer> layers;
        float area;
    };
    const Case cases[] = {
        {"alone", {{ground}}, 10000},
        {"under a cover of all of it", {{ground}, {ground, ground}}, 0},
        {"under a cover of its middle", {{ground}, {ground, middle}}, 10000 - 6400},
        {"under a picture that lets it show through", {{ground}, {ground}}, 10000},
        {"under a cover that leaves the picture",
         {{ground}, {{Vec2{50, 0}, Vec2{300, 100}}, {Vec2{50, 0}, Vec2{300, 100}}}},
         5000},
        {"under two covers side by side",
         {{ground},
          {{Vec2{0}, Vec2{50, 100}}, {Vec2{0}, Vec2{50, 100}}},
          {{Vec2{50, 0}, Vec2{100}}, {Vec2{50, 0}, Vec2{100}}}},
         0},
        {"under a cover that is too small to be worth the pieces", {{ground}, {ground, {Vec2{40}, Vec2{60}}}}, 10000},
        // A shape drawn over the whole picture leaves out its edge pixels from its cover, and nothing lies beyond.
        {"under a cover of the whole picture but its edge pixels",
         {{picture}, {picture, {Vec2{0.5f}, Vec2{199.5f}}}},
         0},
        {"under a cover that leaves a pixel and a half of the picture's left edge",
         {{picture}, {picture, {Vec2{1.5f, 0.5f}, Vec2{199.5f}}}},
         300},
        // As a picture laid over the whole screen through the camera's sums, its corners a hair within the edges.
        {"under a cover of the whole picture but its edge pixels and a hair",
         {{picture}, {picture, {Vec2{0.5001f, 0.5001f}, Vec2{199.4999f}}}},
         0},
    };
    for (const Case& test : cases)
        EXPECT_FLOAT_EQ(areaLeftOfTheFirst(test.layers), test.area) << test.what;
}

/// A picture laid over the whole picture through a camera, which places the world's point `middle` at the picture's
/// middle, `zoom` pixels to a unit: its corners come within the rounding of the floats' sums of the edges.
RC_GTEST_PROP(DrawListTest_RapidCheck, APictureOverTheWholePictureThroughACameraHidesAllBelow, ()) {
    const Vec2 picture{*rc::gen::inRange(80, 2161), *rc::gen::inRange(80, 2161)};
    const float zoom = static_cast<float>(*rc::gen::inRange(1, 4001)) / 997;
    const Vec2 middle = Vec2{*rc::gen::inRange(-20000, 20001), *rc::gen::inRange(-20000, 20001)} / 7.0f;
    const Vec2 half = picture / 2.0f;
    const auto toPixels = [&](Vec2 world) { return (world - middle) * zoom + half; };
    const auto toWorld = [&](Vec2 pixels) { return middle + (pixels - half) / zoom; };
    const Rect laid{toPixels(toWorld(Vec2{0})), toPixels(toWorld(picture))};
    const Rect whole{laid.min + coverEdgePixels, laid.max - coverEdgePixels};
    RC_TAG(laid.min.x == 0 && laid.max.x == picture.x ? "at the edges" : "a hair off");

    RC_ASSERT(areaLeftOfTheFirst({{{Vec2{0}, picture}}, {laid, whole}}, picture) == 0.0f);
}

/// A ground larger than the picture, as a camera's land, below a cover that reaches past every edge of the picture: the
/// parts of the ground beside the cover are cut at the picture's edges, and end there within the rounding of the cut.
RC_GTEST_PROP(DrawListTest_RapidCheck, AShapeLargerThanThePictureBelowACoverPastItsEdgesIsHiddenWhole, ()) {
    const Vec2 beyondMin{*eighths(1, 1000), *eighths(1, 1000)};
    const Vec2 beyondMax{*eighths(1, 1000), *eighths(1, 1000)};
    const Vec2 reachMin{*eighths(1, 60), *eighths(1, 60)};
    const Vec2 reachMax{*eighths(1, 60), *eighths(1, 60)};
    const Rect ground{-beyondMin, pictureSize + beyondMax};
    const Rect laid{-reachMin, pictureSize + reachMax};
    const Rect cover{laid.min + coverEdgePixels, laid.max - coverEdgePixels};

    RC_ASSERT(areaLeftOfTheFirst({{ground}, {laid, cover}}) == 0.0f);
}

/// A pixel shows the ground where its middle lies in the ground and in no opaque shape laid over it. Whatever the
/// shapes' places through a camera's sums, a ground that reaches a sliver into the picture or past its edges, below
/// covers that leave some of it, loses no such pixel.
RC_GTEST_PROP(DrawListTest_RapidCheck, NoPixelThatShowsAShapeBelowCoversLosesIt, ()) {
    const Vec2 picture{*rc::gen::inRange(64, 161), *rc::gen::inRange(64, 161)};
    const float zoom = static_cast<float>(*rc::gen::inRange(250, 4001)) / 997;
    const Vec2 middle = Vec2{*rc::gen::inRange(-20000, 20001), *rc::gen::inRange(-20000, 20001)} / 7.0f;
    const auto toPixels = [&](Vec2 world) { return (world - middle) * zoom + picture / 2.0f; };
    const auto toWorld = [&](Vec2 pixels) { return middle + (pixels - picture / 2.0f) / zoom; };
    // From and to along one axis, in pixels, of a picture `size` wide.
    using Span = std::pair<float, float>;
    const auto groundAlong = [&](float size) {
        switch (*rc::gen::inRange(0, 4)) {
        case 0: return Span{*eighths(-10, 0), *eighths(size, size + 10)};
        case 1: return Span{*eighths(-10, -0.125f), *eighths(0, 1)};
        case 2: return Span{*eighths(size - 1, size), *eighths(size + 0.125f, size + 10)};
        default: {
            const float from = *eighths(-10, size + 10);
            return Span{from, from + *eighths(0.125f, size)};
        }
        }
    };
    // A cover over the middle of the picture, large enough to count, whose edges lie anywhere from past the picture's
    // to its middle.
    const auto coverAlong = [&](float size) {
        return Span{*eighths(-10, size / 2 - 32), *eighths(size / 2 + 32, size + 10)};
    };
    // Placed in the world and back, as a camera places them.
    const auto placed = [&](Span x, Span y) {
        return Rect{toPixels(toWorld({x.first, y.first})), toPixels(toWorld({x.second, y.second}))};
    };
    const Rect ground = placed(groundAlong(picture.x), groundAlong(picture.y));
    std::vector<Rect> laid(*rc::gen::inRange<std::size_t>(1, 4));
    std::ranges::generate(laid, [&] { return placed(coverAlong(picture.x), coverAlong(picture.y)); });

    DrawList list;
    list.reset(picture, Color{});
    const auto page = Texture::ofBitmap(Bitmap(1, 1, white));
    list.batchFor({.texture = page.get()}, ground).addPolygon(quad(ground));
    for (const Rect& each : laid) {
        const Rect cover{each.min + coverEdgePixels, each.max - coverEdgePixels};
        list.batchFor({}, each).addPolygon(quad(each), cover);
    }
    list.leaveOutWhatIsHidden();

    // A middle on the ground's edge may fall to either side of it.
    const auto isOnTheGround = [&ground](Vec2 point) {
        return point.x > ground.min.x && point.x < ground.max.x && point.y > ground.min.y && point.y < ground.max.y;
    };
    for (int y = 0; y < static_cast<int>(picture.y); ++y) {
        for (int x = 0; x < static_cast<int>(picture.x); ++x) {
            const Vec2 middleOfPixel = Vec2{x, y} + 0.5f;
            const bool isCovered =
                std::ranges::any_of(laid, [&](const Rect& each) { return each.contains(middleOfPixel); });
            if (isOnTheGround(middleOfPixel) && !isCovered)
                RC_ASSERT(isDrawnAt(*list.batches().front(), middleOfPixel));
        }
    }
}

TEST(DrawListTest, ACoverHidesOnlyWhatWasDrawnBeforeIt) {
    const Rect ground{Vec2{0}, Vec2{100}};
    DrawList list;
    list.reset(pictureSize, Color{});
    list.batchFor({}, ground).addPolygon(quad(ground), ground);
    list.batchFor({.blend = Blend::Additive}, ground).addPolygon(quad(ground));
    list.leaveOutWhatIsHidden();

    EXPECT_FLOAT_EQ(drawnArea(*list.batches()[0]), 10000);
    EXPECT_FLOAT_EQ(drawnArea(*list.batches()[1]), 10000) << "a light laid over a cover";
}

TEST(DrawListTest, ThePiecesOfACutShapeShowTheSamePartsOfTheirTexture) {
    const Rect ground{Vec2{0}, Vec2{100}};
    DrawList list;
    list.reset(pictureSize, Color{});
    list.batchFor({}, ground).addPolygon(quad(ground));
    list.batchFor({.blend = Blend::Additive}, ground).addPolygon(quad(ground), {Vec2{20, 30}, Vec2{90, 100}});
    list.leaveOutWhatIsHidden();

    const Batch& cut = *list.batches().front();
    ASSERT_GT(cut.vertices().size(), 4u);
    for (const Vertex& corner : cut.vertices()) {
        EXPECT_FLOAT_EQ(corner.uv.x, corner.position.x / pictureSize.x);
        EXPECT_FLOAT_EQ(corner.uv.y, corner.position.y / pictureSize.y);
    }
}

// The renderer takes a smaller size of a page from the most of its pixels that a pixel of the batch spans: along either
// axis of the window, however a quad is turned or squeezed, and whichever of its quads spans the most. A page of 64
// pixels a side is drawn at 64 units: one of its pixels to a unit, before the placement's scale.
TEST(DrawListTest, ABatchTellsTheMostPixelsOfItsPageThatAPixelOfItsShapesSpans) {
    DrawList list;
    list.reset(pictureSize, {});
    const auto page = Texture::ofBitmap(Bitmap(64, 64, white));
    const Sprite sprite("test/page", page, SpriteShape{.source = {Vec2{0}, Vec2{64}}, .size = Vec2{64}});
    const Rect area{Vec2{-32}, Vec2{32}};
    const Painter::Placement placement{.toPixels = Affine::of(pictureSize / 2.0f, 0, Vec2{1}),
                                       .bounds = {Vec2{0}, pictureSize}};
    Painter painter(list, placement, {}, Blend::Normal);

    const struct {
        const char* drawn;
        Affine place;
        float mostSoFar;
    } draws[] = {
        {"twice its size", Affine::of(Vec2{0}, 0, Vec2{2}), 0.5f},
        {"turned and at half its size", Affine::of(Vec2{0}, 30, Vec2{0.5f}), 2},
        {"squeezed to a quarter of its height", Affine::of(Vec2{0}, 0, {1, 0.25f}), 4},
        {"of no height, drawing no pixel", Affine::of(Vec2{0}, 0, {0.1f, 0}), 4},
        {"at its own size", Affine::of(Vec2{0}, 0, Vec2{1}), 4},
    };
    for (const auto& [drawn, place, mostSoFar] : draws) {
        painter.draw(sprite, area, place);
        ASSERT_EQ(list.batches().size(), 1u);
        EXPECT_NEAR(list.batches()[0]->mostTexelsPerPixel(), mostSoFar, 1e-4f) << "after a quad " << drawn;
    }
}

TEST(OpaquePixelsTest, CoversOnlyWhereEveryPixelIsOpaque) {
    Bitmap picture(100, 40, white);
    picture.at(70, 20)[3] = 254;
    const OpaquePixels opaque(picture);

    struct Case {
        const char* what;
        Rect pixels;
        bool covered;
    };
    const Case cases[] = {
        {"the left part", {Vec2{0}, Vec2{69.9f, 39}}, true},
        {"across the pixel that is not quite opaque", {Vec2{60, 10}, Vec2{80, 30}}, false},
        {"up to its edge", {Vec2{65, 20}, Vec2{70, 20}}, false},
        {"beyond the edges, where the edge pixels are shown", {Vec2{-10}, Vec2{50, 60}}, true},
        {"nothing", {Vec2{10}, Vec2{5}}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(opaque.cover(test.pixels), test.covered) << test.what;
    EXPECT_FALSE(OpaquePixels().cover({Vec2{0}, Vec2{1}})) << "pixels not yet seen";
}

TEST(OpaquePixelsTest, TheSmoothingReachesFurtherOnTheSmallerSizes) {
    EXPECT_LE(smoothing::reach(1), 3) << "drawn at its size, only the nearest pixels";
    EXPECT_GE(smoothing::reach(2), 4) << "drawn at half its size, the pixels of the size below";
    EXPECT_GE(smoothing::reach(100), 8) << "drawn far smaller, the smallest size";
    EXPECT_EQ(smoothing::reach(100), smoothing::reach(1000));
}

} // namespace
} // namespace engine
