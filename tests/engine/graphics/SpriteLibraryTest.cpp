#include "engine/graphics/SpriteLibrary.h"

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/DrawList.h"
#include "engine/graphics/render/OffscreenWindow.h"
#include "engine/graphics/render/Texture.h"
#include "engine/graphics/render/TextureStore.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <algorithm>
#include <fstream>
#include <rapidcheck/gtest.h>

namespace engine {
namespace {

/// A folder's page with a neighbour at its top left and the sight beside it, and the sight's own small page.
class TwoPlaces {
public:
    TwoPlaces() {
        Bitmap(16, 8, {255, 0, 0, 255}).writePng(folder.path() / "home.png");
        Bitmap(4, 4, {0, 0, 255, 255}).writePng(folder.path() / "own.png");
        std::ofstream(folder.path() / "index.tsv")
            << "twoPlaces/neighbour\thome.png\t0\t0\t8\t8\t0\t0\t8\t8\t1\t0.5\t0.5\t0\t0\t0\t0\n"
            << "twoPlaces/sight\town.png\t0\t0\t4\t4\t0\t0\t4\t4\t1\t0.5\t0.5\t0\t0\t0\t0\thome.png\t8\t2\n";
        sprites().addFolder(folder.path());
    }

    std::string home() const { return folder.path() / "home.png"; }
    std::string own() const { return folder.path() / "own.png"; }

private:
    support::TemporaryFolder folder;
};

/// What is done with the two sprites. A sprite found is kept, or shown in place of the one shown before; the sight is
/// moved to be drawn before the neighbour or after it.
enum class Step {
    FindNeighbour,
    ShowNeighbour,
    HideNeighbour,
    FindSight,
    ShowSight,
    HideSight,
    LetGoOfOne,
    DrawSightFirst,
    DrawSightLast,
    Draw,
    Wait
};

class SpriteLibraryTest : public support::WorldTest {
protected:
    SpriteLibraryTest() {
        loadXml(R"(<Canvas name="Canvas"><Image name="Neighbour" size="80"/><Image name="Sight" size="40"/></Canvas>)");
    }

    /// The store's part of a frame as the renderer draws the list: a copy of every batch's page at the scales that the
    /// batch draws it, then the pages drawn for a sprite drawn elsewhere, then what is no longer wanted let go.
    static void drawThrough(TextureStore& store, const DrawList& list) {
        for (const auto& batch : list.batches()) {
            if (Texture* texture = batch->material().texture)
                store.copyOf(*texture, batch->material().grey,
                             {.least = batch->leastTexelsPerPixel(), .most = batch->mostTexelsPerPixel()});
        }
        for (const auto& page : list.pagesDrawnElsewhere())
            store.noteDrawnElsewhere(*page);
        store.dropUnused();
    }

    TwoPlaces places;
};

// The promise: the sight is drawn from its folder's page while that page is in memory for its own sprites, which is
// for 10 s after a frame last drew one of them, the frame being drawn among them, whether it draws the sight before
// the neighbour or after it; and from its own small page otherwise. Drawn from there, it does not keep that page any
// longer.
RC_GTEST_FIXTURE_PROP(SpriteLibraryTest, ASpriteWithTwoPlacesIsDrawnFromItsFolderPageWhileThatIsInMemory, ()) {
    // Frames and waits come often, so that many sequences cross the 10 s after a draw.
    const auto steps = *rc::gen::container<std::vector<Step>>(rc::gen::weightedElement<Step>({
        {1, Step::FindNeighbour},
        {1, Step::ShowNeighbour},
        {1, Step::HideNeighbour},
        {1, Step::FindSight},
        {1, Step::ShowSight},
        {1, Step::HideSight},
        {1, Step::LetGoOfOne},
        {1, Step::DrawSightFirst},
        {1, Step::DrawSightLast},
        {4, Step::Draw},
        {4, Step::Wait},
    }));
    clock().reset();
    Image& neighbourShown = getComponent<Image>("Neighbour");
    Image& sightShown = getComponent<Image>("Sight");

    // The plain model: the sprites kept, and when a frame last drew the neighbour while its page lasted.
    std::vector<Sprite> kept;
    std::optional<double> neighbourDrawn;
    const auto isHomeHeld = [&] {
        // A sight holds its place on the folder's page too.
        return neighbourShown.sprite() || sightShown.sprite() || !kept.empty();
    };
    for (const Step step : steps) {
        switch (step) {
        case Step::FindNeighbour: kept.push_back(sprites().find("twoPlaces/neighbour")); break;
        case Step::ShowNeighbour: neighbourShown.setSprite(sprites().find("twoPlaces/neighbour")); break;
        case Step::HideNeighbour: neighbourShown.setSprite({}); break;
        case Step::FindSight: kept.push_back(sprites().find("twoPlaces/sight")); break;
        case Step::ShowSight: sightShown.setSprite(sprites().find("twoPlaces/sight")); break;
        case Step::HideSight: sightShown.setSprite({}); break;
        case Step::LetGoOfOne:
            if (!kept.empty()) kept.erase(kept.begin());
            break;
        case Step::DrawSightFirst: sightShown.object().moveToBack(); break;
        case Step::DrawSightLast: sightShown.object().moveToFront(); break;
        case Step::Draw: {
            const double now = clock().unscaledTime();
            if (neighbourShown.sprite()) neighbourDrawn = now;
            const bool fromHome = neighbourDrawn && now - *neighbourDrawn <= 10;
            DrawList list;
            stage().draw(list, {540, 1080});

            RC_ASSERT(list.draws(places.own()) == (sightShown.sprite() && !fromHome));
            if (sightShown.sprite()) {
                const Vec2 corner = fromHome ? Vec2{8, 2} : Vec2{0};
                RC_ASSERT(sightShown.sprite().toDraw().shape().source.min == corner);
                RC_ASSERT(sightShown.sprite().toDraw().size() == Vec2{4});
            }
            break;
        }
        case Step::Wait: clock().advance(*rc::gen::inRange(2, 7)); break;
        }
        // A page that nothing holds is gone, and is new when it is next read.
        if (!isHomeHeld()) neighbourDrawn.reset();
    }
    // Its own page is the one found and read ahead for it, which a new player's first fight holds alone.
    RC_ASSERT(sprites().find("twoPlaces/sight").texture()->key() == places.own());
    RC_ASSERT(sprites().pagesOf("twoPlaces/sight") == std::vector<std::string_view>{places.own()});
}

TEST_F(SpriteLibraryTest, ASpriteDrawnFromItsFolderPageDoesNotKeepThatPageInMemory) {
    clock().reset();
    const auto pageDrawn = [&] {
        DrawList list;
        stage().draw(list, {540, 1080});
        return list.batches().back()->material().texture->key();
    };
    getComponent<Image>("Neighbour").setSprite(sprites().find("twoPlaces/neighbour"));
    getComponent<Image>("Sight").setSprite(sprites().find("twoPlaces/sight"));
    EXPECT_EQ(pageDrawn(), places.home());

    getComponent<Image>("Neighbour").setSprite({});
    clock().advance(6);
    EXPECT_EQ(pageDrawn(), places.home());
    clock().advance(6);
    EXPECT_EQ(pageDrawn(), places.own()) << "the neighbour was last drawn 12 s ago";
}

/// The pages that a list's batches draw from.
std::vector<std::string> pagesDrawnBy(const DrawList& list) {
    std::vector<std::string> pages;
    for (const auto& batch : list.batches()) {
        if (batch->material().texture) pages.push_back(batch->material().texture->key());
    }
    return pages;
}

// The promise across pictures: a camera's picture is painted in the update before the frame, and the screen after it.
// Where the sight stands in the camera's world and the neighbour on the screen, the picture draws the sight from the
// folder's page in every frame in which the screen draws the neighbour, or drew it within 10 s, and from its own page
// otherwise, as the screen itself would.
RC_GTEST_FIXTURE_PROP(SpriteLibraryTest, ACamerasPictureDrawsTheSightFromTheFolderPageThatTheScreenDrawsAfterIt, ()) {
    // For each frame, whether the neighbour is shown, and the seconds since the last.
    const auto frames = *rc::gen::container<std::vector<std::pair<bool, int>>>(
        rc::gen::pair(rc::gen::arbitrary<bool>(), rc::gen::inRange(0, 8)));
    clock().reset();
    loadXml(R"(<Camera name="Lens" position="9000 0" pictureSize="200"/>
               <Image name="Far" position="9000 0" size="40"/>)");
    Camera& lens = getComponent<Camera>("Lens");
    getComponent<Image>("Far").setSprite(sprites().find("twoPlaces/sight"));
    Image& neighbourShown = getComponent<Image>("Neighbour");

    // The plain model: when the screen last drew the neighbour.
    std::optional<double> neighbourDrawn;
    DrawList screen;
    for (const auto& [isNeighbourShown, wait] : frames) {
        clock().advance(wait);
        neighbourShown.setSprite(isNeighbourShown ? sprites().find("twoPlaces/neighbour") : Sprite{});
        const double now = clock().unscaledTime();
        lens.render();
        stage().draw(screen, {540, 1080});

        if (isNeighbourShown) neighbourDrawn = now;
        const bool fromHome = neighbourDrawn && now - *neighbourDrawn <= 10;
        const std::vector<std::string> pictureDraws = pagesDrawnBy(*lens.picture().texture()->drawing());
        RC_LOG() << "at " << now << " s, the neighbour " << (isNeighbourShown ? "shown" : "hidden")
                 << ": the picture draws from " << join(pictureDraws, ", ") << "\n";
        RC_ASSERT(pictureDraws == std::vector<std::string>{fromHome ? places.home() : places.own()});
    }
}

/// What happens between two frames of the renderer: the neighbour shown or hidden, the sight turned grey or back, a
/// cover come over both pages, as the streets come over the country, or a wait of some seconds. Every frame draws the
/// sight.
enum class Between { ShowNeighbour, HideNeighbour, TurnSightGrey, ColourSight, Cover, Wait };

// The store's promise for a sprite with two places: its folder's page goes 10 s after the last frame that drew one of
// its own sprites there, however long the sight goes on being drawn from it; and the sight's own page, once read, is
// not let go while frames draw the sight, wherever from, so it is never read twice. A cover takes neither, as every
// frame draws from one and keeps the other.
RC_GTEST_FIXTURE_PROP(SpriteLibraryTest, AFolderPageIsKeptForItsOwnSpritesAloneAndTheSightKeepsItsOwnPage, ()) {
    const auto steps = *rc::gen::container<std::vector<Between>>(rc::gen::weightedElement<Between>({
        {1, Between::ShowNeighbour},
        {1, Between::HideNeighbour},
        {1, Between::TurnSightGrey},
        {1, Between::ColourSight},
        {1, Between::Cover},
        {3, Between::Wait},
    }));
    clock().reset();
    const OffscreenWindow window;
    TextureStore store(window.renderer(), {});
    Image& neighbourShown = getComponent<Image>("Neighbour");
    Image& sightShown = getComponent<Image>("Sight");
    sightShown.setSprite(sprites().find("twoPlaces/sight"));

    // The plain model: when a frame last drew the neighbour, and whether the sight's own page is in hand, and in
    // colour.
    std::optional<double> neighbourDrawn;
    bool isOwnInHand = false;
    bool isOwnInColour = false;
    bool isCovered = false;
    DrawList list;
    // As the renderer draws a frame: told of a cover, then every batch's copy, then the pages drawn for a sprite drawn
    // elsewhere.
    const auto drawFrame = [&] {
        clock().advance(*rc::gen::inRange(1, 20) / 10.0);
        const double now = clock().unscaledTime();
        stage().draw(list, {540, 1080});
        const bool isCoveredNow = std::exchange(isCovered, false);
        if (isCoveredNow) store.noteCovered(now, {places.home(), places.own()});
        drawThrough(store, list);

        if (neighbourShown.sprite()) neighbourDrawn = now;
        const bool isHomeInHand = neighbourDrawn && now - *neighbourDrawn <= 10;
        const bool isOwnDrawn = !isHomeInHand;
        const std::vector<std::string> read = store.takeReadWhenDrawn();
        const auto ownReads = std::ranges::count(read, places.own());
        RC_LOG() << "at " << now << " s, the neighbour " << (neighbourShown.sprite() ? "shown" : "hidden")
                 << ", the sight " << (sightShown.saturation() < 1 ? "grey" : "in colour")
                 << (isCoveredNow ? ", a cover come" : "") << ": " << store.size() << " pages kept, " << ownReads
                 << " reads of the sight's own\n";
        RC_ASSERT(ownReads <= (isOwnInColour ? 0 : 1));
        isOwnInHand = isOwnInHand || isOwnDrawn;
        isOwnInColour = isOwnInColour || (isOwnDrawn && sightShown.saturation() > 0);
        RC_ASSERT(store.size() == static_cast<std::size_t>(isHomeInHand) + static_cast<std::size_t>(isOwnInHand));
    };

    drawFrame();
    for (const Between step : steps) {
        switch (step) {
        case Between::ShowNeighbour: neighbourShown.setSprite(sprites().find("twoPlaces/neighbour")); break;
        case Between::HideNeighbour: neighbourShown.setSprite({}); break;
        case Between::TurnSightGrey: sightShown.setSaturation(0); break;
        case Between::ColourSight: sightShown.setSaturation(1); break;
        case Between::Cover: isCovered = true; break;
        case Between::Wait: clock().advance(*rc::gen::inRange(1, 8)); break;
        }
        drawFrame();
    }
}

/// What happens between two frames of the renderer that draws the sight: the neighbour shown, hidden or kept unshown
/// and let go of, the sight moved to be drawn before the neighbour or after it, the scenes replaced, or a wait of some
/// seconds.
enum class Around {
    ShowNeighbour,
    HideNeighbour,
    KeepNeighbour,
    LetGoOfNeighbour,
    DrawSightFirst,
    DrawSightLast,
    ReplaceScenes,
    Wait
};

// The promise at a switch: the folder's page goes as the scenes are replaced once no sprite of its own holds it, though
// the sight still keeps its place there, and from then on the sight is drawn from its own page, though a neighbour be
// found again, until a frame draws one, whether it draws the sight before that one or after it; while one of its own
// holds it, it goes 10 s after a frame last drew one, as ever.
RC_GTEST_FIXTURE_PROP(SpriteLibraryTest, ASwitchLetsGoOfAFolderPageThatOnlyTheSightsPlaceHolds, ()) {
    const auto steps = *rc::gen::container<std::vector<Around>>(rc::gen::weightedElement<Around>({
        {2, Around::ShowNeighbour},
        {2, Around::HideNeighbour},
        {1, Around::KeepNeighbour},
        {1, Around::LetGoOfNeighbour},
        {1, Around::DrawSightFirst},
        {1, Around::DrawSightLast},
        {2, Around::ReplaceScenes},
        {2, Around::Wait},
    }));
    clock().reset();
    const OffscreenWindow window;
    TextureStore store(window.renderer(), {});
    Image& neighbourShown = getComponent<Image>("Neighbour");
    Image& sightShown = getComponent<Image>("Sight");
    sightShown.setSprite(sprites().find("twoPlaces/sight"));

    // The plain model: when a frame last drew the neighbour, when the scenes were last replaced, whether a switch let
    // go of the folder's page since, and whether the sight's own page has been read.
    std::vector<Sprite> keptNeighbours;
    std::optional<double> neighbourDrawn;
    bool isHomeLetGo = false;
    std::optional<double> replaced;
    std::optional<double> replacedSinceTheLastFrame;
    bool isOwnInHand = false;
    DrawList list;
    const auto drawFrame = [&] {
        clock().advance(*rc::gen::inRange(1, 20) / 10.0);
        const double now = clock().unscaledTime();
        stage().draw(list, {540, 1080});
        if (const auto when = std::exchange(replacedSinceTheLastFrame, std::nullopt)) store.noteScenesReplaced(*when);
        drawThrough(store, list);

        if (neighbourShown.sprite()) neighbourDrawn = now;
        const bool isHomeHeldForItsOwn = neighbourShown.sprite() || !keptNeighbours.empty();
        const bool isLeftBehind = replaced && neighbourDrawn && *neighbourDrawn < *replaced && !isHomeHeldForItsOwn;
        // Once let go, a neighbour found again brings the page back only as a frame draws it.
        isHomeLetGo = (isHomeLetGo || isLeftBehind) && !neighbourShown.sprite();
        const bool isHomeInHand = neighbourDrawn && now - *neighbourDrawn <= 10 && !isHomeLetGo;
        const bool isOwnDrawn = !isHomeInHand;

        const auto ownReads = std::ranges::count(store.takeReadWhenDrawn(), places.own());
        // The sight is the only sprite of the small page.
        const bool drawsOwn = list.draws(places.own());
        RC_LOG() << "at " << now << " s, the neighbour " << (neighbourShown.sprite() ? "shown" : "hidden") << ", "
                 << keptNeighbours.size() << " kept unshown: " << store.size() << " pages kept, the sight drawn from "
                 << (drawsOwn ? "its own page" : "the folder's") << "\n";
        RC_ASSERT(ownReads <= (isOwnInHand ? 0 : 1));
        RC_ASSERT(drawsOwn == isOwnDrawn);
        isOwnInHand = isOwnInHand || isOwnDrawn;
        RC_ASSERT(store.size() == static_cast<std::size_t>(isHomeInHand) + static_cast<std::size_t>(isOwnInHand));
    };

    drawFrame();
    for (const Around step : steps) {
        switch (step) {
        case Around::ShowNeighbour: neighbourShown.setSprite(sprites().find("twoPlaces/neighbour")); break;
        case Around::HideNeighbour: neighbourShown.setSprite({}); break;
        case Around::KeepNeighbour: keptNeighbours.push_back(sprites().find("twoPlaces/neighbour")); break;
        case Around::LetGoOfNeighbour: keptNeighbours.clear(); break;
        case Around::DrawSightFirst: sightShown.object().moveToBack(); break;
        case Around::DrawSightLast: sightShown.object().moveToFront(); break;
        case Around::ReplaceScenes:
            // As the game's scenes are replaced between two frames; the renderer hears of it as it draws the next.
            clock().advance(0.1);
            pagesAhead().noteScenesReplaced();
            replaced = replacedSinceTheLastFrame = clock().unscaledTime();
            break;
        case Around::Wait: clock().advance(*rc::gen::inRange(1, 8)); break;
        }
        drawFrame();
    }
}

} // namespace
} // namespace engine
