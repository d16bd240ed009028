/*
 * Checks the pages that greet the player in a new city and the two pagers of the welcome texts.
 * The city tests enter a business, tap through its pages with pageThrough and compare the number
 * of pages with the stored tutorial step. The step is what carries a greeting over a restart, so
 * the tests also begin in the middle of one. The welcome tests follow three texts forward to the
 * button that ends them.
 */
#include "../progression/ProgressionTest.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/progression/map/CityMapController.h"

namespace game {
namespace {

class CityIntro : public ProgressionTest {
protected:
    static int step(std::string_view business) { return TutorialSettings::GetInt(business); }

    /// Taps through the pages that show, and tells how many there were.
    int pageThrough(std::string_view business) {
        // The names are tried once, in the order in which the pages follow each other, and those
        // not on screen are skipped: A2 shows 7 of the 8. A page that appears after its turn is
        // missed, and the panel it leaves open fails the check below.
        int pages = 0;
        for (const std::string_view page :
             {"Outro1", "Outro2", "Intro1", "Intro2", "Intro3", "Intro4", "Intro5", "Intro6"}) {
            if (!isVisible(std::string(page) + "/Button")) continue;
            play("wait 0.5\ntap " + std::string(page) + "/Button\nwait 0.3");
            ++pages;
        }
        EXPECT_FALSE(isVisible(std::string("TutorialPanel"))) << business;
        return pages;
    }
};

TEST_F(CityIntro, EachNewCityGreetsTheFamilyPageByPage) {
    struct Greeting {
        std::string business;
        int pages;
        std::string firstTitle;
    };
    const std::vector<Greeting> greetings{
        {"A2", 7, "The old city is yours"},
        {"A3", 8, "Chicago bows"},
        {"A4", 7, "Hollywood is yours"},
        {"A5", 7, "The old city is yours"},
    };
    for (const Greeting& greeting : greetings) {
        SCOPED_TRACE(greeting.business);
        ownBusinesses({greeting.business});
        goTo("Scene_" + greeting.business);
        // Read before the paging, which taps this page away.
        EXPECT_EQ(textAt("Outro1/Content/Plate/Title"), greeting.firstTitle);
        EXPECT_EQ(pageThrough(greeting.business), greeting.pages);
        // The step ends one past the last page: 7 pages leave 8, and 8 pages leave 9.
        EXPECT_EQ(step(greeting.business), greeting.pages + 1);

        goTo("Scene_" + greeting.business);
        EXPECT_FALSE(isVisible("TutorialPanel")) << "greeted once";
    }
}

TEST_F(CityIntro, AGreetingCutShortGoesOnWithItsNextPageAfterARestart) {
    ownBusinesses({"A3"});
    // The saved step is the page to show next. Step 2 of the 8 pages leaves 9 - 2 = 7 to tap, and
    // step 8 leaves one.
    for (int saved = 2; saved <= 8; ++saved) {
        SCOPED_TRACE(saved);
        TutorialSettings::SetInt("A3", saved);
        // The step has to be on disk, because the restart reads it back from there.
        TutorialSettings::Save();
        restart();
        goTo("Scene_A3");
        EXPECT_EQ(pageThrough("A3"), 9 - saved);
        EXPECT_EQ(step("A3"), 9);
    }
}

// A weak device shows the intro's lines on the map's own panel, which leads into New York.
TEST_F(CityIntro, AWeakDevicePagesThroughTheWelcomeAndEntersNewYork) {
    platform::preferences().setInt("FirstStart", 1);
    TutorialSettings::SetInt("MapTutorial", 0);
    // Set before the map opens, since the choice between the intro and the plain panel is made on
    // the way in.
    SystemSettings::lowEndDevice = true;
    goTo("MapScene");
    EXPECT_FALSE(engine::findObject("Intro(Clone)"));
    EXPECT_TRUE(isVisible("WelcomeText1"));
    EXPECT_FALSE(isVisible("StartIntroPanel/GoButton"));
    // Two taps lead from the first text to the third, where GoButton takes the place of
    // NextButton.
    play(R"(tap NextButton
            wait 0.3
            tap NextButton
            wait 0.3)");
    EXPECT_TRUE(isVisible("WelcomeText3"));
    EXPECT_FALSE(isVisible("NextButton"));
    play("tap StartIntroPanel/GoButton\nwait 1.5");
    EXPECT_FALSE(isVisible("StartIntroPanel"));
    EXPECT_TRUE(CityMapController::IsCityMapActive);
}

// The other pager of the same three texts, which no screen uses.
TEST_F(CityIntro, TheWelcomePagerGoesOnlyForwardAndEndsOnItsButton) {
    // The attributes name sibling objects. The markup itself sets the first state: "One" and the
    // switch are active, the other texts and "Go" are not.
    loadXml(R"(<Canvas name="PagerCanvas">
                 <Object name="Pager" anchor="fill">
                   <Outro WelcomeText1="One" WelcomeText2="Two" WelcomeText3="Three" TutorialButton="Go"
                          SwitchButton="Switch"/>
                   <Text name="One" text="1"/>
                   <Text name="Two" text="2" active="false"/>
                   <Text name="Three" text="3" active="false"/>
                   <Button name="Switch" size="200 100" position="0 -300" onClick="Outro.SwitchText"/>
                   <Button name="Go" size="200 100" position="0 -500" active="false"/>
                 </Object>
               </Canvas>)");
    play("wait 0.2");
    EXPECT_TRUE(isVisible("Pager/One"));
    EXPECT_FALSE(isVisible("Pager/Go"));
    play("tap Pager/Switch\nwait 0.3");
    EXPECT_TRUE(isVisible("Pager/Two"));
    EXPECT_FALSE(isVisible("Pager/One"));
    play("tap Pager/Switch\nwait 0.3");
    EXPECT_TRUE(isVisible("Pager/Three"));
    EXPECT_TRUE(isVisible("Pager/Go"));
    // With the switch gone there is no tap that could go past the third text or back.
    EXPECT_FALSE(isVisible("Pager/Switch"));
}

} // namespace
} // namespace game
