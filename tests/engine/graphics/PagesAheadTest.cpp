#include "engine/graphics/PagesAhead.h"

#include "engine/base/Clock.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/render/Texture.h"
#include "engine/scenefile/BlueprintReader.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using PagesAheadTest = support::WorldTest;

struct Pose {
    static void describe(Binding<Pose>& bind) { ENGINE_BIND(picture); }

    std::string picture;
};

/// Names its pictures as text, as a game's own component may: by a folder, and in records.
struct Flipbook : Component {
    static void describe(Binding<Flipbook>& bind) { ENGINE_BIND(frames, poses); }

    std::string frames;
    std::vector<Pose> poses;
};

ENGINE_COMPONENT(Flipbook);

std::string pageOf(std::string_view address) {
    return sprites().find(address).texture()->key();
}

/// What the code of the scene "Picking" says that it will pick as it opens.
std::vector<std::string>& picturesToPick() {
    static std::vector<std::string> pictures;
    return pictures;
}

const PicturesPickedOnOpening picking("Picking", [] { return picturesToPick(); });
/// The scene "Failing" has two: the first throws.
const PicturesPickedOnOpening failing("Failing",
                                      []() -> std::vector<std::string> { throw std::runtime_error("no city chosen"); });
const PicturesPickedOnOpening afterFailing("Failing", [] { return std::vector<std::string>{"kit/arrow"}; });

/// What the code of the scene "Covering" says that it will cover as it opens; it picks the arrow.
std::vector<std::string>& picturesToCover() {
    static std::vector<std::string> pictures;
    return pictures;
}

const PicturesCoveredOnOpening covering("Covering", [] { return picturesToCover(); });
const PicturesPickedOnOpening pickedOverCover("Covering", [] { return std::vector<std::string>{"kit/arrow"}; });

void expectScene(std::string_view elements, std::string name = "Ahead",
                 PagesAhead::Arrival arrival = PagesAhead::Arrival::Beside) {
    const XmlElement file = parseXml(fmt::format("<Scene>{}</Scene>", elements), name + ".xml");
    const auto scene = BlueprintReader::readScene(file);
    scene->name = std::move(name);
    pagesAhead().expect(*scene, arrival);
}

TEST_F(PagesAheadTest, AsksForThePagesThatTheActiveObjectsOfASceneName) {
    const std::string folder = "people/story/StoutLenny";
    std::vector<std::string> expected{pageOf("kit/backdrop")};
    for (const Sprite& member : sprites().atlas(folder)) {
        if (std::ranges::find(expected, member.texture()->key()) == expected.end())
            expected.push_back(member.texture()->key());
    }
    expected.push_back(pageOf("icons/cash"));
    ASSERT_NE(pageOf("kit/arrow"), pageOf("kit/backdrop"));
    ASSERT_EQ(std::ranges::count(expected, pageOf("kit/arrow")), 0);

    expectScene(fmt::format(R"(
        <Canvas name="Canvas">
          <Image name="Backdrop" sprite="kit/backdrop"/>
          <Image name="Again" sprite="kit/backdrop" color="white"/>
          <Object name="Hidden" active="false"><Image name="Arrow" sprite="kit/arrow"/></Object>
          <Object name="Off"><Image sprite="kit/arrow" enabled="false"/></Object>
          <Object name="Book">
            <Flipbook frames="{}"><Pose picture="icons/cash"/><Pose picture="no/such/picture"/></Flipbook>
          </Object>
        </Canvas>)",
                            folder));
    EXPECT_EQ(pagesAhead().take(), expected);
    EXPECT_TRUE(pagesAhead().take().empty()) << "each ask is handed over once";
}

TEST_F(PagesAheadTest, WhatASceneDrewAtItsStartBeyondItsFileIsAskedForWithItNextTime) {
    const std::string_view backdropOnly =
        R"(<Canvas name="Canvas"><Image name="Backdrop" sprite="kit/backdrop"/></Canvas>)";
    expectScene(backdropOnly);
    pagesAhead().take();
    clock().advance(1);
    pagesAhead().noteReadWhenDrawn(pageOf("kit/arrow"));
    clock().advance(1.5);
    pagesAhead().noteReadWhenDrawn(pageOf("icons/cash"));

    expectScene(backdropOnly, "Other");
    EXPECT_EQ(pagesAhead().take(), std::vector{pageOf("kit/backdrop")});
    expectScene(backdropOnly);
    EXPECT_EQ(pagesAhead().take(), (std::vector{pageOf("kit/backdrop"), pageOf("kit/arrow")}));
}

TEST_F(PagesAheadTest, WhatTheCodeOfASceneWillPickIsAskedForWithItAsTheGameStandsThen) {
    const std::string_view backdropOnly =
        R"(<Canvas name="Canvas"><Image name="Backdrop" sprite="kit/backdrop"/></Canvas>)";
    const std::string folder = "people/story/StoutLenny";
    std::vector<std::string> folderPages;
    for (const Sprite& member : sprites().atlas(folder)) {
        if (std::ranges::find(folderPages, member.texture()->key()) == folderPages.end())
            folderPages.push_back(member.texture()->key());
    }

    picturesToPick() = {"kit/arrow"};
    expectScene(backdropOnly, "Picking");
    EXPECT_EQ(pagesAhead().take(), (std::vector{pageOf("kit/backdrop"), pageOf("kit/arrow")}));

    picturesToPick() = {folder, "no/such/picture"};
    expectScene(backdropOnly, "Picking");
    std::vector expected{pageOf("kit/backdrop")};
    expected.insert(expected.end(), folderPages.begin(), folderPages.end());
    EXPECT_EQ(pagesAhead().take(), expected) << "the picks are asked for again each time, as they stand";

    expectScene(backdropOnly, "Other");
    EXPECT_EQ(pagesAhead().take(), std::vector{pageOf("kit/backdrop")}) << "another scene picks nothing of it";
}

TEST_F(PagesAheadTest, APickThatFailsIsReportedAndTheRestIsAskedForAllTheSame) {
    expectScene(R"(<Canvas name="Canvas"><Image name="Backdrop" sprite="kit/backdrop"/></Canvas>)", "Failing");
    EXPECT_EQ(pagesAhead().take(), (std::vector{pageOf("kit/backdrop"), pageOf("kit/arrow")}));
    EXPECT_EQ(takeFaults(), "the pictures that Failing picks as it opens: no city chosen\n");
}

TEST_F(PagesAheadTest, WhatTheCodeOfASceneWillCoverIsNotAskedForUnlessItPicksIt) {
    const std::string_view backdropAndCash = R"(
        <Canvas name="Canvas">
          <Image name="Backdrop" sprite="kit/backdrop"/>
          <Image name="Cash" sprite="icons/cash"/>
          <Image name="Arrow" sprite="kit/arrow"/>
        </Canvas>)";
    ASSERT_NE(pageOf("icons/cash"), pageOf("kit/backdrop"));
    ASSERT_NE(pageOf("kit/arrow"), pageOf("kit/backdrop"));

    picturesToCover() = {"kit/backdrop", "kit/arrow"};
    expectScene(backdropAndCash, "Covering");
    EXPECT_EQ(pagesAhead().take(), (std::vector{pageOf("icons/cash"), pageOf("kit/arrow")}));
    clock().advance(1);
    pagesAhead().noteReadWhenDrawn(pageOf("kit/backdrop"));

    expectScene(backdropAndCash, "Covering");
    EXPECT_EQ(pagesAhead().take(), (std::vector{pageOf("icons/cash"), pageOf("kit/arrow")}))
        << "nor for having been drawn in a first frame after all";

    picturesToCover() = {};
    expectScene(backdropAndCash, "Covering");
    EXPECT_EQ(pagesAhead().take(), (std::vector{pageOf("kit/backdrop"), pageOf("icons/cash"), pageOf("kit/arrow")}))
        << "the covers are asked for again each time, as they stand";

    picturesToCover() = {"kit/backdrop"};
    expectScene(backdropAndCash);
    EXPECT_EQ(pagesAhead().take(), (std::vector{pageOf("kit/backdrop"), pageOf("icons/cash"), pageOf("kit/arrow")}))
        << "another scene covers nothing of it";
}

TEST_F(PagesAheadTest, WhatWasAskedForLongAgoIsNoLongerComing) {
    expectScene(R"(<Canvas name="Canvas"><Image name="Backdrop" sprite="kit/backdrop"/></Canvas>)");
    clock().advance(2);
    expectScene(R"(<Canvas name="Canvas"><Image name="Arrow" sprite="kit/arrow"/></Canvas>)");
    EXPECT_EQ(pagesAhead().take(), std::vector{pageOf("kit/arrow")});
}

// A scene that takes the place of those loaded has its pages read once the pages that only they drew are gone; and a
// renderer that draws every frame counts them as on their way from then until it has taken them.
TEST_F(PagesAheadTest, TheNextScenesPagesAreHandedOverOnceItHasTakenThePlaceOfTheLast) {
    const std::string_view backdrop =
        R"(<Canvas name="Canvas"><Image name="Backdrop" sprite="kit/backdrop"/></Canvas>)";
    expectScene(R"(<Canvas name="Canvas"><Image name="Arrow" sprite="kit/arrow"/></Canvas>)", "Cover");
    expectScene(backdrop, "Next", PagesAhead::Arrival::InTheirPlace);
    EXPECT_EQ(pagesAhead().take(), std::vector{pageOf("kit/arrow")}) << "a scene laid beside the others comes at once";

    pagesAhead().noteReading(false);
    EXPECT_FALSE(pagesAhead().isReading());
    pagesAhead().noteScenesReplaced();
    EXPECT_TRUE(pagesAhead().isReading()) << "the pages are yet to be taken";
    EXPECT_EQ(pagesAhead().take(), std::vector{pageOf("kit/backdrop")});
    pagesAhead().noteReading(false);
    EXPECT_FALSE(pagesAhead().isReading());

    clock().advance(1);
    expectScene(backdrop, "Next", PagesAhead::Arrival::InTheirPlace);
    pagesAhead().noteScenesReplaced();
    EXPECT_FALSE(pagesAhead().isReading()) << "no renderer has drawn a frame for a second";
}

} // namespace
} // namespace engine
