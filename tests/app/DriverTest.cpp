#include "engine/base/Json.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class PlayDriver : public support::GameTest {
protected:
    PlayDriver() { open("Widgets"); }

    std::string errorOf(std::string_view script) {
        try {
            play(script);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(PlayDriver, OperatesEveryKindOfWidget) {
    play(R"(tap Buy                       # a comment
            until Receipt 0
            tap Name
            type "Ada \"#1\""
            expect Name/Text "Ada \"#1\""
            tap Role
            tap Option[3]
            until-gone DropdownList
            expect Role Lookout
            drag Row[2] Shelf
            until-gone Shelf 0
            wheel 540 1500 5
            until Shelf 2)");
}

TEST_F(PlayDriver, RefusesWhatAPlayerCouldNotDo) {
    const std::vector<std::pair<std::string, std::string>> refusals{
        {"tap Receipt", "nothing visible"},
        {"tap Row[14]", "nothing visible"},
        {"tap Row", "visible objects are at"},
        {"type Ada", "no field has the keyboard"},
        {"expect Role Boss", R"(shows "Driver")"},
        {"until Receipt 0.5", "not visible after 0.5 s"},
        {"\n\nwait soon", ":3: \"soon\" is not a number"},
        {"set cash 5", "no command"},
        {"tap Role\ntap Buy", "would take the tap"},
        {"minimise\nback", "minimised"},
    };
    for (const auto& [script, reason] : refusals)
        EXPECT_THAT(errorOf(script), HasSubstr(reason));
}

TEST_F(PlayDriver, OnlyTheWallClockMovesWhileMinimised) {
    const engine::DateTime before = engine::DateTime::utcNow();
    const std::int64_t frame = engine::clock().frameCount();
    play("minimise\nwait 60\nclock +3600\nclock -30");
    EXPECT_EQ(engine::DateTime::utcNow(), before.addSeconds(3630));
    EXPECT_EQ(engine::clock().frameCount(), frame);
}

using ScreenCheck = support::GameTest;

// A bar's button under a speech bubble's tap-anywhere ground, with a tutorial's arrow that its own canvas draws over
// the bubble; on the bubble a button in full view and one half off the screen.
TEST_F(ScreenCheck, SparesControlsUnderAGroundAndFindsOnesHalfOffTheScreen) {
    loadXml(R"(
      <Object name="Screen">
        <Canvas/>
        <Object name="Quarter" anchor="bottom-right" size="150 150">
          <Image color="#263A55"/>
          <Button/>
          <Object name="Arrow" position="0 -600" size="380 450"><Canvas order="5"/><Image color="#E0AE4C"/></Object>
        </Object>
        <Object name="Bubble" anchor="fill">
          <Image color="#0E142080"/>
          <Button/>
          <Object name="Next" anchor="bottom-left" position="40 40" size="300 110"><Image/><Button/></Object>
          <Object name="Back" anchor="bottom-left" position="-200 40" size="300 110"><Image/><Button/></Object>
        </Object>
      </Object>)");
    frames();
    try {
        play("check");
        ADD_FAILURE() << "check found nothing";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr("Bubble/Back: lies half off the screen"));
        EXPECT_THAT(error.what(), testing::Not(HasSubstr("Quarter")));
        EXPECT_THAT(error.what(), testing::Not(HasSubstr("Next")));
    }
}

} // namespace
