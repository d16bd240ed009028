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

} // namespace
