/*
 * Opens social panels against servers that fail or send odd data, and checks that they still close
 * and show foreign text harmlessly. Each test first makes a player while the regular server
 * answers, then installs a responder that replaces those answers. The order matters, since the
 * account and the profile could not be made through a broken server.
 */
#include "engine/base/Json.h"
#include "game/foundation/online/account/UserController.h"
#include "game/social/profile/PlayerProfileController.h"
#include "platform/net/Http.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <array>

namespace game {
namespace {

using engine::Json;

/// The social panels that talk to the server, each with its close button.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> panels{{
    {"PlayerProfile", "PlayerProfile/Header/Exit"},
    {"MailBoxScene", "MailBoxPanel/ExitButton"},
    {"NewsfeedScene", "NewsfeedPanel/ExitButton"},
    {"BonusScene", "BonusPanel/ExitButton"},
    {"SeasonScene", "SeasonPassPanel/TopNav/Exit"},
}};

// The destructor takes the responder away again, because it is held by the shared http object and
// not by the fixture.
class PanelsAndBadServers : public support::GameTest {
protected:
    /// A player with an account and a profile on the real server, which then goes wrong.
    void becomePlayer() {
        loadXml(R"(<Object name="Scripts"/>)");
        UserController::RequestCreateUser();
        frames(10);
        // The nickname is set before the upload, so that the uploaded profile carries it.
        PlayerProfileController::changeNickName("Ann", true);
        PlayerProfileController::handlePlayerProfileUpload();
        frames(10);
    }

    // The scene is added to what is loaded and gets two seconds to take in the bad answer before
    // the tap. Checking that the scene is no longer loaded is stricter than checking that the
    // panel is hidden.
    void openAndClose(std::string_view scene, std::string_view closeButton) {
        open(scene, engine::LoadMode::Added);
        play("wait 2");
        play(fmt::format("tap {}\nwait 1", closeButton));
        EXPECT_FALSE(engine::scenes().isLoaded(scene)) << scene;
    }

    ~PanelsAndBadServers() override { platform::http().setResponder({}); }
};

// The four answers fail at different depths: no status at all, an error status with readable JSON,
// a good status with a body that is not JSON, and JSON that breaks off inside an array. A check of
// the status alone would let the last two through.
TEST_F(PanelsAndBadServers, EachPanelOpensAndClosesWhenTheServerIsAwayOrTalksNonsense) {
    becomePlayer();
    const std::array<std::pair<const char*, platform::HttpResponse>, 4> answers{{
        {"away", {.status = 0}},
        {"an error", {.status = 500, .body = R"({"status":"failed"})"}},
        {"markup", {.status = 200, .body = "<html><body>Bad gateway</body></html>"}},
        {"half an answer", {.status = 200, .body = R"({"status":"success","rewards":[[1,"x","Nothing")"}},
    }};
    for (const auto& [what, answer] : answers) {
        SCOPED_TRACE(what);
        platform::http().setResponder([&answer](const platform::HttpRequest&) { return answer; });
        // Four answers and five panels make twenty openings, all by the same player, so a panel
        // also has to bear what the earlier ones left behind.
        for (const auto& [scene, closeButton] : panels)
            openAndClose(scene, closeButton);
    }
}

TEST_F(PanelsAndBadServers, AnotherPlayersHostileNameStaysOneShortLineOfPlainText) {
    becomePlayer();
    // The readable beginning is 29 characters long, followed by a line break and 10,000 letters.
    // The limit of 40 below leaves room for that beginning but not for the tail.
    const std::string hostile = "\"Tony\" <b>Big</b> [color=red]\n" + std::string(10'000, 'x');
    Json boards = Json::object();
    // The same row goes on every board, so the result does not depend on which one the panel shows
    // first.
    for (const char* board : {"NewYork", "Chicago", "Hollywood", "LasVegas", "MiniGame", "Miami"})
        boards.set(board, Json::array({Json::array({hostile, 3, "A1", 12.5, 1, 0})}));
    const Json reply = Json::object(
        {{"TopScores", boards}, {"FriendScores", Json::array()}, {"OwnRankings", Json::array({2, 2, 2, 2, 2, 2})}});
    // The responder owns its copy of the reply text. Requests other than those for the scores get
    // a 500, so the name can only come from the boards.
    platform::http().setResponder([body = reply.dump()](const platform::HttpRequest& request) {
        if (request.url.find("get_score") == std::string::npos) return platform::HttpResponse{.status = 500};
        return platform::HttpResponse{.status = 200, .body = body};
    });

    open("PlayerProfile", engine::LoadMode::Added);
    play("wait 2");
    const std::string shown = textAt("WorldScrollView/Viewport/Content/Row1/Panel/FriendNameText");
    EXPECT_TRUE(shown.starts_with("\"Tony\" <b>Big</b> [color=red]")) << "shown as it was written";
    EXPECT_LE(shown.size(), 40U);
    EXPECT_EQ(shown.find('\n'), std::string::npos);
    play("tap PlayerProfile/Header/Exit\nwait 1");
    EXPECT_FALSE(engine::scenes().isLoaded("PlayerProfile"));
}

} // namespace
} // namespace game
