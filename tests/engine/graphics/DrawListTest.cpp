#include "engine/graphics/render/DrawList.h"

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

float drawnArea(const Batch& batch) {
    float area = 0;
    const auto vertices = batch.vertices();
    const auto indices = batch.indices();
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const std::array triangle{vertices[static_cast<std::size_t>(indices[corner])],
                                  vertices[static_cast<std::size_t>(indices[corner + 1])],
                                  vertices[static_cast<std::size_t>(indices[corner + 2])]};
        area += ConvexPolygon(triangle).area();
    }
    return area;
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
    const auto eighths = [](int from, int to) {
        return rc::gen::map(rc::gen::inRange(from * 8, to * 8),
                            [](int count) { return static_cast<float>(count) / 8; });
    };
    const Vec2 beyondMin{*eighths(1, 1000), *eighths(1, 1000)};
    const Vec2 beyondMax{*eighths(1, 1000), *eighths(1, 1000)};
    const Vec2 reachMin{*eighths(1, 60), *eighths(1, 60)};
    const Vec2 reachMax{*eighths(1, 60), *eighths(1, 60)};
    const Rect ground{-beyondMin, pictureSize + beyondMax};
    const Rect laid{-reachMin, pictureSize + reachMax};
    const Rect cover{laid.min + coverEdgePixels, laid.max - coverEdgePixels};

    RC_ASSERT(areaLeftOfTheFirst({{ground}, {laid, cover}}) == 0.0f);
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
