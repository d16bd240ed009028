#include "ProgressionTest.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/render/Texture.h"
#include "game/foundation/text/Locale.h"
#include "game/progression/map/MapCamera.h"
#include "game/progression/map/MapCameraOptions.h"
#include "game/progression/map/MapCityPrefab.h"
#include "game/social/league/EventInfoController.h"
#include "game/story/panel/ChapterFight.h"
#include "support/Pages.h"
#include "support/Properties.h"

namespace game {
namespace {

/// A window's renderer as the map meets it: it takes the pages asked for each frame, and reads those that it does not
/// hold one after the other, each for as long as `secondsOfEach` says.
class QueueingReader : public engine::Component {
public:
    static inline auto& secondsOfEach = engine::state(std::map<std::string, double>{});
    /// Each page taken to be read, with when.
    static inline auto& taken = engine::state(std::vector<std::pair<std::string, double>>{});
    static inline double& busyUntil = engine::state(0.0);

    void update() override {
        const double now = engine::clock().unscaledTime();
        for (std::string& page : engine::pagesAhead().take()) {
            if (std::ranges::find(taken, page, &std::pair<std::string, double>::first) != taken.end()) continue;
            busyUntil = std::max(busyUntil, now) + secondsOfEach[page];
            taken.emplace_back(std::move(page), now);
        }
        engine::pagesAhead().noteReading(now < busyUntil);
    }
};
ENGINE_COMPONENT(QueueingReader);

/// What a window's renderer hears of the country's pages, frame by frame: when the scenes shown cover them, and when
/// they are asked for.
class CountryListener : public engine::Component {
public:
    static inline auto& country = engine::state(std::vector<std::string>{});
    static inline bool& covered = engine::state(false);
    static inline bool& asked = engine::state(false);

    void update() override {
        const auto holdsTheCountry = [](const std::vector<std::string>& pages) {
            return std::ranges::all_of(country,
                                       [&](const std::string& page) { return std::ranges::count(pages, page); });
        };
        const auto covering = engine::pagesAhead().takeCovered();
        if (covering && holdsTheCountry(covering->pages)) covered = true;
        if (holdsTheCountry(engine::pagesAhead().take())) asked = true;
        engine::pagesAhead().noteReading(false);
    }
};
ENGINE_COMPONENT(CountryListener);

class Map : public ProgressionTest {
protected:
    /// Drawn back from the city of the active business, or from `origin`.
    void openCountry(Location origin = Location::UnknownLocation) {
        MapCameraOptions::SetCameraOptions(
            {.zoomToWorldMap = true, .zoomWithoutCityMap = true, .optionalTargetLocation = origin});
        goTo("MapScene");
    }

    void enter(const std::string& city) { play("tap " + city + "/Anchor/GUI/Button\nwait 1.3"); }
    static Viewpoint view() { return MapCamera::current().viewpoint(); }

    /// What the next switch to the map asks to be read ahead.
    std::vector<std::string> pagesAskedForTheMap(MapCameraOptions options) {
        engine::pagesAhead().take();
        MapCameraOptions::SetCameraOptions(std::move(options));
        SceneChangeManager::LoadScene("MapScene");
        // They are asked for with the map's request, once the loading screen covers the scene left, and handed over
        // to the frames that draw them once the map has taken its place.
        play("until-scene MapScene");
        return engine::pagesAhead().takeDrawn([](const std::string&) { return true; });
    }
};

TEST_F(Map, LeadsFromTheCountryThroughACityIntoABusinessAndBack) {
    ownBusinesses({"B1"});
    openCountry();
    EXPECT_EQ(textAt("Chicago/Anchor/GUI/LockPanel"), "Chapter 15");
    const Viewpoint overCountry = view();

    enter("NewYork");
    tap({"CityTypeButton"});
    EXPECT_TRUE(isVisible("Locations/B1"));
    play("tap GUICanvas/ExitButton\nwait 1.3");
    EXPECT_EQ(view().place, overCountry.place);
    EXPECT_FALSE(isVisible("BattleMap"));

    enter("NewYork");
    tap({"CityView/B1"});
    arriveIn("Scene_B1");
    tap({"MapButton", "CityMapButton"});
    arriveIn("MapScene");
    EXPECT_EQ(textAt("CityView/B1/Name"), businessName("B1"));
    play("tap GUICanvas/ExitButton\nwait 1.3\ntap CloseMapButton");
    arriveIn("Scene_B1");
}

TEST_F(Map, TheStreetsThatItOpensOnAreReadAheadAndNoOthers) {
    const auto isAsked = [](const std::vector<std::string>& asked, const std::string& page) {
        return std::ranges::count(asked, page) > 0;
    };
    ownBusinesses({"B1"});
    const std::vector<std::string> intoHollywood = pagesAskedForTheMap({.optionalTargetLocation = Location::Location3});
    arriveIn("MapScene");
    std::map<Location, std::string> streets;
    for (const Location city : cities) {
        const auto& picture = MapCamera::city(city).get<engine::Image>("MapCanvas/Map");
        streets[city] = picture.sprite().texture()->key();
        EXPECT_EQ(picture.object().isActive(), city == Location::Location3) << cityKey(city);
        EXPECT_EQ(isAsked(intoHollywood, streets[city]), city == Location::Location3) << cityKey(city);
    }

    goTo("Scene_B1");
    const std::vector<std::string> intoTheCountry =
        pagesAskedForTheMap({.zoomToWorldMap = true, .zoomWithoutCityMap = true});
    arriveIn("MapScene");
    goTo("Scene_B1");
    const std::vector<std::string> intoTheBusinessCity = pagesAskedForTheMap({});
    for (const Location city : cities) {
        EXPECT_FALSE(isAsked(intoTheCountry, streets[city])) << cityKey(city);
        EXPECT_EQ(isAsked(intoTheBusinessCity, streets[city]), city == Location::Location1) << cityKey(city);
    }
}

// The streets stand while the country's land and the rest of it are read, for 0.8 s at most, and the glide out begins
// once they are in hand: its first frames show the country, and read nothing as they draw it.
TEST_F(Map, TheGlideOutToTheCountryBeginsOnceItsPagesAreRead) {
    const std::string land = support::pageOf("places/world/land");
    const std::string rest = support::pageOf("places/world/NewYork");
    ASSERT_NE(land, rest);
    ownBusinesses({"B1"});
    goTo("Scene_B1");
    tap({"MapButton", "CityMapButton"});
    arriveIn("MapScene");
    engine::Object& renderer = engine::createObject("Renderer");
    renderer.keepAcrossScenes();
    renderer.add<QueueingReader>();
    wait(1);
    std::optional<Viewpoint> overCountry;

    support::checkCases(25, [&] {
        const double landSeconds = *rc::gen::inRange(0, 21) / 20.0;
        const double restSeconds = *rc::gen::inRange(0, 21) / 20.0;
        // Each case starts from the streets, whatever the last one left.
        if (!isVisible("GUICanvas/ExitButton")) enter("NewYork");
        QueueingReader::secondsOfEach = {{land, landSeconds}, {rest, restSeconds}};
        QueueingReader::taken.clear();
        const Viewpoint streets = view();

        play("tap GUICanvas/ExitButton");
        double glideBegan = 0;
        for (int frame = 0; frame < 120 && glideBegan == 0; ++frame) {
            if (view().place != streets.place || view().distance != streets.distance)
                glideBegan = engine::clock().unscaledTime();
            wait(1.0 / 60);
        }
        wait(1.2);

        const auto& taken = QueueingReader::taken;
        RC_ASSERT(taken.size() == 2u);
        RC_ASSERT(taken[0].first == land);
        RC_ASSERT(taken[1].first == rest);
        // Both are asked for as the player asks for the country, and this reader reads the rest after the land.
        const double streetsStand = std::min(landSeconds + restSeconds, 0.8);
        const double frames = 3.0 / 60;
        RC_ASSERT(taken[1].second == taken[0].second);
        RC_ASSERT(std::abs(glideBegan - taken[0].second - streetsStand) <= 2 * frames);
        if (!overCountry) overCountry = view();
        RC_ASSERT(view().place == overCountry->place);
        RC_ASSERT(view().distance == overCountry->distance);
    });
}

// Over any run of glides into New York's streets and out, and waits between them: each glide in ends by letting the
// country's pages go, as the streets hide them again; the streets stand while they do; and each glide out asks for
// both again before its first frame shows the country.
TEST_F(Map, TheCountryIsLetGoAsAGlideIntoTheStreetsEndsAndAskedForAgainBeforeAGlideOut) {
    std::vector<std::string> country;
    for (const char* picture : {"places/world/land", "places/world"}) {
        for (const std::string_view page : engine::sprites().pagesOf(picture)) {
            if (std::ranges::count(country, page) == 0) country.emplace_back(page);
        }
    }
    CountryListener::country = country;
    ownBusinesses({"B1"});
    openCountry();
    engine::Object& renderer = engine::createObject("Renderer");
    renderer.keepAcrossScenes();
    renderer.add<CountryListener>();
    wait(1);

    support::checkCases(20, [&] {
        const auto waits = *rc::gen::container<std::vector<int>>(rc::gen::inRange(0, 30));
        for (const int tenths : waits) {
            const bool onTheStreets = isVisible("GUICanvas/ExitButton");
            CountryListener::covered = false;
            CountryListener::asked = false;
            if (onTheStreets) {
                const Viewpoint streets = view();
                play("tap GUICanvas/ExitButton");
                for (int frame = 0; frame < 120 && view().place == streets.place; ++frame) {
                    RC_ASSERT(!CountryListener::covered);
                    wait(1.0 / 60);
                }
                RC_ASSERT(CountryListener::asked);
                wait(1.3);
            } else {
                enter("NewYork");
                RC_ASSERT(CountryListener::covered);
                CountryListener::asked = false;
            }
            wait(tenths / 10.0);
            RC_ASSERT(isVisible("GUICanvas/ExitButton") != onTheStreets);
            if (!onTheStreets) RC_ASSERT(!CountryListener::asked);
        }
    });
}

TEST_F(Map, DragsAndTheWheelMoveTheCameraWithinThePictureButNotDuringAGlide) {
    openCountry();
    const Viewpoint before = view();
    play("drag 300 600 800 600\nwait 2");
    EXPECT_LT(view().place.x, before.place.x - 500);
    play("wheel 540 600 50");
    EXPECT_EQ(view().distance, 100);

    MapCamera::current().GoTo(Location::Location2);
    play("drag 300 600 800 600\nwait 1.3\nwheel 540 600 50\ndrag 100 600 1000 600\ndrag 100 600 1000 600\nwait 2");
    const engine::Rect picture = MapCamera::city(Location::Location2).child("MapCanvas/Map").worldRect();
    EXPECT_NEAR(view().place.x - 540 / view().zoom(), picture.min.x, 0.01);
}

TEST_F(Map, TheCountryShowsEveryCityClearOfTheButtonsOnTheShortestAndTheTallestScreen) {
    // With every city open, so that each shows its cash and its income below its name.
    ownBusinesses({"A1", "A2", "A3", "A4", "A5"});
    for (const std::string size : {"1080x1440", "1080x2340"}) {
        windowSize = size;
        restart();
        for (const Location origin : {Location::Location1, Location::Location5}) {
            openCountry(origin);
            play("wait 1");
            const engine::Rect button = engine::screenRectOf(engine::getObject("GUICanvas/CloseMapButton"));
            // The cities of the west lie beyond the left edge, to be dragged in.
            for (const std::string city : {"NewYork", "Chicago", "Miami"}) {
                for (const std::string part : {"Button", "Progress", "IdleCashPanel", "CashPanel"}) {
                    const engine::Rect marker = engine::screenRectOf(engine::getObject(city + "/Anchor/GUI/" + part));
                    const std::string where =
                        city + "'s " + part + " at " + size + " from city " + std::to_string(static_cast<int>(origin));
                    EXPECT_TRUE(engine::screen().rect().contains(marker.center())) << where;
                    EXPECT_FALSE(marker.overlaps(button)) << where;
                }
            }
        }
    }
}

TEST_F(Map, NoPlateOnTheCountryCoversAnotherPlace) {
    ownBusinesses({"A1", "A2", "A3", "A4", "A5"});
    // On a weekend, so that the event's place shows too.
    const engine::DateTime saturday(2027, 1, 2, 6, 0, 0, engine::DateTime::Kind::Utc);
    for (const std::string size : {"1080x1440", "1080x2340"}) {
        windowSize = size;
        restart();
        engine::clock().simulate(saturday);
        EventInfoController::renewWindow();
        openCountry();
        play("wait 1");
        // What each place shows on the map, by the place: a city's name and the plates under it, a feature's picture
        // and its sign. Marks of one place may touch.
        std::vector<std::pair<std::string, engine::Rect>> marks;
        const auto mark = [&marks](const std::string& place, const std::string& part) {
            marks.emplace_back(place, engine::screenRectOf(engine::getObject(place + "/Anchor/" + part)));
        };
        for (const std::string city : {"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami"}) {
            for (const std::string part : {"Name", "GUI/Progress", "GUI/IdleCashPanel", "GUI/CashPanel"})
                mark(city, part);
        }
        for (const std::string feature : {"Skilltree", "Roulette", "Event", "Racketeering", "Supermanager"}) {
            mark(feature, "Icon");
            mark(feature, "Sign");
        }

        for (auto one = marks.begin(); one != marks.end(); ++one) {
            for (auto other = std::next(one); other != marks.end(); ++other) {
                if (one->first != other->first)
                    EXPECT_FALSE(one->second.overlaps(other->second))
                        << one->first << " and " << other->first << " at " << size;
            }
        }
    }
}

TEST_F(Map, LockedPlacesSayWhatOpensThem) {
    openCountry();
    tap({"Skilltree/Anchor/Button"});
    EXPECT_EQ(textAt("NotEnoughCash"), "Unlock chapter 6 first");

    enter("NewYork");
    tap({"CityView/D1"});
    EXPECT_EQ(textAt("money_needed_label"), localize("1812", "Chapter 8"));
    tap({"unlockPanel/UnlockButton", "CityView/B1"});
    EXPECT_TRUE(isVisible("FinishQuestText"));
    tap({"UnlockLocationPanel/FightButton", "BattleMapPanel/ExitButton"});
    EXPECT_TRUE(isVisible("CityView/F1"));
}

TEST_F(Map, ALockedPlaceSaysWhatOpensItInThePlayersLanguage) {
    Locale::switchLanguage(Language::German);
    openCountry();
    tap({"Skilltree/Anchor/Button"});
    EXPECT_EQ(textAt("NotEnoughCash"), "Schalte zuerst Kapitel 6 frei");
}

TEST_F(Map, TheCountryOffersTheEventOnlyWhileItRunsAndLeadsToItsFights) {
    // The event runs over the weekend.
    const engine::DateTime friday(2027, 1, 1, 0, 0, 0, engine::DateTime::Kind::Utc);
    engine::clock().simulate(friday.addHours(30));
    EventInfoController::renewWindow();
    openCountry();
    tap({"Event/Anchor/Button"});
    arriveIn("FightSystemScene");

    engine::clock().simulate(friday.addDays(5));
    openCountry();
    EXPECT_FALSE(isVisible("Event/Anchor/Button"));
}

TEST_F(Map, ANewPlayerGetsIntoTheFirstBusinessOnlyByItsFight) {
    platform::preferences().setInt("FirstStart", 1);
    TutorialSettings::SetInt("MapTutorial", 0);
    openCountry();
    // Played through by the first hour's script.
    engine::getObject("Intro(Clone)").destroy();
    wait(0.1);
    EXPECT_FALSE(isVisible("CloseMapButton"));
    enter("Chicago");
    play("tap GUICanvas/ExitButton\nwait 1.3");
    enter("NewYork");
    EXPECT_FALSE(isVisible("GUICanvas/ExitButton"));
    tap({"CityView/A1", "UnlockFirstLocationDialog/UnlockButton"});
    arriveIn("FightSystemScene");
}

TEST_F(Map, TheStoryOpensItsFightsPanelAndTheFightIsForTheChaptersBusiness) {
    reachChapter(4, true);
    OnStartFightButtonClicked();
    arriveIn("MapScene");
    EXPECT_EQ(textAt("ChapterText"), "Chapter 5");
    tap({"UnlockLocationPanel/FightButton"});
    arriveIn("FightSystemScene");
    EXPECT_EQ(FightManager::sceneId, "B1");
}

TEST_F(Map, NoFightIsOfferedPastTheLastChapterOrPrestige) {
    reachChapter(71);
    goTo("MapScene");
    GameManager::getSceneInfo("A1")->PrestigeCounter = 6;
    tap({"CityTypeButton", "CityView/B1", "UnlockLocationPanel/FightButton", "BattleMapPanel/ExitButton"});
    tap({"ScenesOverviewButton"});
    EXPECT_EQ(textAt("A1/TotalPanel/ValueText"), "x145");
    tap({"A1/PrestigeButton", "PrestigePanel/FightButton"});
    EXPECT_EQ(textAt("Faktor2"), localize("1761"));
    EXPECT_FALSE(SceneChangeManager::isSwitching());
}

} // namespace
} // namespace game
