#include "engine/graphics/Renderer.h"

#include "PageSupport.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/OffscreenWindow.h"
#include "engine/graphics/render/Texture.h"
#include "engine/graphics/render/TextureStore.h"
#include "engine/scenefile/BlueprintReader.h"
#include "support/Heap.h"
#include "support/Resident.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gmock/gmock.h>
#include <malloc.h>
#include <ranges>
#include <thread>

#include <fmt/format.h>

#include <SDL_opengl.h>
#include <rapidcheck/gtest.h>

namespace engine {
namespace {

constexpr Rgba black{0, 0, 0, 255};
constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};

float toFloat(int value) {
    return static_cast<float>(value);
}

/// Tenths from `from` up to `to`, which is left out: of a second, mostly.
rc::Gen<double> tenths(int from, int to) {
    return rc::gen::map(rc::gen::inRange(from, to), [](int count) { return count / 10.0; });
}

/// Hundredths from `from` up to `to`, which is left out.
rc::Gen<float> hundredths(int from, int to) {
    return rc::gen::map(rc::gen::inRange(from, to), [](int count) { return static_cast<float>(count) / 100; });
}

/// Uploads what the store's reader hands over while `more` holds, for ten seconds at most.
template <class More>
void uploadWhile(TextureStore& store, const More& more) {
    repeatWhile(more, [&store] { store.uploadReadAhead(); });
}

void uploadUntilTheReaderIsDone(TextureStore& store) {
    uploadWhile(store, [&store] { return store.isReadingAhead(); });
}

/// What malloc has handed out, where the driver keeps its copies, after so many seconds and two frames more: the driver
/// gives a copy back in the frame that lets go of it, or as the next one begins.
template <class DrawFrame>
std::size_t heapInUseAfter(double seconds, const DrawFrame& drawFrame) {
    clock().advance(seconds);
    for (int frame = 0; frame < 2; ++frame) {
        clock().advance(1.0 / 60);
        drawFrame();
    }
    return support::heapInUse();
}

/// A square page of that side drawn at far fewer pixels than its own is held from half its size.
std::size_t bytesFromHalfTheSizeOf(int side) {
    const auto half = static_cast<std::size_t>(side / 2);
    return half * half * 4;
}

/// Red pages in `folder`, `page0.png` on, one of each size given.
std::vector<std::string> redPages(const support::TemporaryFolder& folder, std::span<const glm::ivec2> sizes) {
    std::vector<std::string> files;
    for (const glm::ivec2 size : sizes) {
        files.push_back(folder.path() / fmt::format("page{}.png", files.size()));
        Bitmap(size.x, size.y, red).writePng(files.back());
    }
    return files;
}

/// As many red pages as asked, all of one size.
std::vector<std::string> redPages(const support::TemporaryFolder& folder, std::size_t count, glm::ivec2 size) {
    return redPages(folder, std::vector<glm::ivec2>(count, size));
}

class RendererTest : public support::WorldTest {
protected:
    struct Probe {
        const char* what;
        Vec2 fromCenter;
        Rgba color;
    };

    void expectPixels(std::initializer_list<Probe> probes) {
        Bitmap picture(540, 1080, {});
        picture.pixels = renderer.capture(picture.width, picture.height);
        for (const Probe& probe : probes) {
            const glm::ivec2 pixel = Vec2{270, 540} + probe.fromCenter * Vec2{0.5f, -0.5f};
            for (const std::size_t channel : {0, 1, 2, 3}) {
                EXPECT_NEAR(picture.at(pixel.x, pixel.y)[channel], probe.color[channel], 3) << probe.what;
            }
        }
    }

    /// Red above blue.
    Sprite flag() const {
        Bitmap bitmap(64, 64, blue);
        std::fill_n(bitmap.pixels.begin(), bitmap.pixels.size() / 2, red);
        bitmap.writePng(folder.path() / "flag.png");
        return SpriteLibrary::loadFile(folder.path() / "flag.png");
    }

    /// A blue ground and a red cover, `group/ground` and `group/cover`, each of a page of its own, so that the cover
    /// may leave the ground out.
    void groundAndCover(std::string_view group) const {
        Bitmap(64, 64, blue).writePng(folder.path() / "ground.png");
        Bitmap(64, 64, red).writePng(folder.path() / "cover.png");
        addSprites({{fmt::format("{}/ground", group), "ground.png"}, {fmt::format("{}/cover", group), "cover.png"}});
    }

    /// A sprite that shows the whole of a square page of the folder.
    struct WholePage {
        std::string name;
        std::string file;
        int side = 64;
    };

    /// Sprites of the whole of square pages in the folder, each named with its page's file.
    void addSprites(std::initializer_list<WholePage> pages) const {
        std::ofstream index(folder.path() / "index.tsv");
        for (const auto& [name, file, side] : pages)
            index << fmt::format("{0}\t{1}\t0\t0\t{2}\t{2}\t0\t0\t{2}\t{2}\t1\t0.5\t0.5\t0\t0\t0\t0\n", name, file,
                                 side);
        index.close();
        sprites().addFolder(folder.path());
    }

    /// The sprites `capos/portraits`, a page `side` pixels square, and `capos/ground`, a small page of its own.
    void addPortraitsAndGround(int side) {
        pictureOf({side, side}, 5, 8).writePng(folder.path() / "portraits.png");
        Bitmap(64, 64, blue).writePng(folder.path() / "ground.png");
        addSprites({{"capos/portraits", "portraits.png", side}, {"capos/ground", "ground.png"}});
    }

    /// A page of portraits `side` pixels square drawn 800 units wide, `Portrait`, above a small ground of a page of its
    /// own, which is drawn in every frame, as every frame of the game draws something.
    Object& portraitOnGround(int side) {
        addPortraitsAndGround(side);
        loadXml(R"(
            <Canvas name="Canvas">
              <Image name="Portrait" sprite="capos/portraits" size="800"/>
              <Image name="Ground" sprite="capos/ground" position="0 -700" size="100"/>
            </Canvas>)");
        return getObject("Portrait");
    }

    /// A ground whose page only it draws, and over it a window whose opaque ground fills the screen, `Window`: both
    /// pages a few hundred kilobytes, the window's nearly smooth, so that drawn smaller it looks the same from a
    /// picture of it.
    Object& windowOverGround() {
        pictureOf({256, 256}, 3, 8).writePng(folder.path() / "ground.png");
        Bitmap window(256, 256, {});
        std::mt19937 random(4);
        for (int row = 0; row < window.height; ++row) {
            for (int column = 0; column < window.width; ++column) {
                const auto speck = static_cast<std::uint8_t>(random() % 2);
                window.at(column, row) = {static_cast<std::uint8_t>(row / 2 + speck), 40,
                                          static_cast<std::uint8_t>(column / 2 + speck), 255};
            }
        }
        window.writePng(folder.path() / "cover.png");
        addSprites({{"fade/ground", "ground.png", 256}, {"fade/cover", "cover.png", 256}});
        loadXml(R"(
            <Canvas name="Canvas">
              <Image name="Ground" sprite="fade/ground" anchor="fill"/>
              <Object name="Window" anchor="fill">
                <CanvasGroup/>
                <Image name="Red" sprite="fade/cover" anchor="fill"/>
              </Object>
            </Canvas>)");
        return getObject("Window");
    }

    support::TemporaryFolder folder;
    Renderer renderer;
};

TEST_F(RendererTest, FillsMasksAndBlends) {
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Bar" position="0 800" size="400 100" color="#FF0000" fill="left" fillAmount="0.25"/>
          <Image name="Dial" position="0 400" size="400" color="#FF0000" fill="clockwise" fillAmount="0.625"/>
          <Mask name="Window" size="100"><Image name="Turned" size="300" rotation="30" color="#0000FF"/></Mask>
          <CanvasGroup name="Faded" position="0 -400" alpha="0.5">
            <Image name="Ground" size="100" color="#FF0000"/>
            <Image name="Light" size="100" color="#0000FF" blend="additive"/>
          </CanvasGroup>
        </Canvas>)");

    expectPixels({{"filled part of the bar", {-110, 800}, red},
                  {"empty part of the bar", {-90, 800}, black},
                  {"dial at one o'clock", {50, 500}, red},
                  {"dial at seven", {-50, 300}, red},
                  {"dial at eight", {-100, 350}, black},
                  {"inside the mask", {45, 45}, blue},
                  {"outside the mask", {55, 0}, black},
                  {"light on a faded ground", {0, -400}, {128, 0, 128, 255}}});
}

TEST_F(RendererTest, SpritesAreUprightAndCanBeFlippedGreyedAndCut) {
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Plain" position="-400 0" size="100"/>
          <Image name="Flipped" position="-200 0" size="100" flipY="true"/>
          <Image name="Grey" size="100" saturation="0"/>
          <Image name="Cut" position="200 0" size="100"/>
        </Canvas>)");
    const Sprite whole = flag();
    for (const char* name : {"Plain", "Flipped", "Grey"})
        getComponent<Image>(name).setSprite(whole);
    getComponent<Image>("Cut").setSprite(whole.cut({{0, 0}, {64, 32}}));

    expectPixels({{"plain", {-400, 30}, red},
                  {"flipped", {-200, 30}, blue},
                  {"grey", {0, 30}, {76, 76, 76, 255}},
                  {"lower half", {200, 30}, blue}});
    EXPECT_FALSE(SpriteLibrary::loadFile(folder.path() / "absent.png"));
}

TEST_F(RendererTest, GreyWeighsEachChannelAsTheEyeDoesAndCoversWhatLiesBelow) {
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Grey" size="100" saturation="0"/>
          <Image name="Half" position="200 0" size="100" saturation="0.5"/>
          <CanvasGroup name="Greyed" position="-200 0" saturation="0">
            <Image name="Below" size="100"/>
            <Image name="Above" size="100"/>
          </CanvasGroup>
        </Canvas>)");
    // Brass above blue, so that the two greyed parts are drawn from one picture.
    Bitmap page(64, 64, blue);
    std::fill_n(page.pixels.begin(), page.pixels.size() / 2, Rgba{162, 123, 87, 255});
    page.writePng(folder.path() / "page.png");
    const Sprite whole = SpriteLibrary::loadFile(folder.path() / "page.png");
    const Sprite brass = whole.cut({{0, 32}, {64, 64}});
    for (const char* name : {"Grey", "Half", "Below"})
        getComponent<Image>(name).setSprite(brass);
    getComponent<Image>("Above").setSprite(whole.cut({{0, 0}, {64, 32}}));

    // 0.299 * 162 + 0.587 * 123 + 0.114 * 87, and 0.114 * 255
    constexpr std::uint8_t brassLight = 130;
    constexpr std::uint8_t blueLight = 29;
    expectPixels({{"grey", {0, 0}, {brassLight, brassLight, brassLight, 255}},
                  {"half grey", {200, 0}, {146, 127, 109, 255}},
                  {"grey over grey", {-200, 0}, {blueLight, blueLight, blueLight, 255}}});
}

TEST_F(RendererTest, APictureShownAtAQuarterOfItsSizeShowsItsMeanColour) {
    loadXml(R"(<Canvas name="Canvas"><Image name="Fence" size="32"/></Canvas>)");
    // One white column in four. Sampled from the full picture alone, the screen would show black or white.
    Bitmap fence(64, 64, black);
    for (int y = 0; y < fence.height; ++y) {
        for (int x = 0; x < fence.width; x += 4)
            fence.at(x, y) = {255, 255, 255, 255};
    }
    fence.writePng(folder.path() / "fence.png");
    getComponent<Image>("Fence").setSprite(SpriteLibrary::loadFile(folder.path() / "fence.png"));

    expectPixels({{"fence", {0, 0}, {64, 64, 64, 255}}});
}

TEST_F(RendererTest, WhatAnOpaquePictureHidesIsLeftOutAndWhatItsEdgesLetThroughIsNot) {
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Ground" size="1200 2400" color="#00FF00"/>
          <Image name="Larger" position="0 700" size="256"/>
          <Image name="Smaller" size="534"/>
          <Image name="Smallest" position="0 -700" size="194"/>
        </Canvas>)");
    // Red blocks in the middle of clear pages, as sprites lie on their pages. Their edges are smoothed with the clear
    // pixels around them, and there the ground shows through.
    const auto block = [](int side, int margin) {
        Bitmap page(side, side, {0, 0, 0, 0});
        for (int y = margin; y < side - margin; ++y) {
            for (int x = margin; x < side - margin; ++x)
                page.at(x, y) = red;
        }
        // The sprite ends a pixel short of the block's right and lower edges, so that only its left and upper edges
        // are smoothed with clear pixels.
        const SpriteShape shape{
            .source = {Vec2(static_cast<float>(margin)), Vec2(static_cast<float>(side - margin - 1))}};
        return std::pair{Texture::ofBitmap(page), shape};
    };
    const auto [small, smallShape] = block(64, 16);
    const auto [large, largeShape] = block(512, 13);
    // Drawn four times larger than the page; at a little more than half of it, where the page's own size is sampled;
    // and at a fifth, where the smallest size is, whose pixels straddle the block's edge.
    const struct {
        const char* name;
        std::shared_ptr<Texture> page;
        SpriteShape shape;
        int row;
    } blocks[] = {
        {"Larger", small, smallShape, 190}, {"Smaller", large, largeShape, 540}, {"Smallest", large, largeShape, 890}};
    for (const auto& [name, page, shape, row] : blocks) {
        SpriteShape drawn = shape;
        drawn.size = getObject(name).size();
        getComponent<Image>(name).setSprite(Sprite(fmt::format("test/{}", name), page, drawn));
    }
    // The first frame takes the pixels, and learns from them what the blocks cover.
    renderer.capture(540, 1080);

    Bitmap picture(540, 1080, {});
    picture.pixels = renderer.capture(picture.width, picture.height);
    for (const auto& [name, page, shape, row] : blocks) {
        // Wherever a block is not wholly opaque, some of the ground shows, and none of the black background below it.
        for (int x = 0; x < picture.width; ++x) {
            const Rgba pixel = picture.at(x, row);
            const bool isOpaqueRed = pixel[0] >= 250 && pixel[1] == 0;
            EXPECT_TRUE(isOpaqueRed || pixel[1] > 0) << name << " at " << x << ": red " << int{pixel[0]};
        }
        EXPECT_EQ(picture.at(270, row), red) << name << "'s middle";
    }
    const Rgba edge = picture.at(206, 190);
    EXPECT_GT(edge[0], 60) << "the larger block's edge";
    EXPECT_GT(edge[1], 60) << "the ground through the larger block's edge";
    EXPECT_EQ(picture.at(200, 190), Rgba({0, 255, 0, 255})) << "the ground beside the larger block";
}

TEST_F(RendererTest, ACamerasPictureStaysUntilItRendersAgain) {
    loadXml(R"(
        <Camera name="Lens" position="9000 0" pictureSize="200" background="#0000FF"/>
        <Image name="House" position="9000 50" size="100" color="#FF0000"/>
        <Canvas name="Canvas"><Image name="Photo"/></Canvas>)");
    Camera& lens = getComponent<Camera>("Lens");
    getComponent<Image>("Photo").setSprite(lens.render());
    getObject("House").setY(-50);
    expectPixels({{"house", {0, 50}, red}, {"ground", {0, -50}, blue}});

    lens.render();
    expectPixels({{"moved house", {0, -50}, red}, {"ground", {0, 50}, blue}});
}

// A drawing aside that fails half way, as a camera's picture larger than the graphics card takes after another's was
// drawn, leaves SDL drawing to the window again, whether it was to be read or only waited for.
TEST_F(RendererTest, APictureWhoseDrawingFailsLeavesTheWindowAsTheTarget) {
    const OffscreenWindow window;
    loadXml(R"(
        <Camera name="Lens" position="9000 0" pictureSize="200" background="#0000FF"/>
        <Camera name="Huge" position="-9000 0" pictureSize="100000" background="#0000FF"/>
        <Canvas name="Canvas"><Image name="Photo"/><Image name="Poster" position="0 300"/></Canvas>)");
    const std::vector<std::pair<std::string_view, std::function<void(Renderer&)>>> ways{
        {"a screenshot", [](Renderer& drawing) { drawing.capture(54, 108); }},
        {"a frame drawn aside", [](Renderer& drawing) { drawing.drawAside(54, 108); }},
    };
    for (const auto& [way, draw] : ways) {
        SCOPED_TRACE(way);
        Renderer drawing(window.renderer());
        getComponent<Image>("Photo").setSprite(getComponent<Camera>("Lens").render());
        getComponent<Image>("Poster").setSprite(getComponent<Camera>("Huge").render());

        EXPECT_THROW(draw(drawing), std::runtime_error);
        EXPECT_EQ(SDL_GetRenderTarget(window.renderer()), nullptr) << "still drawing to the first camera's picture";
    }
}

// The picture keeps its own order of the world, apart from the screen's: each follows the tree on its own.
TEST_F(RendererTest, ACamerasPictureLeavesOutTheScreenAndFollowsTheWorld) {
    loadXml(R"(
        <Camera name="Lens" position="9000 0" pictureSize="200" background="#0000FF"/>
        <Canvas name="Sign" space="world" position="9000 50" size="100"><Image name="Board" anchor="fill" color="#FF0000"/></Canvas>
        <Canvas name="Canvas"><Image name="Photo"/><Image name="Cover" position="0 -300" size="100"/></Canvas>)");
    Camera& lens = getComponent<Camera>("Lens");
    getComponent<Image>("Photo").setSprite(lens.render());
    expectPixels({{"the world's canvas in the picture", {0, 50}, red},
                  {"the ground, not the screen's cover", {0, -50}, blue},
                  {"the cover on the screen", {0, -300}, {255, 255, 255, 255}}});

    getObject("Sign").setActive(false);
    loadXml(R"(<Image name="House" position="9000 -50" size="100" color="#FF0000"/>)");
    lens.render();
    getObject("Cover").setActive(false);
    expectPixels(
        {{"the sign gone", {0, 50}, blue}, {"the new house", {0, -50}, red}, {"the cover gone", {0, -300}, black}});
}

// The graphics driver gives a page back as the store lets its copy go, though a camera's picture drew it, whether the
// house is shown through the picture alone or on the screen as well, and whether the frames are drawn aside and read,
// as shots are, or straight into a window.
TEST_F(RendererTest, APageThatACamerasPictureDrewLeavesTheDriverWithItsCopy) {
    SKIP_WHERE_THE_HEAP_IS_NOT_COUNTED();
    constexpr int side = 1024;
    Bitmap(side, side, red).writePng(folder.path() / "house.png");
    Bitmap(64, 64, blue).writePng(folder.path() / "ground.png");
    addSprites({{"held/house", "house.png", side}, {"held/ground", "ground.png"}});
    // The ground is drawn in every frame, as every frame of the game draws something.
    loadXml(R"(
        <Camera name="Lens" position="9000 0" pictureSize="200" background="#0000FF"/>
        <Image name="House" position="9000 0" size="100" sprite="held/house"/>
        <Canvas name="Canvas">
          <Image name="Photo"/><Image name="Here" sprite="held/house" size="100"/>
          <Image name="Ground" sprite="held/ground" position="0 300" size="100"/>
        </Canvas>)");
    Camera& lens = getComponent<Camera>("Lens");
    getComponent<Image>("Photo").setSprite(lens.render());
    Object& photo = getObject("Photo");
    Object& here = getObject("Here");
    OffscreenWindow window;
    Renderer windowDrawing(window.renderer());
    bool isIntoTheWindow = false;
    const auto drawFrame = [&] {
        if (!isIntoTheWindow) {
            renderer.capture(54, 108);
            return;
        }
        windowDrawing.draw(screen().fitInto(54, 108));
        SDL_RenderPresent(window.renderer());
        // A window that the screen paces waits for its frames as it presents them; this hidden one is waited for here.
        windowDrawing.finishDrawing();
    };
    const auto heldAfter = [&](double seconds) { return heapInUseAfter(seconds, drawFrame); };
    const std::size_t pageBytes = bytesFromHalfTheSizeOf(side);

    for (const bool intoTheWindow : {false, true}) {
        isIntoTheWindow = intoTheWindow;
        SCOPED_TRACE(isIntoTheWindow ? "into a window" : "aside");
        for (const bool isAlsoOnTheScreen : {false, true}) {
            SCOPED_TRACE(isAlsoOnTheScreen ? "through the picture and on the screen" : "through the picture alone");
            photo.setActive(true);
            here.setActive(isAlsoOnTheScreen);
            lens.render();
            const std::size_t shown = heldAfter(0);
            ASSERT_GT(shown, pageBytes);
            photo.setActive(false);
            here.setActive(false);
            EXPECT_GT(heldAfter(5), shown - pageBytes) << "the page went while its copy was held";
            EXPECT_LE(heldAfter(6), shown - pageBytes) << "the page stayed with the picture that drew it";
        }
    }
}

// Two cameras' pictures drawn in one frame, as a still is beside those that the screen shows: the driver gives back
// the pages of each once they are let go.
TEST_F(RendererTest, PicturesDrawnInOneFrameLeaveTheDriverWithTheirPages) {
    SKIP_WHERE_THE_HEAP_IS_NOT_COUNTED();
    constexpr int side = 1024;
    Bitmap(side, side, red).writePng(folder.path() / "house.png");
    Bitmap(side, side, blue).writePng(folder.path() / "shed.png");
    Bitmap(64, 64, blue).writePng(folder.path() / "ground.png");
    addSprites({{"two/house", "house.png", side}, {"two/shed", "shed.png", side}, {"two/ground", "ground.png"}});
    loadXml(R"(
        <Camera name="HouseLens" position="9000 0" pictureSize="200" background="#0000FF"/>
        <Camera name="ShedLens" position="-9000 0" pictureSize="200" background="#0000FF"/>
        <Image name="House" position="9000 0" size="100" sprite="two/house"/>
        <Image name="Shed" position="-9000 0" size="100" sprite="two/shed"/>
        <Canvas name="Canvas">
          <Image name="HousePhoto" position="0 -200" size="100"/><Image name="ShedPhoto" position="0 200" size="100"/>
          <Image name="Ground" sprite="two/ground" position="0 400" size="100"/>
        </Canvas>)");
    Camera& houseLens = getComponent<Camera>("HouseLens");
    Camera& shedLens = getComponent<Camera>("ShedLens");
    getComponent<Image>("HousePhoto").setSprite(houseLens.render());
    getComponent<Image>("ShedPhoto").setSprite(shedLens.render());
    const auto heldAfter = [&](double seconds) { return heapInUseAfter(seconds, [&] { renderer.capture(54, 108); }); };
    const std::size_t pageBytes = bytesFromHalfTheSizeOf(side);

    const std::size_t shown = heldAfter(0);
    ASSERT_GT(shown, 2 * pageBytes);
    getObject("HousePhoto").setActive(false);
    getObject("ShedPhoto").setActive(false);
    EXPECT_LE(heldAfter(11), shown - 2 * pageBytes) << "a page stayed with the driver after the pictures went";
}

/// A place of a camera, and how far a cover reaches out from the middle of its picture each way, in the picture's
/// pixels: past the picture's edge, or short of it.
struct LensAndCover {
    Vec2 place;
    float zoom = 1;
    std::array<float, 4> reach{};
};

std::ostream& operator<<(std::ostream& out, const LensAndCover& step) {
    const auto [left, right, down, up] = step.reach;
    return out << fmt::format("at {} {} zoomed {}, reaching {} left, {} right, {} down, {} up", step.place.x,
                              step.place.y, step.zoom, left, right, down, up);
}

// A camera's picture leaves out what its covers hide, as the screen does: the ground's page is read only once a cover
// leaves some of the picture to it.
RC_GTEST_FIXTURE_PROP(RendererTest, ACamerasPictureReadsNoPageThatItsCoversHideWhole, ()) {
    constexpr float pictureHalf = 100;
    const auto reach = rc::gen::weightedOneOf<float>({{3, rc::gen::map(rc::gen::inRange(101, 160), toFloat)},
                                                      {1, rc::gen::map(rc::gen::inRange(10, 100), toFloat)}});
    const auto step = rc::gen::build<LensAndCover>(
        rc::gen::set(&LensAndCover::place, rc::gen::construct<Vec2>(rc::gen::map(rc::gen::inRange(-50, 51), toFloat),
                                                                    rc::gen::map(rc::gen::inRange(-50, 51), toFloat))),
        rc::gen::set(&LensAndCover::zoom,
                     rc::gen::map(rc::gen::inRange(2, 17), [](int quarters) { return quarters / 4.0f; })),
        rc::gen::set(&LensAndCover::reach, rc::gen::construct<std::array<float, 4>>(reach, reach, reach, reach)));
    const auto steps = *rc::gen::container<std::vector<LensAndCover>>(*rc::gen::inRange<std::size_t>(1, 7), step);

    groundAndCover("lens");
    loadXml(R"(
        <Camera name="Lens" position="9000 0" pictureSize="200" background="#000000"/>
        <Image name="Ground" position="9000 0" size="2000"/>
        <Image name="Cover" position="9000 0" size="400" sprite="lens/cover"/>
        <Canvas name="Canvas"><Image name="Photo"/></Canvas>)");
    Camera& lens = getComponent<Camera>("Lens");
    getComponent<Image>("Photo").setSprite(lens.render());
    // The first frame uploads the cover, and learns what it hides; the ground's file is gone from then on.
    renderer.capture(54, 108);
    getComponent<Image>("Ground").setSprite("lens/ground");
    std::filesystem::remove(folder.path() / "ground.png");

    bool isGroundShown = false;
    for (const LensAndCover& each : steps) {
        const Vec2 place = Vec2{9000, 0} + each.place;
        const auto [left, right, down, up] = each.reach;
        getObject("Lens").setPosition(place);
        lens.setZoom(each.zoom);
        getObject("Cover").setPosition(place + Vec2{right - left, up - down} / 2.0f / each.zoom);
        getObject("Cover").setSize(Vec2{left + right, down + up} / each.zoom);
        lens.render();
        const std::vector<Rgba> screen = renderer.capture(540, 1080);
        RC_ASSERT(screen[540 * 540 + 270] == red);

        const bool leavesSomeToTheGround =
            std::ranges::any_of(each.reach, [](float reach) { return reach < pictureHalf; });
        // A page that cannot be read is met once, where it is first drawn.
        const bool isFirstShown = leavesSomeToTheGround && !isGroundShown;
        isGroundShown = isGroundShown || leavesSomeToTheGround;
        const bool isGroundRead = takeFaults().find("ground.png") != std::string::npos;
        RC_ASSERT(isGroundRead == isFirstShown);
    }
}

TEST(TextureStoreTest, ACopyIsLetGoTenSecondsAfterTheLastFrameThatDrewItHoweverFewFramesThatTakes) {
    clock().reset();
    const OffscreenWindow window;
    TextureStore store(window.renderer(), {});
    const auto shown = Texture::ofBitmap(Bitmap(4, 4, red));
    // A sprite of a hidden panel, or of a scene left behind, holds its texture without drawing it.
    const auto held = Texture::ofBitmap(Bitmap(4, 4, Rgba{0, 255, 0, 255}));
    auto left = Texture::ofBitmap(Bitmap(4, 4, blue));
    store.copyOf(*held, false);
    store.copyOf(*left, false);
    left.reset();

    // Three frames a second, as a slow machine draws them.
    const auto drawFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            clock().advance(1.0 / 3);
            EXPECT_NE(store.copyOf(*shown, false), nullptr);
            store.dropUnused();
        }
    };
    drawFrames(29);
    EXPECT_EQ(store.size(), 3U);
    drawFrames(2);
    EXPECT_EQ(store.size(), 1U) << "only the texture that the frames draw is kept";
    drawFrames(300);
    EXPECT_EQ(store.size(), 1U);

    EXPECT_NE(store.copyOf(*held, false), nullptr) << "a texture drawn again is uploaded again";
    EXPECT_EQ(store.size(), 2U);
}

/// A frame of a generated run: how long it took, which of the textures in hand it drew, which it then let go of,
/// which of those let go were made again, as the next scene makes its own of the same file, and whether a scene took
/// the place of the scenes before it as it began.
struct StoreFrame {
    double seconds = 0;
    std::vector<bool> drawn;
    std::vector<bool> letGo;
    std::vector<bool> madeAgain;
    bool replacesTheScenes = false;
};

rc::Gen<StoreFrame> storeFrames(int textures) {
    const auto some = [](int count) {
        return rc::gen::container<std::vector<bool>>(static_cast<std::size_t>(count),
                                                     rc::gen::weightedElement<bool>({{1, true}, {2, false}}));
    };
    return rc::gen::build<StoreFrame>(
        rc::gen::set(&StoreFrame::seconds, tenths(1, 90)), rc::gen::set(&StoreFrame::drawn, some(textures)),
        rc::gen::set(&StoreFrame::letGo, some(textures)), rc::gen::set(&StoreFrame::madeAgain, some(textures)),
        rc::gen::set(&StoreFrame::replacesTheScenes, rc::gen::weightedElement<bool>({{1, true}, {4, false}})));
}

// The store's promise: a page's copy is let go 10 s after the last frame that drew it; and once a scene has taken the
// place of the scenes before it, a copy that no frame has drawn since and of which no texture is held goes at once. Two
// textures share each of three pages, as the sprites of two scenes share a file.
RC_GTEST_PROP(TextureStoreTest, ACopyGoesTenSecondsAfterItsLastFrameOrWithTheScenesThatHeldItsPage, ()) {
    constexpr int textures = 6;
    constexpr int pages = 3;
    const auto frames = *rc::gen::container<std::vector<StoreFrame>>(storeFrames(textures));
    clock().reset();
    const support::TemporaryFolder folder;
    const OffscreenWindow window;
    TextureStore store(window.renderer(), {});
    const std::vector<std::string> files = redPages(folder, pages, {2, 2});
    const auto pageOf = [](std::size_t texture) { return texture % pages; };
    std::vector<std::shared_ptr<Texture>> held;
    for (std::size_t texture = 0; texture < textures; ++texture)
        held.push_back(Texture::ofFile(files[pageOf(texture)]));

    // The honest outcome, by page: when a frame last drew it, and whether its copy is still in hand.
    std::vector<std::optional<double>> lastDrawn(pages);
    std::vector<bool> inHand(pages, false);
    std::optional<double> replaced;
    for (const StoreFrame& frame : frames) {
        clock().advance(frame.seconds);
        const double now = clock().unscaledTime();
        if (frame.replacesTheScenes) replaced = now;
        for (std::size_t texture = 0; texture < held.size(); ++texture) {
            if (!held[texture] || !frame.drawn[texture]) continue;
            store.copyOf(*held[texture], false);
            lastDrawn[pageOf(texture)] = now;
            inHand[pageOf(texture)] = true;
        }
        for (std::size_t texture = 0; texture < held.size(); ++texture) {
            if (frame.letGo[texture]) held[texture].reset();
            if (!held[texture] && frame.madeAgain[texture]) held[texture] = Texture::ofFile(files[pageOf(texture)]);
        }
        if (frame.replacesTheScenes) store.noteScenesReplaced(now);
        store.dropUnused();

        for (std::size_t page = 0; page < pages; ++page) {
            const bool isHeld =
                std::ranges::any_of(std::views::iota(std::size_t{0}, held.size()),
                                    [&](std::size_t texture) { return held[texture] && pageOf(texture) == page; });
            const bool isRecent = now - lastDrawn[page].value_or(now) <= 10;
            const bool wentWithItsScene = replaced && lastDrawn[page] < replaced && !isHeld;
            if (!isRecent || wentWithItsScene) inHand[page] = false;
        }
        const auto kept = static_cast<std::size_t>(std::ranges::count(inHand, true));
        RC_LOG() << "at " << now << " s" << (frame.replacesTheScenes ? ", scenes replaced" : "") << ": " << store.size()
                 << " copies kept, " << kept << " due\n";
        RC_ASSERT(store.size() == kept);
    }
}

/// A frame of a generated run over a city map, whose streets cover the country once the camera has glided into them:
/// how long it took; a panel opened or closed over the map; the scenes replaced by the map again; the camera gliding
/// out, or back in, after which a window wider than the streets still shows some of the country beside them; and the
/// country's pages asked for, as a glide out asks while the streets still stand, with or without the reader keeping up
/// before the next frame. Any of these may come in the same frame.
struct MapFrame {
    enum class Panel { Stays, Opens, Closes };
    enum class Glide { None, Out, In };
    double seconds = 0;
    Panel panel = Panel::Stays;
    std::size_t which = 0;
    bool replacesTheScenes = false;
    Glide glide = Glide::None;
    std::vector<bool> beside;
    bool asksForTheCountry = false;
    bool readerKeepsUp = true;
};

void showValue(const MapFrame& frame, std::ostream& out) {
    constexpr std::array panels{"", ", open ", ", close "};
    constexpr std::array glides{"", ", glide out", ", glide in, beside"};
    out << frame.seconds << " s" << panels.at(static_cast<std::size_t>(frame.panel));
    if (frame.panel != MapFrame::Panel::Stays) out << frame.which;
    if (frame.replacesTheScenes) out << ", switch";
    out << glides.at(static_cast<std::size_t>(frame.glide));
    if (frame.glide == MapFrame::Glide::In) {
        for (const bool page : frame.beside)
            out << (page ? " 1" : " 0");
    }
    if (frame.asksForTheCountry) out << ", ask for the country" << (frame.readerKeepsUp ? "" : ", the reader behind");
}

rc::Gen<MapFrame> mapFrames(std::size_t countryPages, std::size_t pages) {
    const auto sometimes = rc::gen::weightedElement<bool>({{1, true}, {3, false}});
    return rc::gen::build<MapFrame>(
        rc::gen::set(&MapFrame::seconds,
                     rc::gen::weightedOneOf<double>({{3, rc::gen::just(1.0 / 60)}, {1, tenths(1, 120)}})),
        rc::gen::set(&MapFrame::panel,
                     rc::gen::weightedElement<MapFrame::Panel>(
                         {{2, MapFrame::Panel::Stays}, {1, MapFrame::Panel::Opens}, {1, MapFrame::Panel::Closes}})),
        rc::gen::set(&MapFrame::which, rc::gen::inRange(countryPages, pages)),
        rc::gen::set(&MapFrame::replacesTheScenes, rc::gen::weightedElement<bool>({{1, true}, {5, false}})),
        rc::gen::set(&MapFrame::glide,
                     rc::gen::weightedElement<MapFrame::Glide>(
                         {{2, MapFrame::Glide::None}, {1, MapFrame::Glide::Out}, {1, MapFrame::Glide::In}})),
        rc::gen::set(&MapFrame::beside, rc::gen::container<std::vector<bool>>(countryPages, sometimes)),
        rc::gen::set(&MapFrame::asksForTheCountry, sometimes),
        rc::gen::set(&MapFrame::readerKeepsUp, rc::gen::arbitrary<bool>()));
}

// The promise of covered pages: a page that the streets cover goes at the end of the first frame that has it in hand
// after the glide in, the next one or, for a page still being read, the one after it arrives, unless that frame draws
// it; a page drawn or asked for since the covering goes as any other; and no page goes for it that the streets do not
// cover. Any page goes 10 s after it was last drawn, or asked for while out of hand, or as the scenes that held it are
// replaced, and nothing that a frame draws is read while it is in hand. Two pages of the country, which the map's
// sprites hold throughout, and two of panels.
RC_GTEST_PROP(TextureStoreTest, ACoveredPageGoesAfterItsFirstFrameInHandUnlessDrawnAndNoOtherGoesForIt, ()) {
    constexpr std::size_t countryPages = 2;
    constexpr std::size_t pages = 4;
    const auto frames = *rc::gen::container<std::vector<MapFrame>>(mapFrames(countryPages, pages));

    clock().reset();
    const support::TemporaryFolder folder;
    const std::vector<std::string> files = redPages(folder, pages, {8, 8});
    const std::span country = std::span(files).first(countryPages);
    const OffscreenWindow window;
    TextureStore store(window.renderer(), {});
    std::vector<std::shared_ptr<Texture>> textures;
    for (std::size_t page = 0; page < pages; ++page)
        textures.push_back(page < countryPages ? Texture::ofFile(files[page]) : nullptr);
    const auto isCountry = [](std::size_t page) { return page < countryPages; };

    // The honest outcome, by page: whether it is in hand or on the reader, when it was last drawn or asked for while
    // out of hand, and whether the streets cover it and no frame has drawn it or asked for it since.
    std::vector<bool> inHand(pages, false);
    std::vector<bool> onTheReader(pages, false);
    std::vector<double> lastUsed(pages, 0);
    std::vector<bool> coveredUnseen(pages, false);
    std::optional<double> replaced;
    bool streetsStand = true;
    std::vector<bool> beside(countryPages, false);

    for (const MapFrame& frame : frames) {
        clock().advance(frame.seconds);
        const double now = clock().unscaledTime();
        if (frame.panel == MapFrame::Panel::Opens) textures[frame.which] = Texture::ofFile(files[frame.which]);
        if (frame.panel == MapFrame::Panel::Closes) textures[frame.which].reset();

        // As the renderer begins a frame: told of a replacement, then of the covering, then of what is asked for.
        if (frame.replacesTheScenes) {
            for (std::size_t page = countryPages; page < pages; ++page)
                textures[page].reset();
            replaced = now;
            store.noteScenesReplaced(now);
        }
        if (frame.glide == MapFrame::Glide::Out) streetsStand = false;
        if (frame.glide == MapFrame::Glide::In) {
            streetsStand = true;
            beside = frame.beside;
            store.noteCovered(now, std::vector(country.begin(), country.end()));
            std::fill_n(coveredUnseen.begin(), countryPages, true);
        }
        if (frame.asksForTheCountry) {
            store.readAhead(country);
            for (std::size_t page = 0; page < countryPages; ++page) {
                coveredUnseen[page] = false;
                if (inHand[page]) continue;
                onTheReader[page] = true;
                lastUsed[page] = now;
            }
        }

        // The frame: what it draws, then what the reader has finished, then what is spent.
        std::vector<std::string> readAgain;
        for (std::size_t page = 0; page < pages; ++page) {
            const bool shows = isCountry(page) ? !streetsStand || beside[page] : textures[page] != nullptr;
            if (!shows) continue;
            store.copyOf(*textures[page], false);
            if (inHand[page]) readAgain.push_back(files[page]);
            inHand[page] = true;
            onTheReader[page] = false;
            lastUsed[page] = now;
            coveredUnseen[page] = false;
        }
        const auto read = store.takeReadWhenDrawn();
        RC_ASSERT(
            std::ranges::none_of(readAgain, [&](const std::string& file) { return std::ranges::count(read, file); }));
        const std::vector<bool> inHandAsDrawn = inHand;
        // A reader behind hands over what it was asked for in the next frame.
        if (!frame.asksForTheCountry || frame.readerKeepsUp) {
            uploadUntilTheReaderIsDone(store);
            for (std::size_t page = 0; page < pages; ++page) {
                if (onTheReader[page]) inHand[page] = true;
            }
            onTheReader.assign(pages, false);
        }
        store.dropUnused();

        for (std::size_t page = 0; page < pages; ++page) {
            const bool isLeftBehind = replaced && lastUsed[page] < *replaced && !textures[page];
            if (now - lastUsed[page] > secondsKeptUnused || isLeftBehind) inHand[page] = false;
            if (!coveredUnseen[page]) continue;
            // Had in hand as the frame was drawn, and not drawn: it goes. One that came in this frame waits for the
            // next, and one still on its way for the frame after it comes.
            if (inHandAsDrawn[page]) inHand[page] = false;
            coveredUnseen[page] = !inHandAsDrawn[page] && (inHand[page] || onTheReader[page]);
        }
        const auto kept = static_cast<std::size_t>(std::ranges::count(inHand, true));
        RC_LOG() << "at " << now << " s: " << store.size() << " copies kept, " << kept << " due\n";
        RC_ASSERT(store.size() == kept);
    }
}

/// A step of a generated run of switches: to a scene, with or without the reader keeping up with the pages asked for
/// in the frame before, as the loading screen asks; a panel opened or closed over the scene; or a while of frames.
struct SwitchStep {
    enum class Kind { Switch, Open, Close, Wait };
    Kind kind = Kind::Wait;
    std::size_t which = 0;
    bool readerKeepsUp = true;
    double seconds = 0;
};

void showValue(const SwitchStep& step, std::ostream& out) {
    constexpr std::array names{"switch to", "open", "close", "wait"};
    out << names.at(static_cast<std::size_t>(step.kind)) << " " << step.which
        << (step.readerKeepsUp ? "" : " before its pages are read") << " " << step.seconds << " s";
}

// The promise of a switch: as the next scene takes the place of the last, the store keeps only the pages that the
// next scene names, and while it uploads them, what the store and its reader hold together stays within those pages
// and the reader's room. So the pages that the scene left, and the panels it had open, are never held in full beside
// the next scene's. Four scenes and two panels name some of six pages, of 8 to 64 pixels a side.
RC_GTEST_PROP(TextureStoreTest, ASwitchHoldsOnlyWhatTheNextSceneNamesBesideTheReadersRoom, ()) {
    constexpr std::size_t pages = 6;
    const auto pageSet = rc::gen::container<std::vector<bool>>(pages, rc::gen::arbitrary<bool>());
    const auto scenePages = *rc::gen::container<std::vector<std::vector<bool>>>(4, pageSet);
    const auto panelPages = *rc::gen::container<std::vector<std::vector<bool>>>(2, pageSet);
    const auto sizes = *rc::gen::container<std::vector<glm::ivec2>>(
        pages, rc::gen::map(rc::gen::inRange(8, 65), [](int side) { return glm::ivec2{side, side / 2 + 1}; }));
    const auto steps = *rc::gen::container<std::vector<SwitchStep>>(rc::gen::build<SwitchStep>(
        rc::gen::set(&SwitchStep::kind, rc::gen::element(SwitchStep::Kind::Switch, SwitchStep::Kind::Open,
                                                         SwitchStep::Kind::Close, SwitchStep::Kind::Wait)),
        rc::gen::set(&SwitchStep::which, rc::gen::inRange<std::size_t>(0, 4)),
        rc::gen::set(&SwitchStep::readerKeepsUp, rc::gen::arbitrary<bool>()),
        rc::gen::set(&SwitchStep::seconds, tenths(1, 120))));

    clock().reset();
    const support::TemporaryFolder folder;
    const std::vector<std::string> files = redPages(folder, sizes);
    const std::size_t room = Page::bytesOf({32, 32});
    const OffscreenWindow window;
    TextureStore store(window.renderer(), PageReader(room));

    // The textures of the scene shown and of the panels open over it, each of its own as the objects of each make.
    const auto texturesOf = [&](const std::vector<bool>& named) {
        std::vector<std::shared_ptr<Texture>> made;
        for (std::size_t page = 0; page < pages; ++page) {
            if (named[page]) made.push_back(Texture::ofFile(files[page]));
        }
        return made;
    };
    const auto bytesOf = [&](const std::vector<bool>& named) {
        std::size_t bytes = 0;
        for (std::size_t page = 0; page < pages; ++page) {
            if (named[page]) bytes += Page::bytesOf(Bitmap::sizeOf(files[page]));
        }
        return bytes;
    };
    std::vector<std::shared_ptr<Texture>> scene = texturesOf(scenePages[0]);
    std::vector<std::vector<std::shared_ptr<Texture>>> panels(panelPages.size());
    const auto drawFrame = [&](double seconds) {
        clock().advance(seconds);
        for (const auto& texture : scene)
            store.copyOf(*texture, false);
        for (const auto& panel : panels) {
            for (const auto& texture : panel)
                store.copyOf(*texture, false);
        }
        store.uploadReadAhead();
        store.dropUnused();
    };

    drawFrame(1.0 / 60);
    for (const SwitchStep& step : steps) {
        switch (step.kind) {
        case SwitchStep::Kind::Switch: {
            const std::vector<bool>& next = scenePages[step.which];
            std::vector<std::string> asked;
            for (std::size_t page = 0; page < pages; ++page) {
                if (next[page]) asked.push_back(files[page]);
            }
            store.readAhead(asked);
            drawFrame(1.0 / 60);
            if (step.readerKeepsUp) uploadUntilTheReaderIsDone(store);

            clock().advance(1.0 / 60);
            scene = texturesOf(next);
            for (auto& panel : panels)
                panel.clear();
            store.noteScenesReplaced(clock().unscaledTime());
            RC_LOG() << "to scene " << step.which << (step.readerKeepsUp ? "" : ", its pages still being read") << ": "
                     << store.bytes() << " bytes kept where it names " << bytesOf(next) << "\n";
            RC_ASSERT(store.bytes() <= bytesOf(next));
            for (const auto& texture : scene) {
                store.copyOf(*texture, false);
                RC_ASSERT(store.bytes() + store.bytesReadingAhead() <= bytesOf(next) + room);
            }
            store.uploadReadAhead();
            store.dropUnused();
            break;
        }
        case SwitchStep::Kind::Open:
            if (step.which < panels.size()) panels[step.which] = texturesOf(panelPages[step.which]);
            drawFrame(1.0 / 60);
            break;
        case SwitchStep::Kind::Close:
            if (step.which < panels.size()) panels[step.which].clear();
            drawFrame(1.0 / 60);
            break;
        case SwitchStep::Kind::Wait: drawFrame(step.seconds); break;
        }
    }
}

/// A step of a generated run of pages read ahead: some asked for, with or without the reader keeping up before the next
/// step; the scenes replaced by one that holds textures of some of them; or a while of frames.
struct AskStep {
    enum class Kind { Ask, Switch, Wait };
    Kind kind = Kind::Wait;
    std::vector<bool> pages;
    bool readerKeepsUp = true;
    double seconds = 0;
};

void showValue(const AskStep& step, std::ostream& out) {
    constexpr std::array names{"ask for", "switch holding", "wait"};
    out << names.at(static_cast<std::size_t>(step.kind));
    for (const bool page : step.pages)
        out << (page ? " 1" : " 0");
    out << (step.readerKeepsUp ? "" : ", the reader behind") << " " << step.seconds << " s";
}

// The promise of a page read ahead: it counts as used when it was last asked for, so it is kept 10 s from then, and a
// switch after that lets it go, whether it is uploaded by then or still on the reader, unless the next scene holds a
// texture of its file. No frame draws any of the four pages here.
RC_GTEST_PROP(TextureStoreTest, APageReadAheadIsKeptFromItsAskUntilTheScenesThatAskedForItAreReplaced, ()) {
    constexpr std::size_t pages = 4;
    const auto steps = *rc::gen::container<std::vector<AskStep>>(rc::gen::build<AskStep>(
        rc::gen::set(&AskStep::kind, rc::gen::element(AskStep::Kind::Ask, AskStep::Kind::Switch, AskStep::Kind::Wait)),
        rc::gen::set(&AskStep::pages, rc::gen::container<std::vector<bool>>(pages, rc::gen::arbitrary<bool>())),
        rc::gen::set(&AskStep::readerKeepsUp, rc::gen::arbitrary<bool>()),
        rc::gen::set(&AskStep::seconds, tenths(1, 80))));

    clock().reset();
    const support::TemporaryFolder folder;
    const std::vector<std::string> files = redPages(folder, pages, {8, 8});
    const OffscreenWindow window;
    TextureStore store(window.renderer(), {});
    std::vector<std::shared_ptr<Texture>> heldByTheScene;

    // The honest outcome, by page: when it was last asked for, and whether it is on the reader or in the store.
    std::vector<double> lastAsked(pages, 0);
    std::vector<bool> onTheReader(pages, false);
    std::vector<bool> inTheStore(pages, false);
    std::optional<double> replaced;
    const auto isHeld = [&](std::size_t page) {
        return std::ranges::any_of(heldByTheScene, [&](const auto& texture) { return texture->key() == files[page]; });
    };
    const auto isLeftBehind = [&](std::size_t page) {
        return replaced && lastAsked[page] < *replaced && !isHeld(page);
    };
    const auto untilTheReaderIsDone = [&] {
        uploadUntilTheReaderIsDone(store);
        for (std::size_t page = 0; page < pages; ++page) {
            if (onTheReader[page] && !isLeftBehind(page)) inTheStore[page] = true;
            onTheReader[page] = false;
        }
    };

    bool readerBehind = false;
    for (const AskStep& step : steps) {
        clock().advance(step.kind == AskStep::Kind::Wait ? step.seconds : 1.0 / 60);
        const double now = clock().unscaledTime();
        switch (step.kind) {
        case AskStep::Kind::Ask:
            for (std::size_t page = 0; page < pages; ++page) {
                if (!step.pages[page] || inTheStore[page]) continue;
                store.readAhead(std::span(files).subspan(page, 1));
                lastAsked[page] = now;
                onTheReader[page] = true;
            }
            break;
        case AskStep::Kind::Switch:
            heldByTheScene.clear();
            for (std::size_t page = 0; page < pages; ++page) {
                if (step.pages[page]) heldByTheScene.push_back(Texture::ofFile(files[page]));
            }
            replaced = now;
            store.noteScenesReplaced(now);
            break;
        case AskStep::Kind::Wait: break;
        }
        if (!readerBehind) untilTheReaderIsDone();
        readerBehind = step.kind == AskStep::Kind::Ask && !step.readerKeepsUp;
        store.dropUnused();

        for (std::size_t page = 0; page < pages; ++page) {
            if (now - lastAsked[page] > secondsKeptUnused || isLeftBehind(page)) inTheStore[page] = false;
        }
        const auto kept = static_cast<std::size_t>(std::ranges::count(inTheStore, true));
        RC_LOG() << "at " << now << " s: " << store.size() << " copies kept, " << kept << " due\n";
        RC_ASSERT(store.size() == kept);
    }
}

/// A frame of a generated run: pages asked for ahead, with or without the reader keeping up within the frame; the pages
/// that the frames draw from then on, some of them grey, in the scene shown or in one that takes its place; or a while.
struct FrameStep {
    enum class Kind { Ask, Draw, Switch, Wait };
    Kind kind = Kind::Wait;
    std::vector<bool> pages;
    std::vector<bool> grey;
    bool readerKeepsUp = true;
    double seconds = 0;
};

void showValue(const FrameStep& step, std::ostream& out) {
    constexpr std::array names{"ask for", "draw", "switch to", "wait"};
    out << names.at(static_cast<std::size_t>(step.kind));
    for (std::size_t page = 0; page < step.pages.size(); ++page) {
        if (step.pages[page]) out << " " << page << (step.grey[page] ? " grey" : "");
    }
    out << (step.readerKeepsUp ? "" : ", the reader behind") << " " << step.seconds << " s";
}

// The promise of the hand-back: what a frame's finished pages took in malloc's arenas is handed back to the system
// once, at the end of that frame's uploads, whichever way they were read, ahead, in the frame that draws them or grey,
// and so is what the pages that it lets go took, in hand or on their way; a frame that reads and lets go of nothing
// hands nothing back.
RC_GTEST_PROP(TextureStoreTest, AFrameHandsBackWhatItsPagesTookOnceWhicheverWayTheyWereRead, ()) {
    constexpr std::size_t pages = 4;
    const auto pageSet = rc::gen::container<std::vector<bool>>(pages, rc::gen::arbitrary<bool>());
    const auto steps = *rc::gen::container<std::vector<FrameStep>>(rc::gen::build<FrameStep>(
        rc::gen::set(&FrameStep::kind, rc::gen::element(FrameStep::Kind::Ask, FrameStep::Kind::Draw,
                                                        FrameStep::Kind::Switch, FrameStep::Kind::Wait)),
        rc::gen::set(&FrameStep::pages, pageSet), rc::gen::set(&FrameStep::grey, pageSet),
        rc::gen::set(&FrameStep::readerKeepsUp, rc::gen::arbitrary<bool>()),
        rc::gen::set(&FrameStep::seconds, tenths(1, 150))));

    clock().reset();
    const support::TemporaryFolder folder;
    // Each page's copy holds more than twice what the smaller pages hold together, colour and grey, so that any change
    // of the copies held shows in their bytes.
    const std::vector<std::string> files =
        redPages(folder, std::vector<glm::ivec2>{{8, 8}, {16, 16}, {32, 24}, {48, 48}});
    const OffscreenWindow window;
    int givenBack = 0;
    TextureStore store(window.renderer(), {}, [&givenBack] { ++givenBack; });

    struct Drawn {
        std::shared_ptr<Texture> texture;
        bool grey = false;
    };
    std::vector<Drawn> scene;
    const auto drawnIn = [&](const FrameStep& step) {
        std::vector<Drawn> drawn;
        for (std::size_t page = 0; page < pages; ++page) {
            if (step.pages[page]) drawn.push_back({Texture::ofFile(files[page]), step.grey[page]});
        }
        return drawn;
    };

    for (const FrameStep& step : steps) {
        clock().advance(step.kind == FrameStep::Kind::Wait ? step.seconds : 1.0 / 60);
        const std::size_t bytesBefore = store.bytes();
        const bool wasReading = store.isReadingAhead();
        const int givenBackBefore = givenBack;

        switch (step.kind) {
        case FrameStep::Kind::Ask: {
            std::vector<std::string> asked;
            for (std::size_t page = 0; page < pages; ++page) {
                if (step.pages[page]) asked.push_back(files[page]);
            }
            store.readAhead(asked);
            break;
        }
        case FrameStep::Kind::Draw: scene = drawnIn(step); break;
        case FrameStep::Kind::Switch:
            scene = drawnIn(step);
            store.noteScenesReplaced(clock().unscaledTime());
            break;
        case FrameStep::Kind::Wait: break;
        }
        for (const Drawn& drawn : scene)
            store.copyOf(*drawn.texture, drawn.grey);
        if (step.kind == FrameStep::Kind::Ask && !step.readerKeepsUp) {
            store.uploadReadAhead();
        } else {
            uploadUntilTheReaderIsDone(store);
        }
        store.dropUnused();

        const int handedBack = givenBack - givenBackBefore;
        const bool readWhenDrawn = !store.takeReadWhenDrawn().empty();
        const bool copiesChanged = store.bytes() != bytesBefore;
        // Pages on their way at the frame's start and none at its end came whole or were let go in it.
        const bool endedReading = wasReading && !store.isReadingAhead();
        RC_LOG() << bytesBefore << " to " << store.bytes() << " bytes of copies"
                 << (readWhenDrawn ? ", read when drawn" : "") << (endedReading ? ", nothing more on its way" : "")
                 << ": handed back " << handedBack << " times\n";
        RC_ASSERT(handedBack <= 1);
        if (copiesChanged || readWhenDrawn || endedReading) RC_ASSERT(handedBack == 1);
        if (!copiesChanged && !readWhenDrawn && !wasReading && !store.isReadingAhead()) RC_ASSERT(handedBack == 0);
    }
}

/// A glyph added to a page: its place and size, and the alpha of its pixels, which grows by `step` along each row.
struct GlyphInk {
    glm::ivec2 place{0};
    glm::ivec2 size{1};
    int alpha = 0;
    int step = 0;
};

/// The pixels of a part of a texture's copy drawn at its place in that colour over an opaque ground, row by row from
/// the top. It is drawn as the renderer draws, through triangles whose corners give the part as fractions of the
/// texture: SDL would clip a copy's source rectangle to the size that it holds the texture at.
std::vector<Rgba> drawnOver(SDL_Renderer* sdl, SDL_Texture* copy, int side, SDL_Rect part, Rgba color) {
    const SdlPointer<SDL_Texture> target(
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, side, side));
    SDL_SetRenderTarget(sdl, target.get());
    SDL_SetRenderDrawColor(sdl, 40, 90, 160, 255);
    SDL_RenderClear(sdl);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    const SDL_Color tint{color[0], color[1], color[2], color[3]};
    const auto corner = [&](int x, int y) {
        const SDL_FPoint at{static_cast<float>(x), static_cast<float>(y)};
        return SDL_Vertex{at, tint, {at.x / static_cast<float>(side), at.y / static_cast<float>(side)}};
    };
    const std::array<SDL_Vertex, 4> corners{corner(part.x, part.y), corner(part.x + part.w, part.y),
                                            corner(part.x + part.w, part.y + part.h), corner(part.x, part.y + part.h)};
    const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, copy, corners.data(), static_cast<int>(corners.size()), triangles.data(),
                       static_cast<int>(triangles.size()));
    std::vector<Rgba> pixels(static_cast<std::size_t>(side * side));
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), side * static_cast<int>(sizeof(Rgba)));
    SDL_SetRenderTarget(sdl, nullptr);
    return pixels;
}

/// What a renderer makes of a page of glyphs: their alpha alone on OpenGL that shows it on white, otherwise white
/// pixels of that alpha, on OpenGL without it and in SDL's software.
enum class GlyphRoom { AlphaAlone, WhiteOnOpenGl, Software };

struct GlyphRenderer {
    OffscreenWindow window;
    TextureStore store{window.renderer(), {}};
};

std::unique_ptr<GlyphRenderer> glyphRendererFor(GlyphRoom room) {
    if (room == GlyphRoom::Software) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // SDL takes an extension for missing where a variable of the environment of its name says 0.
    if (room == GlyphRoom::WhiteOnOpenGl) setenv("GL_ARB_texture_swizzle", "0", 1);
    auto made = std::make_unique<GlyphRenderer>();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    unsetenv("GL_ARB_texture_swizzle");
    return made;
}

// A page of glyphs is held as their alpha alone, by the game and, where the driver can show it on white, by the
// renderer's copy, and any part of it draws as white pixels of that alpha would, in any colour, however many glyphs are
// added to it between frames, and from a renderer made anew in their midst, which takes the page from the game's copy.
RC_GTEST_PROP(TextureStoreTest, APageOfGlyphsHoldsTheirAlphaAloneAndDrawsAsWhitePixelsOfThatAlpha, ()) {
    constexpr int side = 40;
    const auto ink = rc::gen::build<GlyphInk>(
        rc::gen::set(&GlyphInk::place,
                     rc::gen::construct<glm::ivec2>(rc::gen::inRange(0, side - 1), rc::gen::inRange(0, side - 1))),
        rc::gen::set(&GlyphInk::size,
                     rc::gen::construct<glm::ivec2>(rc::gen::inRange(1, side), rc::gen::inRange(1, side))),
        rc::gen::set(&GlyphInk::alpha, rc::gen::inRange(0, 256)),
        rc::gen::set(&GlyphInk::step, rc::gen::inRange(0, 40)));
    const auto frames = *rc::gen::container<std::vector<std::vector<GlyphInk>>>(
        *rc::gen::inRange<std::size_t>(1, 9), rc::gen::container<std::vector<GlyphInk>>(ink));
    const auto channel = rc::gen::inRange<std::uint8_t>(0, 255);
    const auto colors = *rc::gen::container<std::vector<Rgba>>(
        frames.size(), rc::gen::construct<Rgba>(channel, channel, channel, rc::gen::inRange<std::uint8_t>(32, 255)));
    const auto madeAgain =
        *rc::gen::container<std::vector<bool>>(frames.size(), rc::gen::weightedElement<bool>({{1, true}, {4, false}}));
    const auto room = *rc::gen::element(GlyphRoom::AlphaAlone, GlyphRoom::WhiteOnOpenGl, GlyphRoom::Software);

    auto renderer = glyphRendererFor(room);
    RC_ASSERT(isOpenGl(renderer->window.renderer()) == (room != GlyphRoom::Software));
    const auto page = Texture::forGlyphs(side);
    Bitmap white(side, side, {255, 255, 255, 0});
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        for (const GlyphInk& glyph : frames[frame]) {
            const std::span<std::uint8_t> alphas = page->editAlphas();
            const glm::ivec2 end = glm::min(glyph.place + glyph.size, glm::ivec2{side});
            for (int y = glyph.place.y; y < end.y; ++y) {
                for (int x = glyph.place.x; x < end.x; ++x) {
                    const auto alpha =
                        static_cast<std::uint8_t>((glyph.alpha + glyph.step * (x - glyph.place.x)) % 256);
                    alphas[static_cast<std::size_t>(y * side + x)] = alpha;
                    white.at(x, y)[3] = alpha;
                }
            }
        }
        if (madeAgain[frame]) {
            renderer.reset();
            renderer = glyphRendererFor(room);
        }
        SDL_Renderer* const sdl = renderer->window.renderer();
        const auto whitePage = Texture::ofBitmap(white);
        SDL_Texture* const glyphs = renderer->store.copyOf(*page, false);
        RC_ASSERT(glyphs != nullptr);
        SDL_Rect part{.x = *rc::gen::inRange(0, side), .y = *rc::gen::inRange(0, side)};
        part.w = *rc::gen::inRange(1, side - part.x + 1);
        part.h = *rc::gen::inRange(1, side - part.y + 1);
        RC_ASSERT(drawnOver(sdl, glyphs, side, part, colors[frame]) ==
                  drawnOver(sdl, renderer->store.copyOf(*whitePage, false), side, part, colors[frame]));
    }
    if (room == GlyphRoom::Software) return;

    // The driver's own room for the page: one byte a pixel and no channel but the alpha, or four bytes.
    using ReadLevel = void(GLenum, GLint, GLenum, GLint*);
    ReadLevel* const readLevel = glFunction("glGetTexLevelParameteriv");
    GLint redBits = -1;
    GLint alphaBits = -1;
    SDL_Texture* const glyphs = renderer->store.copyOf(*page, false);
    SDL_GL_BindTexture(glyphs, nullptr, nullptr);
    readLevel(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &redBits);
    readLevel(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alphaBits);
    SDL_GL_UnbindTexture(glyphs);
    RC_ASSERT(redBits == (room == GlyphRoom::AlphaAlone ? 0 : 8));
    RC_ASSERT(alphaBits == 8);
}

// The scene that comes holds the page that the scene it replaces drew, and shows it only later: a panel that it opens,
// a picture under its loading screen. The page was in hand, so it was not read ahead.
TEST_F(RendererTest, APageThatTheNextSceneHoldsStaysThroughTheSwitchThoughItsFirstFrameDoesNotDrawIt) {
    clock().reset();
    const OffscreenWindow window;
    TextureStore store(window.renderer(), {});
    const std::string file = folder.path() / "shared.png";
    Bitmap(64, 32, red).writePng(file);
    auto left = Texture::ofFile(file);
    store.copyOf(*left, false);
    EXPECT_THAT(store.takeReadWhenDrawn(), testing::SizeIs(1));

    left.reset();
    const auto coming = Texture::ofFile(file);
    clock().advance(1.0 / 60);
    store.noteScenesReplaced(clock().unscaledTime());
    store.dropUnused();
    clock().advance(1.0);
    EXPECT_NE(store.copyOf(*coming, false), nullptr);
    EXPECT_THAT(store.takeReadWhenDrawn(), testing::IsEmpty()) << "read again as it is drawn";
}

// A city's streets cover the country in a tall window; in a wide one the country still shows at their sides.
TEST_F(RendererTest, ACoveredPageThatTheFrameStillDrawsStaysAndOneThatItDoesNotGoesAtTheFramesEnd) {
    clock().reset();
    const OffscreenWindow window;
    TextureStore store(window.renderer(), {});
    const std::string beside = folder.path() / "beside.png";
    const std::string below = folder.path() / "below.png";
    Bitmap(64, 32, red).writePng(beside);
    Bitmap(64, 32, blue).writePng(below);
    const auto besideTheCover = Texture::ofFile(beside);
    const auto belowTheCover = Texture::ofFile(below);
    store.copyOf(*besideTheCover, false);
    store.copyOf(*belowTheCover, false);
    EXPECT_THAT(store.takeReadWhenDrawn(), testing::SizeIs(2));

    // As the renderer draws a frame: told of the cover first, then drawing, then letting go of what is spent.
    clock().advance(1.0 / 60);
    store.noteCovered(clock().unscaledTime(), {beside, below});
    EXPECT_NE(store.copyOf(*besideTheCover, false), nullptr);
    store.dropUnused();
    EXPECT_THAT(store.takeReadWhenDrawn(), testing::IsEmpty()) << "read again in the frame that still shows it";
    EXPECT_EQ(store.size(), 1U) << "the page beside the cover alone is kept, the one below it let go";
}

// Each frame uploads the bands in hand, so both small pages may come in the first frame or over several.
TEST_F(RendererTest, PagesReadAheadAreUploadedAsTheyComeAndDrawnWithoutBeingReadAgain) {
    clock().reset();
    const OffscreenWindow window;
    TextureStore store(window.renderer(), {});
    const std::vector<std::string> files{folder.path() / "drawn.png", folder.path() / "never.png"};
    for (const std::string& file : files)
        Bitmap(64, 32, red).writePng(file);
    const auto drawn = Texture::ofFile(files[0]);

    store.readAhead(files);
    EXPECT_TRUE(store.isReadingAhead());
    uploadWhile(store, [&] { return store.size() < files.size(); });
    ASSERT_EQ(store.size(), files.size());
    EXPECT_FALSE(store.isReadingAhead()) << "all are in hand";

    for (const std::string& file : files)
        std::filesystem::remove(file);
    EXPECT_NE(store.copyOf(*drawn, false), nullptr);
    EXPECT_TRUE(drawn->isOpaqueWithin({Vec2{0}, Vec2{1}}, 0)) << "what the reader found opaque is handed over";

    for (int frame = 0; frame < 11 * 60; ++frame) {
        clock().advance(1.0 / 60);
        store.copyOf(*drawn, false);
        store.dropUnused();
    }
    EXPECT_EQ(store.size(), 1U) << "a page read ahead and never drawn is let go as any unused copy";
}

// Pages asked for by the scenes shown, as a glide about to show them asks, are moot once other scenes take their place
// before a frame draws them: those uploaded go with the scenes, and one still on the reader goes as it arrives; a page
// that the next scene holds a texture of stays, and one that it asks for after the switch is kept for it.
TEST_F(RendererTest, PagesReadAheadForTheScenesLeftGoWithThemUnlessTheNextSceneHoldsThem) {
    clock().reset();
    const OffscreenWindow window;
    TextureStore store(window.renderer(), PageReader(1));
    std::vector<std::string> files;
    for (const std::string name : {"uploaded", "onItsWay", "heldByTheNext", "askedByTheNext"}) {
        files.push_back(folder.path() / (name + ".png"));
        Bitmap(64, 32, red).writePng(files.back());
    }
    store.readAhead(std::span(files).first(3));
    uploadWhile(store, [&] { return store.size() == 0; });
    ASSERT_EQ(store.size(), 1U);
    clock().advance(1.0 / 60);
    const auto heldByTheNext = Texture::ofFile(files[2]);
    store.noteScenesReplaced(clock().unscaledTime());
    store.readAhead(std::span(files).last(1));
    uploadUntilTheReaderIsDone(store);
    store.dropUnused();
    ASSERT_FALSE(store.isReadingAhead());
    EXPECT_EQ(store.size(), 2U) << "only the page that the next scene holds and the one that it asked for are kept";

    for (const std::string& file : files)
        std::filesystem::remove(file);
    EXPECT_NE(store.copyOf(*heldByTheNext, false), nullptr);
    EXPECT_EQ(takeFaults(), "") << "the page that the next scene holds is drawn from its copy read ahead";
}

TEST_F(RendererTest, APageReadAheadIsDrawnAsItWouldBeIfReadInTheFrameThatDrawsIt) {
    const std::filesystem::path page = folder.path() / "flag.png";
    flag();
    addSprites({{"ahead/flag", "flag.png"}});
    loadXml(R"(<Canvas name="Canvas"><Image name="Flag" size="400"/></Canvas>)");
    auto& image = getComponent<Image>("Flag");
    image.setSprite("ahead/flag");
    const std::vector<Rgba> readWhenDrawn = renderer.capture(540, 1080);
    image.setSprite({});

    Renderer ahead;
    const XmlElement file = parseXml(R"(<Scene><Image name="Flag" sprite="ahead/flag"/></Scene>)", "Next.xml");
    pagesAhead().expect(*BlueprintReader::readScene(file));
    // A few frames without the picture, in which the reader's threads read it and the renderer uploads it.
    for (int frame = 0; frame < 60; ++frame) {
        ahead.capture(54, 108);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    image.setSprite("ahead/flag");
    std::filesystem::remove(page);
    EXPECT_EQ(ahead.capture(540, 1080), readWhenDrawn);
}

/// Every size of a copy as the graphics card holds it, the full size first.
std::vector<Bitmap> sizesHeld(SDL_Texture* copy, glm::ivec2 size) {
    using GetImage = void(GLenum, GLint, GLenum, GLenum, void*);
    GetImage* const getImage = glFunction("glGetTexImage");
    SDL_GL_BindTexture(copy, nullptr, nullptr);
    std::vector<Bitmap> sizes;
    for (GLint level = 0; const glm::ivec2 each : Page::sizesOf(size)) {
        Bitmap& held = sizes.emplace_back(each.x, each.y, Rgba{});
        getImage(GL_TEXTURE_2D, level++, GL_RGBA, GL_UNSIGNED_BYTE, held.pixels.data());
    }
    SDL_GL_UnbindTexture(copy);
    return sizes;
}

// A page read ahead comes a band or two a frame, against a room of one band; until its last band is in, the store
// holds no copy that a frame could draw, and a frame that draws it then reads the rest of it first. Either way the
// graphics card holds it at every size as it holds the same picture uploaded whole.
TEST_F(RendererTest, APageUploadedInBandsIsHeldAsOneUploadedWholeAndDrawnOnlyOnceWhole) {
    const glm::ivec2 size{203, 141};
    Bitmap picture(size.x, size.y, {});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            picture.at(x, y) = {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(x ^ y),
                                static_cast<std::uint8_t>(y * 3),
                                static_cast<std::uint8_t>((x + y) % 5 == 0 ? 90 : 255)};
        }
    }
    const std::string file = folder.path() / "banded.png";
    picture.writePng(file);
    const std::vector<Bitmap> expected = everySizeOf(picture);

    constexpr int bandRows = 8;
    const std::size_t oneBand = PageBands(file, Page::smallerSizes, bandRows).nextBandBytes();
    for (const bool drawnBeforeItsLastBand : {false, true}) {
        clock().reset();
        const OffscreenWindow window;
        TextureStore store(window.renderer(), PageReader(oneBand, bandRows));
        const auto whole = Texture::ofBitmap(picture);
        EXPECT_EQ(sizesHeld(store.copyOf(*whole, false), size), expected) << "uploaded whole";

        const auto banded = Texture::ofFile(file);
        store.readAhead(std::span(&file, 1));
        uploadWhile(store, [&] { return store.bytesReadingAhead() < Page::bytesOf(size); });
        ASSERT_TRUE(store.isReadingAhead()) << "its first bands are in, and its last is not";
        EXPECT_EQ(store.size(), 1U) << "no frame can draw it yet";

        if (!drawnBeforeItsLastBand) {
            uploadUntilTheReaderIsDone(store);
            EXPECT_EQ(store.size(), 2U);
        }
        EXPECT_EQ(sizesHeld(store.copyOf(*banded, false), size), expected)
            << (drawnBeforeItsLastBand ? "drawn before its last band" : "drawn once every band is in");
        EXPECT_THAT(store.takeReadWhenDrawn(), testing::IsEmpty()) << "what a thread did of it is not read again";
        EXPECT_FALSE(store.isReadingAhead());
    }
}

/// The smaller sizes that a draw takes where a pixel spans so many of the page's, as OpenGL picks the nearest size: the
/// first smaller one once the level that it reckons, with the renderer's bias, passes a half.
std::size_t smallerSizesDrawnFrom(float texelsPerPixel) {
    const float level = std::ceil(std::log2(texelsPerPixel) + smoothing::levelBias - 0.5f);
    return static_cast<std::size_t>(std::clamp(level, 0.0f, static_cast<float>(Page::smallerSizes)));
}

/// The smaller sizes that a copy lets a draw take: none where it is not smoothed from them.
std::size_t smallerSizesDrawable(SDL_Texture* copy) {
    using ReadParameter = void(GLenum, GLenum, GLint*);
    ReadParameter* const readParameter = glFunction("glGetTexParameteriv");
    GLint filter = 0;
    GLint mostLevel = 0;
    SDL_GL_BindTexture(copy, nullptr, nullptr);
    readParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    readParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &mostLevel);
    SDL_GL_UnbindTexture(copy);
    if (filter == GL_LINEAR || filter == GL_NEAREST) return 0;
    return std::min(static_cast<std::size_t>(mostLevel), Page::smallerSizes);
}

// The promise of a page asked for with the least scale at which it will be drawn: it is made with only the smaller
// sizes that such a draw can take, one asked for with no scale with those that its draws took whenever it was in hand
// before, or every size, and a frame that draws it smaller has it read again with every size before it draws from it.
// So whatever scale a frame draws it at, the sizes that the draw takes are there and hold the page's own, and a draw
// that its sizes serve reads nothing again, those that it holds or, on its way, those that its reader began it with.
// Pages of 8 to 96 pixels a side, drawn once and let go before or not, asked for at 0.1 to 3 pixels drawn to one of
// theirs or with no scale, drawn at 0.2 to 7 of their pixels to a pixel, their reader keeping up or behind with a band
// of the page begun.
RC_GTEST_PROP(TextureStoreTest, APageAskedForWithItsLeastScaleHoldsTheSizesThatEveryDrawOfItTakes, ()) {
    const glm::ivec2 size{*rc::gen::inRange(8, 97), *rc::gen::inRange(8, 97)};
    const auto drawnBefore = *rc::gen::maybe(hundredths(20, 700));
    const float leastScale = *rc::gen::oneOf(rc::gen::just(0.0f), hundredths(10, 300));
    const bool readerKeepsUp = *rc::gen::arbitrary<bool>();
    const auto draws = *rc::gen::container<std::vector<float>>(hundredths(20, 700));

    clock().reset();
    const support::TemporaryFolder folder;
    const std::string file = folder.path() / "page.png";
    const Bitmap picture = pictureOf(size, static_cast<unsigned>(size.x * 131 + size.y), 8);
    picture.writePng(file);
    const std::vector<Bitmap> expected = everySizeOf(picture);
    const OffscreenWindow window;
    constexpr int bandRows = 8;
    TextureStore store(window.renderer(),
                       PageReader(PageBands(file, Page::smallerSizes, bandRows).nextBandBytes(), bandRows));
    const auto page = Texture::ofFile(file);
    if (drawnBefore) {
        RC_ASSERT(store.copyOf(*page, false, {.most = *drawnBefore}) != nullptr);
        clock().advance(secondsKeptUnused + 1);
        store.dropUnused();
        RC_ASSERT(store.size() == 0U);
        store.takeReadWhenDrawn();
    }

    store.readAhead(std::span(&file, 1), [&](const std::string& asked) { return asked == file ? leastScale : 0; });
    if (readerKeepsUp) {
        uploadUntilTheReaderIsDone(store);
    } else {
        // A thread has begun it: the frame that draws it first meets the bands that the thread made of it.
        repeatWhile([&store] { return store.bytesReadingAhead() == 0; },
                    [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    }
    const auto held = [&] {
        std::size_t sizes = 0;
        while (sizes < Page::smallerSizes && Page::bytesOf(size, sizes) < store.bytes())
            ++sizes;
        RC_ASSERT(store.bytes() == Page::bytesOf(size, sizes));
        return sizes;
    };
    // Its reader begins it with the sizes that a draw at its least scale takes, at the least; with no scale, with those
    // that the store took for the draw before, as the renderer reckons it a tenth longer at the most.
    const std::size_t takenBefore = drawnBefore ? smallerSizesDrawnFrom(*drawnBefore * 1.1f) : Page::smallerSizes;
    const std::size_t begunWith = leastScale > 0 ? smallerSizesDrawnFrom(1 / leastScale) : takenBefore;
    if (readerKeepsUp) {
        const std::size_t made = held();
        RC_LOG() << "asked for at " << leastScale << ": made with " << made << " smaller sizes\n";
        if (leastScale > 0) {
            RC_ASSERT(made >= begunWith);
            RC_ASSERT(made <= smallerSizesDrawnFrom(1.1f / leastScale));
        } else {
            RC_ASSERT(made == takenBefore);
        }
    }

    for (const float texelsPerPixel : draws) {
        const bool isInHand = !store.isReadingAhead();
        const std::size_t before = isInHand ? held() : 0;
        const std::size_t taken = smallerSizesDrawnFrom(texelsPerPixel);
        SDL_Texture* const copy = store.copyOf(*page, false, {.most = texelsPerPixel});
        RC_ASSERT(copy != nullptr);
        const std::size_t drawable = smallerSizesDrawable(copy);
        RC_LOG() << "drawn at " << texelsPerPixel << " pixels of it a pixel, taking " << taken
                 << " smaller sizes: " << drawable << " there\n";
        RC_ASSERT(drawable >= taken);
        const std::vector<Bitmap> sizes = sizesHeld(copy, size);
        RC_ASSERT(
            std::equal(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(taken) + 1, sizes.begin()));
        // The renderer may reckon a draw a little smaller than it is: one within a tenth of what its sizes serve may
        // have them read again.
        const bool isServed = (isInHand ? before : begunWith) >= smallerSizesDrawnFrom(texelsPerPixel * 1.1f);
        const bool isReadAgain = !store.takeReadWhenDrawn().empty();
        if (isServed) RC_ASSERT(!isReadAgain);
        if (isInHand && before < taken) RC_ASSERT(isReadAgain);
        if (isReadAgain) {
            RC_ASSERT(held() == Page::smallerSizes);
        } else if (isInHand) {
            RC_ASSERT(held() == before);
        } else {
            RC_ASSERT(held() >= begunWith);
        }
        store.uploadReadAhead();
    }
}

// A page that every draw shows small enough to take a smaller size, as a card shows a portrait in a small window, holds
// no full size: it shows the same from half its size. Drawn larger, it is read again whole first.
TEST_F(RendererTest, APageThatEveryDrawShowsFromASmallerSizeIsHeldWithoutItsFullSizeAndShowsTheSame) {
    SKIP_WHERE_THE_HEAP_IS_NOT_COUNTED();
    constexpr int side = 1024;
    Object& portrait = portraitOnGround(side);
    const auto capture = [this] { return renderer.capture(540, 1080); };
    // What malloc has handed out is where the driver keeps its copies: what the page held is what its going gives
    // back, 10 s after the last frame that drew it.
    const auto heldFor = [&](Vec2 drawnSize, std::vector<Rgba>& shown) {
        portrait.setActive(true);
        portrait.setSize(drawnSize);
        shown = capture();
        const std::size_t withIt = support::heapInUse();
        portrait.setActive(false);
        clock().advance(secondsKeptUnused + 1);
        // The driver gives a copy back in the frame that lets go of it, or as the next one begins.
        capture();
        capture();
        return withIt - std::min(withIt, support::heapInUse());
    };
    const std::size_t fullSize = Page::bytesOf({side, side}, 0);

    // 800 units of a screen 1080 wide are 400 of its 540 pixels: 2.56 pixels of the page to one, from which the
    // renderer takes half its size. 1080 units are 1.90 to one, which take the full size.
    std::vector<Rgba> fromHalfItsSize;
    EXPECT_LT(heldFor({800, 800}, fromHalfItsSize), fullSize) << "held without its full size";
    std::vector<Rgba> larger;
    EXPECT_GT(heldFor({1080, 1080}, larger), fullSize) << "read with its full size";

    // Drawn larger first, and then as before, it is drawn from its full size.
    portrait.setActive(true);
    capture();
    portrait.setSize({800, 800});
    EXPECT_TRUE(capture() == fromHalfItsSize) << "drawn from the whole page as from half of it";
}

// A page that is all its frames draw, at its full size alone, and then a little smaller, which takes half its size too:
// it is read again with every size. The driver gives back the copy let go only once it has drawn from another texture,
// and the frame has nothing else to draw: the store draws from one first, so that the two copies are never held
// together.
TEST_F(RendererTest, APageReadAgainForASmallerDrawIsNotHeldBesideItsCopyBefore) {
    SKIP_WHERE_THE_HEAP_IS_NOT_COUNTED();
    // As the game maps every block of a mebibyte or more on its own, what the driver lets go leaves the program at
    // once: malloc would otherwise keep a large block that another once outgrew in its arena.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    constexpr int side = 2048;
    addPortraitsAndGround(side);
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Portrait" sprite="capos/portraits" size="1080"/>
        </Canvas>)");
    Object& portrait = getObject("Portrait");
    // Each frame is drawn as a window's is, of the screen's shape, and waited for as its present waits: a squarer one
    // would squeeze the screen, and take a smaller size for the rows than for the columns. 1080 units of a screen 1080
    // pixels wide: 1.9 of the page's pixels to one, from its full size alone.
    const auto drawFrame = [this] { renderer.drawAside(1080, 2160); };
    drawFrame();
    drawFrame();

    // 930 units: 2.2 to one, which takes half its size as well.
    portrait.setSize({930, 930});
    support::countResidentPeakFromNow();
    const std::size_t before = support::residentBytes("VmRSS");
    drawFrame();
    const std::size_t highest = support::residentBytes("VmHWM");
    const std::size_t copyBefore = Page::bytesOf({side, side}, 0);
    const std::size_t copyAfter = Page::bytesOf({side, side}, Page::smallerSizes);
    EXPECT_LT(highest - std::min(highest, before), copyAfter - copyBefore / 2)
        << "the page's copy before was held beside the new one";
}

/// What the program has read from its files and pipes so far.
std::size_t bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string name;
    std::size_t bytes = 0;
    while (io >> name >> bytes) {
        if (name == "rchar:") return bytes;
    }
    return 0;
}

// A portrait on a small card and the same page drawn large above the card's ground in the same frame, as a profile
// opens over the list: the page is read once, with its full size, before the frame draws the card from it.
TEST_F(RendererTest, AFrameThatDrawsAPageSmallAndThenLargeReadsItOnce) {
    addPortraitsAndGround(1024);
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Card" sprite="capos/portraits" size="600"/>
          <Image name="Ground" sprite="capos/ground" position="0 300" size="300"/>
          <Image name="Profile" sprite="capos/portraits" position="0 200" size="1080"/>
        </Canvas>)");
    Object& card = getObject("Card");
    Object& profile = getObject("Profile");
    card.setActive(false);
    profile.setActive(false);
    const auto capture = [this] { return renderer.capture(540, 1080); };
    capture();

    card.setActive(true);
    profile.setActive(true);
    const std::size_t before = bytesReadSoFar();
    capture();
    const std::size_t read = bytesReadSoFar() - before;
    const std::size_t fileBytes = std::filesystem::file_size(folder.path() / "portraits.png");
    EXPECT_LT(read, fileBytes * 3 / 2) << read << " bytes read for a file of " << fileBytes;
}

// The renderer reckons the step from pixel to pixel a little roughly: drawn at a little more than the 2.14 of its
// pixels to a pixel from which half a page's size should be taken, it still takes the full size. A page read at such a
// draw shows as the whole page shows.
TEST_F(RendererTest, APageReadWhereItIsDrawnNearlyAtHalfItsSizeShowsAsTheWholePageShows) {
    Object& portrait = portraitOnGround(1024);
    const auto capture = [this] { return renderer.capture(540, 1080); };
    // Its 1024 pixels drawn on 430 to 478 of the screen's 540: 2.38 to 2.14 of them to a pixel.
    for (const float drawn : {860.0f, 900.0f, 930.0f, 936.0f, 945.0f, 955.0f}) {
        portrait.setActive(true);
        portrait.setSize({drawn, drawn});
        const std::vector<Rgba> readThere = capture();
        portrait.setSize({1080, 1080});
        capture();
        portrait.setSize({drawn, drawn});
        EXPECT_TRUE(capture() == readThere) << "drawn " << drawn << " units wide";

        portrait.setActive(false);
        clock().advance(secondsKeptUnused + 1);
        capture();
    }
}

/// A frame of a page's generated run: how long after the last it comes, and how many of the page's pixels a pixel
/// spans in each of its draws of it, the fewest and the most; none where it does not draw it.
struct HalfSizeFrame {
    double seconds = 0;
    std::vector<std::pair<float, float>> draws;
};

std::ostream& operator<<(std::ostream& out, const HalfSizeFrame& frame) {
    out << fmt::format("{} s later, drawn", frame.seconds);
    for (const auto& [least, most] : frame.draws)
        out << fmt::format(" at {} to {}", least, most);
    return out;
}

// The promise of a page read in the frame that draws it: it is made with the sizes that the draw takes alone, without
// its full size where the draw takes only smaller ones and without the smaller sizes that neither it nor the draws
// whenever the page was in hand before reach, and a frame that draws it at a size that it does not hold has it read
// again with every smaller size before it draws from it. So the sizes that each draw takes are there and hold the
// page's own, and a page in hand is read again only for a draw that its sizes do not serve, or once it has gone 10 s
// after the last frame that drew it. Pages of 8 to 96 pixels a side, drawn in frames 0.1 to 15 s apart, none to three
// times a frame, each at 0.5 to 8 of its pixels to a pixel along one way and as many or up to 3 more along the other.
RC_GTEST_PROP(TextureStoreTest, APageReadWhereItsDrawTakesASmallerSizeHoldsNoFullSizeUntilAFrameDrawsItLarger, ()) {
    const glm::ivec2 size{*rc::gen::inRange(8, 97), *rc::gen::inRange(8, 97)};
    const auto draw = rc::gen::mapcat(hundredths(50, 800), [](float least) {
        return rc::gen::map(hundredths(0, 300), [least](float more) { return std::pair{least, least + more}; });
    });
    const auto frames = *rc::gen::container<std::vector<HalfSizeFrame>>(rc::gen::build<HalfSizeFrame>(
        rc::gen::set(&HalfSizeFrame::seconds, tenths(1, 150)),
        rc::gen::set(&HalfSizeFrame::draws,
                     rc::gen::mapcat(rc::gen::inRange<std::size_t>(0, 4), [draw](std::size_t count) {
                         return rc::gen::container<std::vector<std::pair<float, float>>>(count, draw);
                     }))));

    clock().reset();
    const support::TemporaryFolder folder;
    const std::string file = folder.path() / "page.png";
    const Bitmap picture = pictureOf(size, static_cast<unsigned>(size.x * 131 + size.y), 6);
    picture.writePng(file);
    const std::vector<Bitmap> expected = everySizeOf(picture);
    const std::vector<glm::ivec2> sizes = Page::sizesOf(size);
    const OffscreenWindow window;
    TextureStore store(window.renderer(), {});
    const auto page = Texture::ofFile(file);

    // The model: the largest and the smallest size in hand, 0 the full one, when a frame last drew the page, and the
    // smallest size that the draws took while it was in hand and whenever it was in hand before.
    std::optional<std::pair<std::size_t, std::size_t>> inHand;
    double lastDrawn = 0;
    std::size_t takenInHand = 0;
    std::size_t takenBefore = 0;
    for (const HalfSizeFrame& frame : frames) {
        clock().advance(frame.seconds);
        for (const auto& [least, most] : frame.draws) {
            // The renderer may reckon the step a tenth shorter than it is, and take a larger size than it should, or a
            // tenth longer, and take a smaller one.
            const std::size_t largestTaken = std::min(smallerSizesDrawnFrom(least / 1.1f), std::size_t{1});
            const std::size_t smallestTaken = smallerSizesDrawnFrom(most * 1.1f);
            const bool isRead = !inHand || inHand->first > largestTaken || inHand->second < smallestTaken;
            if (isRead) inHand = {largestTaken, inHand ? Page::smallerSizes : std::max(smallestTaken, takenBefore)};
            takenInHand = std::max(takenInHand, smallestTaken);
            lastDrawn = clock().unscaledTime();

            SDL_Texture* const copy = store.copyOf(*page, false, {.least = least, .most = most});
            RC_ASSERT(copy != nullptr);
            RC_ASSERT(store.takeReadWhenDrawn().empty() == !isRead);
            const auto [largest, smallest] = *inHand;
            RC_ASSERT(store.bytes() == Page::bytesOf(sizes.at(largest), smallest - largest));
            // The copy's own sizes are the page's from the largest in hand to the smallest.
            const std::vector<Bitmap> held = sizesHeld(copy, sizes.at(largest));
            const auto first = expected.begin() + static_cast<std::ptrdiff_t>(largest);
            RC_ASSERT(std::equal(first, first + static_cast<std::ptrdiff_t>(smallest - largest) + 1, held.begin()));
        }
        store.dropUnused();
        if (inHand && clock().unscaledTime() - lastDrawn > secondsKeptUnused) {
            inHand.reset();
            takenBefore = std::max(takenBefore, std::exchange(takenInHand, 0));
        }
        RC_ASSERT(store.size() == (inHand ? 1U : 0U));
    }
}

// A page read ahead whose file is cut short after its first bands is drawn before the reader has told of the fault:
// the frame meets the fault and draws nothing of it, and what was uploaded of it goes, so nothing waits for it any
// more.
TEST_F(RendererTest, APageCutShortAfterItsFirstBandsLeavesNothingOfItInHandWhenDrawn) {
    const glm::ivec2 size{203, 141};
    const std::string file = folder.path() / "cut.png";
    pictureOf(size, 7, 8).writePng(file);
    // Noise hardly compresses: what is left holds the first band of 8 rows and not the second.
    std::filesystem::resize_file(file, 12 * 1024);

    constexpr int bandRows = 8;
    clock().reset();
    const OffscreenWindow window;
    TextureStore store(window.renderer(),
                       PageReader(PageBands(file, Page::smallerSizes, bandRows).nextBandBytes(), bandRows));
    const auto page = Texture::ofFile(file);
    store.readAhead(std::span(&file, 1));
    uploadWhile(store, [&] { return store.bytesReadingAhead() < Page::bytesOf(size); });
    ASSERT_GE(store.bytesReadingAhead(), Page::bytesOf(size)) << "its first band is uploaded";
    // Time for its thread to meet the cut in the next band.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    EXPECT_EQ(store.copyOf(*page, false), nullptr);
    EXPECT_THAT(takeFaults(), testing::HasSubstr("cannot read " + file + ": "));
    for (int frame = 0; frame < 3; ++frame)
        store.uploadReadAhead();
    EXPECT_FALSE(store.isReadingAhead()) << "nothing of it is still on its way";
    EXPECT_EQ(store.bytesReadingAhead(), 0U);
}

/// Rows and columns of a page around a sprite: left, top, right and bottom.
using Around = std::array<int, 4>;

/// A red square sprite in the middle of a clear page, with `padding` more rows and columns of red around it on each
/// side, as the bake repeats a picture's edges around it on its page.
std::pair<std::shared_ptr<Texture>, SpriteShape> paddedBlock(int side, Around padding) {
    constexpr int clear = 3;
    const auto [left, top, right, bottom] = padding;
    Bitmap page(side + left + right + 2 * clear, side + top + bottom + 2 * clear, {0, 0, 0, 0});
    for (int y = clear; y < page.height - clear; ++y) {
        for (int x = clear; x < page.width - clear; ++x)
            page.at(x, y) = red;
    }
    const Vec2 from{toFloat(clear + left), toFloat(clear + top)};
    return {Texture::ofBitmap(page), SpriteShape{.source = {from, from + toFloat(side)}}};
}

// A picture stretched over the whole screen from a page on which its edges repeat for two pixels around it, as a
// screen's backdrop is, hides all below it: at its full size the smoothing takes in those pixels and no further.
TEST_F(RendererTest, APictureStretchedOverTheScreenWithItsEdgesRepeatedAroundItHidesAllBelowIt) {
    groundAndCover("stretched");
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Ground" size="1080 2160"/>
          <Image name="Backdrop" size="1080 2160"/>
        </Canvas>)");
    const auto [page, shape] = paddedBlock(64, {2, 2, 2, 2});
    SpriteShape drawn = shape;
    drawn.size = getObject("Backdrop").size();
    getComponent<Image>("Backdrop").setSprite(Sprite("test/backdrop", page, drawn));
    // The first frame takes the backdrop's pixels, and learns what it hides; the ground's file is gone from then on.
    renderer.capture(540, 1080);
    getComponent<Image>("Ground").setSprite("stretched/ground");
    std::filesystem::remove(folder.path() / "ground.png");

    expectPixels({{"the backdrop", Vec2{0}, red}, {"its corner", Vec2{-538, 1078}, red}});
    EXPECT_EQ(takeFaults(), "") << "the ground was drawn below the backdrop";
}

// What an opaque picture's smoothing reaches decides what it hides: wherever a pixel of it is not wholly opaque, the
// ground below shows through, and never the black background that the left out ground would leave. Blocks of 8 to 256
// pixels with none to three rows and columns of their own red beside each edge on the page, drawn 64 to 540 pixels
// wide, so that they hide enough to be left out below, a fraction of a pixel off the pixels' grid.
RC_GTEST_FIXTURE_PROP(RendererTest, AnOpaquePictureHidesOnlyWhatNoneOfItsSmoothedPixelsLetsThrough, ()) {
    const int side = *rc::gen::inRange(8, 257);
    const auto beside = rc::gen::inRange(0, 4);
    const auto padding = *rc::gen::construct<Around>(beside, beside, beside, beside);
    const int pixels = *rc::gen::inRange(64, 541);
    const Vec2 offset{*hundredths(0, 200), *hundredths(0, 200)};

    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Ground" size="1200 2400" color="#00FF00"/>
          <Image name="Block"/>
        </Canvas>)");
    const auto [page, shape] = paddedBlock(side, padding);
    // The picture is captured at half the canvas's size: a pixel is two of its units.
    Object& block = getObject("Block");
    block.setSize(Vec2{toFloat(2 * pixels)});
    block.setPosition(offset);
    SpriteShape drawn = shape;
    drawn.size = block.size();
    getComponent<Image>("Block").setSprite(Sprite("test/block", page, drawn));
    // The first frame takes the pixels, and learns from them what the block covers.
    renderer.capture(540, 1080);

    Bitmap picture(540, 1080, {});
    picture.pixels = renderer.capture(picture.width, picture.height);
    const int reach = pixels / 2 + 2;
    for (int y = std::max(540 - reach, 0); y < std::min(540 + reach, 1080); ++y) {
        for (int x = std::max(270 - reach, 0); x < std::min(270 + reach, 540); ++x) {
            const Rgba pixel = picture.at(x, y);
            const bool isOpaqueRed = pixel[0] >= 250 && pixel[1] == 0;
            RC_ASSERT(isOpaqueRed || pixel[1] > 0);
        }
    }
}

// A cover that falls short of the picture's right edge by less than the rounding of a camera's sums hides the ground
// there, which would not show; one that falls short by more than half a pixel leaves the last column to the ground.
TEST_F(RendererTest, ACoverShortOfTheEdgeHidesTheGroundOnlyWhereItWouldNotShow) {
    groundAndCover("edge");
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Ground" size="1080 2160" sprite="edge/ground"/>
          <Image name="Cover" sprite="edge/cover"/>
        </Canvas>)");
    // The picture is captured at half the canvas's size: a pixel is two of its units.
    for (const float shortBy : {0.0f, 1.0f / 128, 1.0f / 64, 0.49f, 0.51f, 0.6f, 1.0f, 1.5f}) {
        getObject("Cover").setX(-shortBy);
        getObject("Cover").setSize(Vec2{1080 - 2 * shortBy, 2160});
        renderer.capture(540, 1080);
        const std::vector<Rgba> pixels = renderer.capture(540, 1080);
        EXPECT_EQ(pixels[539], shortBy < 0.5f ? red : blue) << "a cover short of the edge by " << shortBy << " px";
    }
}

TEST_F(RendererTest, APageReadAheadHidesWhatLiesBelowItFromTheFirstFrameThatDrawsIt) {
    groundAndCover("ahead");
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Ground" size="1200 2400"/>
          <Image name="Cover" size="1200 2400"/>
        </Canvas>)");

    const XmlElement file = parseXml(R"(<Scene><Image name="Cover" sprite="ahead/cover"/></Scene>)", "Next.xml");
    pagesAhead().expect(*BlueprintReader::readScene(file));
    for (int frame = 0; frame < 60; ++frame) {
        renderer.capture(54, 108);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    getComponent<Image>("Ground").setSprite("ahead/ground");
    getComponent<Image>("Cover").setSprite("ahead/cover");
    // The ground is read only if it is drawn.
    std::filesystem::remove(folder.path() / "ground.png");
    expectPixels({{"the cover", Vec2{0}, red}});
    EXPECT_EQ(takeFaults(), "") << "the ground was drawn below the cover";
}

// A scene that takes the place of the last reads ahead, under the loading screen's cover, the pages that it draws
// there, and not those that its file names and its code hides as it opens: each of those is read as it is shown.
TEST_F(RendererTest, TheNextSceneReadsAheadUnderItsCoverWhatItDrawsAndNotWhatItsCodeHides) {
    flag();
    Bitmap(64, 64, Rgba{0, 255, 0, 255}).writePng(folder.path() / "hidden.png");
    addSprites({{"ahead/shown", "flag.png"}, {"ahead/hidden", "hidden.png"}});
    const std::string_view pictures = R"(
        <Image name="Shown" position="-300 0" size="400" sprite="ahead/shown"/>
        <Image name="Hidden" position="300 0" size="400" sprite="ahead/hidden"/>)";
    const XmlElement file =
        parseXml(fmt::format("<Scene><Canvas name=\"Canvas\">{}</Canvas></Scene>", pictures), "Next.xml");
    pagesAhead().expect(*BlueprintReader::readScene(file), PagesAhead::Arrival::InTheirPlace);
    pagesAhead().noteScenesReplaced();
    loadXml(fmt::format(R"(<Canvas name="Canvas">{}<Image name="Cover" size="2000 3000" color="#000000"/></Canvas>)",
                        pictures));
    Object& hidden = getObject("Hidden");
    hidden.setActive(false);

    Renderer ahead;
    for (int frame = 0; frame < 60; ++frame) {
        ahead.capture(54, 108);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    std::filesystem::remove(folder.path() / "flag.png");
    Bitmap(64, 64, blue).writePng(folder.path() / "hidden.png");
    getObject("Cover").setActive(false);
    hidden.setActive(true);

    Bitmap picture(540, 1080, {});
    picture.pixels = ahead.capture(picture.width, picture.height);
    EXPECT_EQ(picture.at(120, 500), red) << "the page drawn under the cover was read ahead";
    EXPECT_EQ(picture.at(420, 540), blue) << "the page hidden as the scene opened is read as it is shown";
}

// A page asked for in the frame in which the scenes are replaced is read ahead though only the scene left behind drew
// it, as a panel that the next scene opens at once asks for its pages: the store lets go of what the scenes left drew
// before the frame's pages are asked of it, so it no longer holds that page and reads it again.
TEST_F(RendererTest, APageAskedForAsTheScenesAreReplacedIsReadAheadThoughTheSceneLeftDrewIt) {
    flag();
    addSprites({{"ahead/flag", "flag.png"}});
    loadXml(R"(<Canvas name="Canvas"><Image name="Flag" size="400" sprite="ahead/flag"/></Canvas>)");
    renderer.capture(54, 108);

    clock().advance(1.0 / 60);
    Image& image = getComponent<Image>("Flag");
    image.setSprite({});
    const XmlElement panel = parseXml(R"(<Scene><Image name="Flag" sprite="ahead/flag"/></Scene>)", "Panel.xml");
    pagesAhead().expect(*BlueprintReader::readScene(panel));
    pagesAhead().noteScenesReplaced();
    for (int frame = 0; frame < 60; ++frame) {
        clock().advance(1.0 / 60);
        renderer.capture(54, 108);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    image.setSprite("ahead/flag");
    std::filesystem::remove(folder.path() / "flag.png");
    expectPixels({{"the flag", Vec2{0, 100}, red}});
    EXPECT_EQ(takeFaults(), "") << "the page was read as it was drawn, its file gone";
}

TEST_F(RendererTest, AWrittenPictureReadsBackPixelForPixel) {
    // Darker rows below lighter ones, and see-through pixels: each row is stored as its difference from the one above.
    Bitmap shades(37, 5, {});
    for (int y = 0; y < shades.height; ++y) {
        for (int x = 0; x < shades.width; ++x) {
            const auto shade = static_cast<std::uint8_t>((x * 53 + (shades.height - y) * 71) % 256);
            shades.at(x, y) = {shade, static_cast<std::uint8_t>(255 - shade), static_cast<std::uint8_t>(x * 7),
                               static_cast<std::uint8_t>(y * 60)};
        }
    }
    // Noise, which compresses to more than the writer packs at once.
    const Bitmap noise = pictureOf({300, 200}, 1, 0);

    for (const Bitmap& picture : {shades, noise}) {
        picture.writePng(folder.path() / "picture.png");
        const Bitmap read = Bitmap::read(folder.path() / "picture.png");
        EXPECT_EQ(read.width, picture.width);
        EXPECT_EQ(read.height, picture.height);
        EXPECT_EQ(read.pixels, picture.pixels);
    }
}

// A device with no room takes nothing: a file small enough to wait in the stream's buffer until it closes fails too.
TEST_F(RendererTest, APictureThatCannotBeWrittenWholeFails) {
    const std::string full = "/dev/full";
    if (!std::filesystem::exists(full)) GTEST_SKIP() << "no " << full;

    EXPECT_THROW(Bitmap(1, 1, {}).writePng(full), std::runtime_error);
    EXPECT_THROW(Bitmap(300, 200, {}).writePng(full), std::runtime_error);
    EXPECT_THROW(renderer.saveScreenshot(full, 4, 4), std::runtime_error);
}

TEST_F(RendererTest, AScreenshotHoldsWhatTheScreenShows) {
    loadXml(R"(<Canvas name="Canvas"><Image name="Flag" position="-100 300" size="300"/></Canvas>)");
    getComponent<Image>("Flag").setSprite(flag());

    // Not a whole number of the bands in which the screen is read.
    renderer.saveScreenshot(folder.path() / "screen.png", 270, 541);
    const Bitmap shot = Bitmap::read(folder.path() / "screen.png");
    EXPECT_EQ(shot.width, 270);
    EXPECT_EQ(shot.height, 541);
    EXPECT_EQ(shot.pixels, renderer.capture(270, 541));
}

TEST_F(RendererTest, AColourTagReplacesTheLabelsColour) {
    loadXml(R"(
        <Canvas name="Canvas">
          <Text name="Own" position="0 400" font="title" fontSize="400" color="#FF0000" text="I"/>
          <Text name="Tagged" font="title" fontSize="400" color="#FF0000" text="&lt;color=#0000FF>I"
                outline="20" outlineColor="#00FF00"/>
        </Canvas>)");

    expectPixels({{"own colour", {0, 400}, red}, {"tagged", {0, 0}, blue}, {"outline", {0, 150}, {0, 255, 0, 255}}});
}

} // namespace
} // namespace engine

namespace engine {

/// Pictures that differ nowhere by more than a rounding or two.
void expectAlike(const std::vector<Rgba>& picture, const std::vector<Rgba>& expected, std::string_view what) {
    ASSERT_EQ(picture.size(), expected.size());
    std::size_t unlike = 0;
    for (std::size_t pixel = 0; pixel < picture.size(); ++pixel) {
        for (const std::size_t channel : {0, 1, 2, 3})
            unlike += std::abs(picture[pixel][channel] - expected[pixel][channel]) > 3 ? 1 : 0;
    }
    EXPECT_EQ(unlike, 0U) << what;
}

// The picture that stands below a window as it fades in shows the ground as the ground itself would, and the ground's
// page goes as it is taken, while the window keeps its own: shown again, the ground is read again.
TEST_F(RendererTest, WhatLiesBelowAWindowFadingInIsDrawnFromAPictureOfItAndItsPageLetGo) {
    Object& window = windowOverGround();
    auto& group = window.get<CanvasGroup>();
    const auto capture = [this] { return renderer.capture(540, 1080); };
    group.setAlpha(0.4f);
    const std::vector<Rgba> live = capture();

    group.setAlpha(0);
    stage().holdBelow(window);
    capture();
    group.setAlpha(0.4f);
    const std::size_t beforeTaking = bytesReadSoFar();
    expectAlike(capture(), live, "the first frame that shows the window, which takes the picture");
    expectAlike(capture(), live, "the next, which draws from it");
    EXPECT_LT(bytesReadSoFar() - beforeTaking, std::filesystem::file_size(folder.path() / "cover.png") / 4)
        << "the window's own page let go with the ground's and read again";

    stage().releaseStill(window);
    const std::size_t before = bytesReadSoFar();
    expectAlike(capture(), live, "the ground drawn again");
    EXPECT_GE(bytesReadSoFar() - before, std::filesystem::file_size(folder.path() / "ground.png"))
        << "the ground's page stayed in hand below the picture";
}

// A window that fades out is drawn from a picture of itself, shrunk and faded as it is, and its own page goes as the
// picture is taken.
TEST_F(RendererTest, AWindowFadingOutIsDrawnFromAPictureOfItselfAsItWouldBeDrawnAndItsPageLetGo) {
    Object& window = windowOverGround();
    auto& group = window.get<CanvasGroup>();
    const auto capture = [this] { return renderer.capture(540, 1080); };
    const auto shrinkAndFade = [&] {
        group.setAlpha(0.6f);
        window.setScale(Vec2{0.8f});
    };
    shrinkAndFade();
    const std::vector<Rgba> live = capture();
    group.setAlpha(1);
    window.setScale(Vec2{1});
    capture();

    stage().holdWhole(window);
    capture();
    shrinkAndFade();
    const std::size_t before = bytesReadSoFar();
    expectAlike(capture(), live, "the window drawn from its picture");
    EXPECT_LT(bytesReadSoFar() - before, std::filesystem::file_size(folder.path() / "cover.png") / 4)
        << "the window's page read again for the picture";
    stage().releaseStill(window);
    const std::size_t beforeLive = bytesReadSoFar();
    capture();
    EXPECT_GE(bytesReadSoFar() - beforeLive, std::filesystem::file_size(folder.path() / "cover.png"))
        << "the window's page stayed in hand behind its picture";
}

} // namespace engine

namespace engine {
namespace {

/// What a player's window that fills the screen goes through, as its panel drives it.
struct WindowStep {
    enum class Kind { Open, Fade, IntroEnds, Close, End, Wait };
    Kind kind = Kind::Wait;
    /// For a fade, the alpha that it adds or takes; for a wait, seconds.
    double amount = 0;
};

std::ostream& operator<<(std::ostream& out, const WindowStep& step) {
    constexpr std::array names{"open", "fade", "intro ends", "close", "end", "wait"};
    return out << names.at(static_cast<std::size_t>(step.kind)) << " " << step.amount;
}

} // namespace

// Whatever a window that fills the screen goes through, opened over the ground, faded in, closed before or after it is
// wholly in, faded out and gone, with waits between, the renderer never holds the ground's page and the window's
// together.
RC_GTEST_FIXTURE_PROP(RendererTest, AWindowThatFillsTheScreenIsNeverInHandWithWhatItCovers, ()) {
    const auto steps = *rc::gen::container<std::vector<WindowStep>>(rc::gen::build<WindowStep>(
        rc::gen::set(&WindowStep::kind,
                     rc::gen::element(WindowStep::Kind::Open, WindowStep::Kind::Fade, WindowStep::Kind::IntroEnds,
                                      WindowStep::Kind::Close, WindowStep::Kind::End, WindowStep::Kind::Wait)),
        rc::gen::set(&WindowStep::amount, tenths(1, 130))));

    clock().reset();
    Object& window = windowOverGround();
    auto& group = window.get<CanvasGroup>();
    window.setActive(false);
    const std::string ground = folder.path() / "ground.png";
    const std::string cover = folder.path() / "cover.png";
    enum class Shown { Not, Opening, Closing } shown = Shown::Not;
    const auto frame = [&](double seconds) {
        clock().advance(seconds);
        renderer.capture(108, 216);
        RC_ASSERT_FALSE(renderer.holdsPage(ground) && renderer.holdsPage(cover));
    };

    frame(1.0 / 60);
    for (const WindowStep& step : steps) {
        switch (step.kind) {
        case WindowStep::Kind::Open:
            if (shown != Shown::Not) break;
            group.setAlpha(0);
            window.setActive(true);
            stage().holdBelow(window);
            shown = Shown::Opening;
            break;
        case WindowStep::Kind::Fade: {
            const float change = static_cast<float>(step.amount / 10);
            if (shown == Shown::Opening) group.setAlpha(std::min(group.alpha() + change, 1.0f));
            if (shown == Shown::Closing) group.setAlpha(std::max(group.alpha() - change, 0.0f));
            window.setScale(Vec2{0.86f + 0.14f * group.alpha()});
            break;
        }
        case WindowStep::Kind::IntroEnds:
            // As a panel's intro ends, it is wholly in.
            if (shown == Shown::Opening && group.alpha() >= 1) stage().releaseStill(window);
            break;
        case WindowStep::Kind::Close:
            if (shown != Shown::Opening) break;
            stage().holdWhole(window);
            shown = Shown::Closing;
            break;
        case WindowStep::Kind::End:
            if (shown != Shown::Closing) break;
            window.setActive(false);
            shown = Shown::Not;
            break;
        case WindowStep::Kind::Wait: frame(step.amount); break;
        }
        frame(1.0 / 60);
    }
}

} // namespace engine
