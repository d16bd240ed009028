#include "server/ServerFixture.h"

#include "server/Seed.h"
#include "wire/Database.h"
#include "wire/Protocol.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>

namespace server {
namespace {

using Forms = ServerFixture;

TEST_F(Forms, AnAccountOutlivesARestartAndAnUnknownIdIsToldSo) {
    const Account al = createAccount();
    const Account bugsy = createAccount();
    EXPECT_NE(al.id, bugsy.id);
    EXPECT_NE(al.secret, bugsy.secret);

    restart();

    EXPECT_EQ(get(al, "statistic_app_start", {"loading"}).body, R"({"status":"updated"})");
    EXPECT_EQ(get({"999", "old"}, "statistic_app_start", {"loading"}).body, R"({"status":"unknown"})");
}

TEST_F(Forms, APlatformIdLeadsToTheFirstAccountLinkedToIt) {
    const Account first = createAccount();
    const Account second = createAccount();
    const Values link = {"g:1/2?#%20 +'; DROP TABLE users; --", "Desktop"};
    EXPECT_EQ(get(first, "check_platform_saved", link).body, "{}");

    EXPECT_EQ(get(first, "add_user_platform_game_id", link).json()["status"], "added");
    EXPECT_EQ(get(second, "add_user_platform_game_id", link).json()["status"], "already_saved");

    for (const Account& caller : {first, second}) {
        const engine::Json found = get(caller, "check_platform_saved", link).json();
        EXPECT_EQ(found["id"].text(), first.id);
        EXPECT_EQ(found["secret"].text(), first.secret);
    }
    EXPECT_EQ(get(second, "check_platform_saved", {"g:1", "Desktop"}).body, "{}");
}

TEST_F(Forms, TheLastUploadComesBackByteForByteToItsOwnerAlone) {
    const Account owner = createAccount();
    const std::string files = R"([{"Game":{"ticks":639032112000000001,"z":1.50,"a":"Cigar Cigarros"}}])";
    EXPECT_EQ(post(owner, "saveJSON", R"([{"Game":{}}])").body, "{}");
    EXPECT_EQ(post(owner, "saveJSON", files, {"1.0", "1.0.0", "PC", "Linux", "0"}).body, "{}");

    restart();

    EXPECT_EQ(get(owner, "loadJSON").body, files);
    EXPECT_EQ(get(createAccount(), "loadJSON").body, "[]");
}

TEST_F(Forms, ReportsAreRecordedWithTheirSenderAndTheGamesTime) {
    const Account player = createAccount();
    const Headers account = {{"userId", player.id}, {"secret", wire::makeApiSecret(player.secret)}};
    EXPECT_EQ(postPath("/prod/eventracking/Login", R"({"Data":{}})", account).status, 200);
    EXPECT_EQ(postPath("/prod/eventracking/Tutorial", R"({"Data":{}})").status, 200);
    EXPECT_EQ(get(player, "saveOutOfMemory", {"1.0.0", "PC", "GNU/Linux 6", "12.5"}).body, "{}");

    const auto events = wire::Database(databaseFile()).query("SELECT stream, user_id, received_at, body FROM events");
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0][0].text(), "Login");
    EXPECT_EQ(std::to_string(events[0][1].integer()), player.id);
    EXPECT_EQ(events[0][2].integer(), 1'767'614'400);
    EXPECT_TRUE(events[1][1].isNull());
    EXPECT_EQ(engine::Json::parse(events[2][3].text())["os"], "GNU/Linux 6");
}

// A player keeps his bonus code, and no code reads as an amount: it starts with a letter and has no look-alikes.
TEST_F(Forms, ABonusCodeIsThePlayersOwnAndReadsAsNoNumber) {
    const Account player = createAccount();
    const std::string code = get(player, "bonusCode").json()["code"].text();
    EXPECT_EQ(get(player, "bonusCode").json()["code"].text(), code);

    for (int others = 0; others < 40; ++others) {
        const std::string other = get(createAccount(), "bonusCode").json()["code"].text();
        ASSERT_EQ(other.size(), 8U);
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(other.front()))) << other;
        EXPECT_EQ(other.find_first_of("01IO"), std::string::npos) << other;
        EXPECT_NE(other, code);
    }
}

// The game asks again when the answer to a removal got lost, and must hear that it is done.
TEST_F(Forms, AMailIsTakenOnceByItsOwnerWhoHearsItIsDoneAsOftenAsHeAsks) {
    const Account owner = createAccount();
    const Account other = createAccount();
    const std::filesystem::path seed = folder / "seed.json";
    std::ofstream(seed) << fmt::format(R"({{"mails":[{{"mail_id":1,"title":"For all"}},)"
                                       R"({{"mail_id":2,"title":"For one","user_id":{}}}]}})",
                                       other.id);
    seedFile.set(seed.string());
    const auto ask = [this](const std::string& route, const Account& account, int mailId) {
        const engine::Json data = engine::Json::object(
            {{"game_code", "cvd"}, {"user_id", account.id}, {"mail_id", mailId}, {"platform", "android"}});
        return postPath(route, engine::Json::object({{"data", data.dump()}}).dump()).json();
    };
    const auto remove = [&](const Account& account, int mailId) {
        return ask("/removeMailForCorvadoPublish/S_1_0_0/", account, mailId)["error_code"].toInt();
    };
    const auto listed = [&](const Account& account) {
        return ask("/getMailForCorvadoPublish/S_1_0_0/", account, 0)["data"].size();
    };

    EXPECT_EQ(remove(owner, 1), 0);
    EXPECT_EQ(remove(owner, 1), 0) << "asked again";
    EXPECT_EQ(listed(owner), 0U);
    EXPECT_EQ(remove(owner, 2), 1) << "another's mail";
    EXPECT_EQ(remove(owner, 3), 1) << "no mail at all";
    EXPECT_EQ(remove({"999", ""}, 1), 1) << "no such player";
    EXPECT_EQ(listed(other), 2U);
}

TEST_F(Forms, TheSmallFormsAnswerWhatTheGameReads) {
    const Account player = createAccount();
    EXPECT_EQ(get(player, "get_rating_panel").body, R"({"active":true})");
    EXPECT_EQ(get(player, "notifications_off").body, R"({"notifcations":"on"})");
    EXPECT_EQ(get(player, "userExists").body, "Allow");
    EXPECT_EQ(get(player, "check_facebook_saved", {"42"}).body, "{}");
    EXPECT_EQ(get(player, "statistic_ads", {"3"}).body, "{}");
    EXPECT_TRUE(getPath("/check?access_key=" + wire::locationAccessKey.get()).json()["latitude"].isNumber());
    EXPECT_EQ(getPath("/").status, 200);
}

} // namespace
} // namespace server
