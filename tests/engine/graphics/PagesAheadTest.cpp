#include "engine/graphics/PagesAhead.h"

#include "engine/base/Clock.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/render/Texture.h"
#include "engine/scenefile/BlueprintReader.h"
#include "support/Pages.h"
#include "support/WorldTest.h"

#include <rapidcheck/gtest.h>
#include <set>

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

using support::pageOf;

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

// A field may name several pictures at once: a range of frames that a flipbook or particles spell out, every frame of
// which is asked for, or a list that the scene's code shows one picture of, whose page is asked for where one page
// holds all of it and none where it spans several. An item that only looks like a range names none.
TEST_F(PagesAheadTest, AsksForEveryFrameOfARangeAndForAListWhereOnePageHoldsIt) {
    std::vector<std::string> expected;
    for (int frame = 0; frame < 8; ++frame) {
        const std::string page = pageOf(fmt::format("effects/sparkle_{}", frame));
        if (std::ranges::find(expected, page) == expected.end()) expected.push_back(page);
    }
    expected.push_back(pageOf("items/safeViolet"));
    ASSERT_EQ(pageOf("items/safeBrass"), expected.back());
    ASSERT_EQ(std::set(expected.begin(), expected.end()).size(), expected.size());
    ASSERT_NE(pageOf("icons/cash"), pageOf("kit/arrow"));

    expectScene(R"(
        <Canvas name="Canvas">
          <Object name="Book">
            <Flipbook frames="effects/sparkle_{0..7}">
              <Pose picture="items/safeViolet, items/safeBrass"/><Pose picture="icons/cash, kit/arrow"/>
              <Pose picture="kit/arrow_{0}"/>
            </Flipbook>
          </Object>
        </Canvas>)");
    EXPECT_EQ(pagesAhead().take(), expected);
    EXPECT_EQ(takeFaults(), "");
}

// A camera that asks for pictures knows the least scale at which it will draw them, and the renderer reads their pages
// for it; an ask that names none, as a scene's file does, leaves the page to be read with every size.
TEST_F(PagesAheadTest, APageAskedForWithTheLeastScaleOfItsDrawsKeepsItUntilAnAskNamesNone) {
    pagesAhead().expectPictures({"kit/backdrop", "icons/cash"}, 0.4f);
    EXPECT_EQ(pagesAhead().take(), (std::vector{pageOf("kit/backdrop"), pageOf("icons/cash")}));
    EXPECT_EQ(pagesAhead().leastScaleOf(pageOf("kit/backdrop")), 0.4f);
    EXPECT_EQ(pagesAhead().leastScaleOf(pageOf("kit/arrow")), 0) << "never asked for with a scale";

    pagesAhead().expectPictures({"kit/backdrop"}, 0.7f);
    EXPECT_EQ(pagesAhead().leastScaleOf(pageOf("kit/backdrop")), 0.7f) << "the last ask holds";
    pagesAhead().expectPictures({"icons/cash"});
    EXPECT_EQ(pagesAhead().leastScaleOf(pageOf("icons/cash")), 0);
    expectScene(R"(<Canvas name="Canvas"><Image name="Backdrop" sprite="kit/backdrop"/></Canvas>)");
    EXPECT_EQ(pagesAhead().leastScaleOf(pageOf("kit/backdrop")), 0) << "a scene's file names no scale";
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
    EXPECT_TRUE(pagesAhead().take().empty()) << "they come as a frame draws them";
    EXPECT_EQ(pagesAhead().takeDrawn([](const std::string&) { return true; }), std::vector{pageOf("kit/backdrop")});
    pagesAhead().noteReading(false);
    EXPECT_FALSE(pagesAhead().isReading());

    clock().advance(1);
    expectScene(backdrop, "Next", PagesAhead::Arrival::InTheirPlace);
    pagesAhead().noteScenesReplaced();
    EXPECT_FALSE(pagesAhead().isReading()) << "no renderer has drawn a frame for a second";
}

/// A step of a generated run: a switch asked for, to a scene that names some of the pages; the scene taking the place
/// of the last; a frame that draws some of them; or a while without frames.
struct HandOverStep {
    enum class Kind { Ask, Replace, Frame, Wait };
    Kind kind = Kind::Wait;
    std::vector<bool> pages;
    double seconds = 0;
};

void showValue(const HandOverStep& step, std::ostream& out) {
    constexpr std::array names{"ask for", "replace", "frame drawing", "wait"};
    out << names.at(static_cast<std::size_t>(step.kind));
    for (const bool page : step.pages)
        out << (page ? " 1" : " 0");
    out << " " << step.seconds << " s";
}

// The promise: of the pages asked for a scene that takes the place of the last, a renderer is handed those that a frame
// draws within a second of the scene taking that place, each once as the first such frame draws it, and no other; and
// until a frame has looked for them, they count as on their way.
RC_GTEST_FIXTURE_PROP(PagesAheadTest, TheNextScenesPagesComeAsItsFramesDrawThem, ()) {
    const std::vector<std::string> pictures{"kit/backdrop", "kit/arrow", "icons/cash", "items/safeSteel"};
    std::vector<std::string> pages;
    for (const std::string& picture : pictures)
        pages.push_back(pageOf(picture));
    RC_ASSERT(std::set(pages.begin(), pages.end()).size() == pages.size());
    const auto someOf = rc::gen::container<std::vector<bool>>(pages.size(), rc::gen::arbitrary<bool>());
    const auto steps = *rc::gen::container<std::vector<HandOverStep>>(rc::gen::build<HandOverStep>(
        rc::gen::set(&HandOverStep::kind,
                     rc::gen::element(HandOverStep::Kind::Ask, HandOverStep::Kind::Replace, HandOverStep::Kind::Frame,
                                      HandOverStep::Kind::Frame, HandOverStep::Kind::Wait)),
        rc::gen::set(&HandOverStep::pages, someOf),
        rc::gen::set(&HandOverStep::seconds,
                     rc::gen::map(rc::gen::inRange(1, 16), [](int tenths) { return tenths / 10.0; }))));

    // The honest outcome: the pages asked for the next scene, and those handed over with when they were.
    std::set<std::string> askedForTheNext;
    std::map<std::string, double> handedOver;
    bool lookedFor = false;
    std::optional<double> lastFrame;
    for (const HandOverStep& step : steps) {
        const double now = clock().unscaledTime();
        const auto chosen = [&](const std::string& page) {
            return step.pages.at(static_cast<std::size_t>(std::ranges::find(pages, page) - pages.begin()));
        };
        switch (step.kind) {
        case HandOverStep::Kind::Ask: {
            std::string images;
            askedForTheNext.clear();
            for (std::size_t page = 0; page < pages.size(); ++page) {
                if (!step.pages[page]) continue;
                images += fmt::format(R"(<Image name="Picture{}" sprite="{}"/>)", page, pictures[page]);
                askedForTheNext.insert(pages[page]);
            }
            expectScene(fmt::format(R"(<Canvas name="Canvas">{}</Canvas>)", images), "Next",
                        PagesAhead::Arrival::InTheirPlace);
            break;
        }
        case HandOverStep::Kind::Replace:
            pagesAhead().noteScenesReplaced();
            for (const std::string& page : std::exchange(askedForTheNext, {}))
                handedOver[page] = now;
            lookedFor = false;
            break;
        case HandOverStep::Kind::Frame: {
            std::erase_if(handedOver, [now](const auto& ask) { return now - ask.second > 1; });
            std::set<std::string> due;
            for (const auto& [page, when] : handedOver) {
                if (chosen(page)) due.insert(page);
            }
            const std::vector<std::string> taken = pagesAhead().takeDrawn(chosen);
            RC_ASSERT(taken.size() == due.size());
            RC_ASSERT(std::set(taken.begin(), taken.end()) == due);
            for (const std::string& page : due)
                handedOver.erase(page);
            RC_ASSERT(pagesAhead().take().empty());
            pagesAhead().noteReading(false);
            lookedFor = true;
            lastFrame = now;
            break;
        }
        case HandOverStep::Kind::Wait: clock().advance(step.seconds); break;
        }

        const double then = clock().unscaledTime();
        const bool coming = std::ranges::any_of(handedOver, [then](const auto& ask) { return then - ask.second <= 1; });
        const bool frameIsRecent = lastFrame && then - *lastFrame <= 0.25;
        RC_ASSERT(pagesAhead().isReading() == (frameIsRecent && coming && !lookedFor));
    }
}

} // namespace
} // namespace engine
