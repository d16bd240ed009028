/*
 * Checks which graphics the stage shows and in what order, which one a tap reaches, and how
 * cameras, screen fitting, batching and sprite lifetime behave. Most tests load a small scene from
 * XML, change it through its components and compare names or numbers. Two watch lifetime instead,
 * one through a texture page and one through the size of the heap.
 */
#include "engine/graphics/Stage.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/render/Texture.h"
#include "support/Heap.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class StageTest : public support::WorldTest {
protected:
    static std::string backToFront() {
        std::vector<std::string> names;
        for (const VisibleGraphic& visible : stage().visibleGraphics())
            names.push_back(visible.graphic->name());
        return join(names, " ");
    }

    // The offset counts from the middle of the screen, so {0, 0} hits a graphic centred there. The
    // picked Ref may be empty and is tested before its name is read.
    static std::string pickedAt(Vec2 fromCenter) {
        const Ref<Graphic> picked = stage().pick(screen().rect().center() + fromCenter);
        return picked ? picked->name() : "";
    }
};

TEST_F(StageTest, SortsByLayerSpaceOrderSceneAndTree) {
    loadXml(R"(
        <Canvas name="Hud">
          <Canvas name="Raised" order="5"><Image name="Arrow" size="10"/></Canvas>
          <Image name="Bar" size="10"/>
        </Canvas>
        <Image name="Marker" size="10" layer="gui" order="45"/>
        <SortingGroup name="Figure" order="1">
          <Image name="Hat" size="10" order="9"/>
          <Image name="Body" size="10" order="-9"/>
        </SortingGroup>
        <Image name="Crate" size="10" order="2"/>
        <Image name="Street" size="10"/>
        <Canvas name="Backdrop" layer="background"><Image name="Sky" size="10"/></Canvas>)");
    loadXml(R"(<Canvas name="Popup"><Image name="Panel" size="10"/></Canvas>)");
    // Layer comes first, so Sky leads. Marker's order of 45 does not lift it over Bar, which is on
    // a canvas. Hat's 9 and Body's -9 count only inside Figure, which stands as a whole at 1,
    // between Street and Crate at 2. Arrow's canvas has order 5 and passes Panel, though Panel's
    // scene was loaded later.
    EXPECT_EQ(backToFront(), "Sky Street Body Hat Crate Marker Bar Panel Arrow");

    getComponent<Image>("Street").setSortingOrder(3);
    getObject("Raised").destroy();
    getObject("Popup").setActive(false);
    frames();
    EXPECT_EQ(backToFront(), "Sky Body Hat Crate Street Marker Bar");
}

TEST_F(StageTest, TapsHonourMasksGroupsAndThePicturesAlpha) {
    loadXml(R"(
        <Canvas name="Canvas">
          <Image name="Ground" anchor="fill"/>
          <Mask name="Window" size="100"><Image name="List" size="100 600"/></Mask>
          <CanvasGroup name="Group" position="300 0"><Image name="Member" size="100"/></CanvasGroup>
          <Image name="Star" sprite="icons/star" position="-300 0" size="100" hitAlpha="0.3"/>
          <Image name="Glow" anchor="fill" takesTaps="false"/>
          <Text name="Label" anchor="fill" text="Over everything"/>
        </Canvas>)");

    EXPECT_EQ(pickedAt({0, 40}), "List");
    // Window reaches 50 units each way, so 60 up is outside it although List itself reaches 300.
    EXPECT_EQ(pickedAt({0, 60}), "Ground");
    EXPECT_EQ(pickedAt({-300, 0}), "Star");
    // This is 45 left and 45 up from Star's middle, still within its square; the sprite's alpha
    // there must be under 0.3 for Ground to get the tap.
    EXPECT_EQ(pickedAt({-345, 45}), "Ground");
    EXPECT_EQ(pickedAt({300, 0}), "Member");
    getComponent<CanvasGroup>("Group").setBlocksTaps(false);
    EXPECT_EQ(pickedAt({300, 0}), "Ground");
}

TEST_F(StageTest, TheCameraMovesTheWorldAndNotTheScreen) {
    loadXml(R"(
        <Camera name="Camera" position="5000 0" zoom="2"/>
        <Image name="House" position="5100 0" size="50" takesTaps="true"/>
        <Image name="FarAway" size="50"/>
        <Canvas name="Canvas"><Image name="Corner" anchor="top-right" size="50"/></Canvas>)");
    screen().setHeight(1440);

    EXPECT_EQ(backToFront(), "House Corner");
    // House stands 100 from the camera, which zoom 2 makes 200 on screen, and its half width of 25
    // becomes 50, so it spans 150 to 250.
    EXPECT_EQ(pickedAt({245, 45}), "House");
    EXPECT_EQ(pickedAt({255, 0}), "");
    EXPECT_EQ(pickedAt({535, 715}), "Corner");
    // Half of the 1080 by 1440 screen at zoom 2 is 270 by 360 in the world: 5000 - 270 = 4730 and
    // 0 - 360 = -360.
    EXPECT_EQ(Camera::main()->toWorld({0, 0}), Vec2(4730, -360));
}

TEST_F(StageTest, AWideWindowGetsBarsAtItsSides) {
    const Viewport viewport = screen().fitInto(1000, 720);

    EXPECT_EQ(screen().height(), Screen::leastHeight);
    EXPECT_EQ(viewport.width, 540);
    // 1440 units in 720 pixels is a scale of one half, so 1080 units take 540 pixels and each bar
    // (1000 - 540) / 2 = 230. Pixels count down from the top, units up from the bottom.
    EXPECT_EQ(screen().fromPixel({230, 0}), Vec2(0, 1440));
    EXPECT_EQ(screen().toPixel({1080, 0}), Vec2(770, 720));
}

TEST_F(StageTest, AGridOfCardsCostsTheCallsOfOneCard) {
    loadXml(R"(
        <Canvas name="Canvas">
          <Repeat in="-400 -200 0 200 400" as="y"><Repeat in="-400 -200 0 200 400" as="x">
            <Image name="Card" position="$x $y" size="160">
              <Image name="Icon" sprite="icons/cash" size="100"/>
              <Text name="Count" text="12" size="100"/>
            </Image>
          </Repeat></Repeat>
          <Image name="Dim" anchor="fill" alpha="0.5"/>
        </Canvas>)");
    DrawList list;
    stage().draw(list, {540, 1080});

    // The 75 graphics of 25 cards share three batches and Dim makes the fourth. Cards of 160
    // placed 200 apart do not overlap, so their like parts can be drawn together without changing
    // the picture.
    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches().back()->vertices().size(), 4u) << "the dim ground must not join the cards below it";
}

TEST_F(StageTest, AnImageWithoutASizeFollowsItsSprites) {
    loadXml(R"(<Image name="Free" sprite="icons/cash"/><Image name="Sized" sprite="icons/cash" size="48"/>)");
    const Sprite arrow("kit/arrow");
    getComponent<Image>("Free").setSprite(arrow);
    getComponent<Image>("Sized").setSprite(arrow);

    EXPECT_EQ(getObject("Free").size(), arrow.size());
    EXPECT_EQ(getObject("Sized").size(), Vec2(48));
}

TEST_F(StageTest, APageGoesWithItsLastSpriteAndAMissingSpriteIsAFault) {
    std::vector<Sprite> atlas = sprites().atlas("icons");
    Sprite kept("icons/cash");
    // Watches the page without owning it; a shared pointer here would keep the page alive to the
    // end.
    const std::weak_ptr<Texture> page = kept.texture()->weak_from_this();
    EXPECT_THAT(atlas, testing::Contains(kept));

    atlas.clear();
    EXPECT_FALSE(page.expired());
    kept = Sprite("icons/nothing");
    EXPECT_TRUE(page.expired());
    EXPECT_THAT(takeFaults(), testing::HasSubstr("icons/nothing"));
}

// A frame that is never drawn, as in the driver that plays without a window, keeps nothing for the cameras whose
// pictures were painted and that are gone since.
TEST_F(StageTest, CamerasGoneBeforeAnyFrameIsDrawnLeaveNothingBehind) {
    SKIP_WHERE_THE_HEAP_IS_NOT_COUNTED();
    Scene& scene = loadXml("");
    const auto paintAndDestroy = [&scene] {
        Object& lens = scene.createRoot("Lens");
        Camera& camera = lens.add<Camera>();
        camera.setPictureSize({4, 4});
        camera.render();
        lens.destroy();
        frames();
    };
    paintAndDestroy();
    // Measured after one round, so that anything set up once for the first camera is not taken for
    // growth. 64 KiB over 20000 rounds is about 3 bytes a camera, less than one leftover pointer
    // each.
    const std::size_t heap = support::heapInUse();
    for (int camera = 0; camera < 20000; ++camera)
        paintAndDestroy();
    EXPECT_LT(support::heapInUse(), heap + (64 << 10)) << "from " << heap;
}

} // namespace
} // namespace engine
