/*
 * Sends the game's requests to a running server and checks the replies and what the database holds
 * afterwards. Most tests make accounts and call get or post with an account, a form's key and its
 * values; postPath and getPath take a ready path instead, for routes that are not signed and for
 * requests with a wrong proof. What a test stores stays in the fixture's database, so restart()
 * shows whether it was really saved, and snapshot() whether a refused request changed anything.
 */
#include "server/ServerFixture.h"

#include "server/Seed.h"
#include "wire/Database.h"
#include "wire/Protocol.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>
#include <optional>

namespace server {
namespace {

using Forms = ServerFixture;

TEST_F(Forms, AnAccountOutlivesARestartAndAnUnknownIdIsToldSo) {
    const Account al = createAccount();
    const Account bugsy = createAccount();
    EXPECT_NE(al.id, bugsy.id);
    EXPECT_NE(al.secret, bugsy.secret);

    // After a restart the answer has to come from the database and not from the memory of the
    // server that made the account.
    restart();

    EXPECT_EQ(get(al, "statistic_app_start", {"loading"}).body, R"({"status":"updated"})");
    EXPECT_EQ(get({"999", "old"}, "statistic_app_start", {"loading"}).body, R"({"status":"unknown"})");
}

TEST_F(Forms, APlatformIdLeadsToTheFirstAccountLinkedToIt) {
    const Account first = createAccount();
    const Account second = createAccount();
    // The id holds characters that mean something in a path, a query or SQL. Cut at its slash it
    // would be "g:1", which the last check of this test asks for and must not find.
    const Values link = {"g:1/2?#%20 +'; DROP TABLE users; --", "Desktop"};
    EXPECT_EQ(get(first, "check_platform_saved", link).body, "{}");

    EXPECT_EQ(get(first, "add_user_platform_game_id", link).json()["status"], "added");
    EXPECT_EQ(get(second, "add_user_platform_game_id", link).json()["status"], "already_saved");

    // Both callers get the first account, since the second one's attempt to link the same id
    // changed nothing.
    for (const Account& caller : {first, second}) {
        const engine::Json found = get(caller, "check_platform_saved", link).json();
        EXPECT_EQ(found["id"].text(), first.id);
        EXPECT_EQ(found["secret"].text(), first.secret);
    }
    EXPECT_EQ(get(second, "check_platform_saved", {"g:1", "Desktop"}).body, "{}");
}

TEST_F(Forms, TheLastUploadComesBackByteForByteToItsOwnerAlone) {
    const Account owner = createAccount();
    // Reading this as JSON and writing it again could change it: the number is odd and far beyond
    // 2^53, where a double holds only multiples of 128, "1.50" ends in a zero that a number does
    // not keep, and the keys are not in alphabetical order.
    const std::string files = R"([{"Game":{"ticks":639032112000000001,"z":1.50,"a":"Cigar Cigarros"}}])";
    EXPECT_EQ(post(owner, "saveJSON", R"([{"Game":{}}])").body, "{}");
    EXPECT_EQ(post(owner, "saveJSON", files, {"1.0", "1.0.0", "PC", "Linux", "0"}).body, "{}");

    restart();

    EXPECT_EQ(get(owner, "loadJSON").body, files);
    EXPECT_EQ(get(createAccount(), "loadJSON").body, "[]");
}

TEST_F(Forms, ReportsAreRecordedWithTheirSenderAndTheGamesTime) {
    const Account player = createAccount();
    // The event route takes the id and the secret from headers, as its path carries neither.
    const Headers account = {{"userId", player.id}, {"secret", wire::makeApiSecret(player.secret)}};
    EXPECT_EQ(postPath("/prod/eventracking/Login", R"({"Data":{}})", account).status, 200);
    EXPECT_EQ(postPath("/prod/eventracking/Tutorial", R"({"Data":{}})").status, 200);
    EXPECT_EQ(get(player, "saveOutOfMemory", {"1.0.0", "PC", "GNU/Linux 6", "12.5"}).body, "{}");

    const auto events = wire::Database(databaseFile()).query("SELECT stream, user_id, received_at, body FROM events");
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0][0].text(), "Login");
    EXPECT_EQ(std::to_string(events[0][1].integer()), player.id);
    EXPECT_EQ(events[0][2].integer(), 1'767'614'400);
    // An event sent without those headers is taken too, but is stored with no sender.
    EXPECT_TRUE(events[1][1].isNull());
    // The values of the form are stored as a JSON object, where the third of them is found under
    // "os" with its slash and blank intact.
    EXPECT_EQ(engine::Json::parse(events[2][3].text())["os"], "GNU/Linux 6");
}

// A player keeps his bonus code, and no code reads as an amount: it starts with a letter and has no look-alikes.
TEST_F(Forms, ABonusCodeIsThePlayersOwnAndReadsAsNoNumber) {
    const Account player = createAccount();
    const std::string code = get(player, "bonusCode").json()["code"].text();
    EXPECT_EQ(get(player, "bonusCode").json()["code"].text(), code);

    for (int others = 0; others < 40; ++others) {
        const std::string other = get(createAccount(), "bonusCode").json()["code"].text();
        // An assertion, so that the test stops here on a code of the wrong length: front() on an
        // empty string is undefined.
        ASSERT_EQ(other.size(), 8U);
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(other.front()))) << other;
        EXPECT_EQ(other.find_first_of("01IO"), std::string::npos) << other;
        EXPECT_NE(other, code);
    }
}

/// The body of a mail request from the player with that id, with the proof given, if any.
std::string mailBody(const std::string& userId, int mailId, const std::optional<std::string>& apiSecret,
                     const std::string& claimId = "") {
    // The request holds JSON within JSON: this object is written out as text, and that text is the
    // value of "data" in the outer object.
    engine::Json data =
        engine::Json::object({{"game_code", "cvd"}, {"user_id", userId}, {"mail_id", mailId}, {"platform", "android"}});
    // Without a proof the field is left out altogether, which is another request than one with an
    // empty secret.
    if (apiSecret) data.set("api_secret", *apiSecret);
    if (!claimId.empty()) data.set("claim_id", claimId);
    return engine::Json::object({{"data", data.dump()}}).dump();
}

constexpr const char* listMailsRoute = "/getMailForCorvadoPublish/S_1_0_0/";
constexpr const char* removeMailRoute = "/removeMailForCorvadoPublish/S_1_0_0/";

// The game asks again when the answer to a removal got lost, and must hear that it is done.
TEST_F(Forms, AMailIsTakenOnceByItsOwnerWhoHearsItIsDoneAsOftenAsHeAsks) {
    // Both accounts have to exist before the seed is written, because its second mail is addressed
    // to the other one's id.
    const Account owner = createAccount();
    const Account other = createAccount();
    const std::filesystem::path seed = folder / "seed.json";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before its path is handed on.
    std::ofstream(seed) << fmt::format(R"({{"mails":[{{"mail_id":1,"title":"For all"}},)"
                                       R"({{"mail_id":2,"title":"For one","user_id":{}}}]}})",
                                       other.id);
    seedFile.set(seed.string());
    const auto ask = [this](const std::string& route, const Account& account, int mailId) {
        // One claim on each mail: asking again is the same claim.
        return postPath(route, mailBody(account.id, mailId, wire::makeApiSecret(account.secret),
                                        fmt::format("claim-{}", mailId)))
            .json();
    };
    const auto remove = [&](const Account& account, int mailId) {
        return ask(removeMailRoute, account, mailId)["error_code"].toInt();
    };
    const auto listed = [&](const Account& account) { return ask(listMailsRoute, account, 0)["data"].size(); };

    EXPECT_EQ(remove(owner, 1), 0);
    EXPECT_EQ(remove(owner, 1), 0) << "asked again";
    // Nothing is left for the owner: he took mail 1, and mail 2 is addressed to the other player.
    EXPECT_EQ(listed(owner), 0U);
    EXPECT_EQ(remove(owner, 2), 1) << "another's mail";
    EXPECT_EQ(remove(owner, 3), 1) << "no mail at all";
    // The mail for all is taken for each player by himself: the owner's removal of mail 1 leaves
    // it in the other's list, beside mail 2.
    EXPECT_EQ(listed(other), 2U);
}

// Whoever names a player's id must prove it is his, also where the path is not signed, and changes nothing otherwise.
TEST_F(Forms, NoRequestReadsOrChangesAPlayersThingsWithoutHisSecret) {
    const Account victim = createAccount();
    const Account thief = createAccount();
    const std::filesystem::path seed = folder / "seed.json";
    std::ofstream(seed) << R"({"mails":[{"mail_id":1,"title":"Yours"}],"gifts":[{"id":1,"money":5}],)"
                           R"("bonuses":[{"id":1,"money":750}]})";
    seedFile.set(seed.string());
    post(victim, "saveJSON", R"([{"Game":{}}])");
    const engine::Json clan = post(victim, "create_vezaz_family",
                                   R"({"vezazName":"Owls","vezazDescription":"x","vezazLogoIndex":1,"vezazType":0})")
                                  .json();
    const std::string clanId = clan.at("vezazFamilyId").text();
    const std::string bossId = clan.at("vezazMemberId").text();
    // Taken after all of the victim's things are made, since from here on no request may change
    // the database until it is compared.
    const std::string before = snapshot();

    // One request to try in the victim's name. With a body it is posted, even an empty list such
    // as "[]"; without one it is a GET.
    struct Asked {
        std::string key;
        Values values;
        std::optional<std::string> body;
    };
    const std::string clanEdit = fmt::format(
        R"({{"vezazName":"Mine","vezazId":{},"vezazDescription":"x","vezazLogoIndex":1,"vezazType":0}})", clanId);
    const std::vector<Asked> forms = {
        {"saveJSON", {}, "[]"},
        {"loadJSON", {}, {}},
        {"statistic_app_start", {"loading"}, {}},
        {"check_platform_saved", {"g:9", "Desktop"}, {}},
        {"add_user_platform_game_id", {"g:9", "Desktop"}, {}},
        {"create_player_profile", {}, R"({"name":"Thief"})"},
        {"get_score", {}, {}},
        {"get_minigame_score", {"100"}, {}},
        {"get_friends", {}, {}},
        {"send_friend_request", {thief.id, "True"}, {}},
        {"free_gift", {}, {}},
        {"collect_free_gift", {"1"}, {}},
        {"bonusCode", {}, {}},
        {"bonusCheck", {}, {}},
        {"create_vezaz_family", {}, R"({"vezazName":"Rats","vezazDescription":"x","vezazLogoIndex":1,"vezazType":0})"},
        {"join_vezaz_family", {}, fmt::format(R"({{"vezazId":{},"role":3,"maxAmountOfMembers":10}})", clanId)},
        {"quit_vezaz_family", {clanId, bossId, "0"}, {}},
        {"update_vezaz_member_role", {bossId, "3", bossId}, {}},
        {"update_vezaz_family", {}, clanEdit},
        {"buy_vezaz_reward",
         {},
         fmt::format(R"({{"pointsSpent":5000,"rewardIndex":3,"level":1,"vezazId":{}}})", clanId)},
        {"add_points_vezaz_family", {}, fmt::format(R"({{"vezazId":{},"memberId":{},"points":10}})", clanId, bossId)},
        {"create_racketeering", {}, R"({"rarity":"Common","duration":28800,"timestamp":0})"},
        {"friends_racketeering", {}, {}},
        {"player_racketeering", {}, {}},
        {"update_racketeering", {"1"}, {}},
        {"delete_racketeering", {"1"}, {}},
        {"end_racketeering", {"1"}, {}},
        {"saveOutOfMemory", {"1.0.0", "PC", "Linux", "12"}, {}},
        {"statistic_ads", {"3"}, {}},
    };
    const auto ask = [&](const Asked& form, const std::string& apiSecret) {
        // Builds the path by hand in the order key, id, secret, values, and then signs it. The
        // signature is therefore right for what is sent, and the secret is what is wrong. A
        // missing secret is passed on as an empty text, so that the values after it keep their
        // places.
        std::string signedPart = form.key + wire::pathSegment(victim.id) + wire::pathSegment(apiSecret);
        for (const std::string& value : form.values)
            signedPart += wire::pathSegment(value);
        const std::string path = wire::signedPath(signedPart);
        return form.body ? postPath(path, *form.body) : getPath(path);
    };

    const struct {
        const char* what;
        // The second proof is a real secret of an existing account, but not of the one whose id is
        // sent.
        std::optional<std::string> apiSecret;
    } proofs[] = {{"no secret", std::nullopt}, {"another's secret", wire::makeApiSecret(thief.secret)}};
    for (const auto& [what, apiSecret] : proofs) {
        for (const Asked& form : forms)
            EXPECT_EQ(ask(form, apiSecret.value_or("")).status, 403) << form.key << " with " << what;
        for (const char* route : {listMailsRoute, removeMailRoute})
            EXPECT_EQ(postPath(route, mailBody(victim.id, 1, apiSecret)).status, 403) << route << " with " << what;
        // An event without any headers is accepted, as the test of the reports shows; naming a
        // player is what calls for his secret.
        const Headers event = {{"userId", victim.id}, {"secret", apiSecret.value_or("")}};
        EXPECT_EQ(postPath("/prod/eventracking/Login", R"({"Data":{}})", event).status, 403)
            << "an event with " << what;
    }
    // Compared with EXPECT_TRUE, so that a failure does not print two snapshots of the whole
    // database.
    EXPECT_TRUE(snapshot() == before);
    // The same kind of request with the right secret works, so the refusals were not due to its
    // form, and the mail that the thief tried to remove is still there.
    EXPECT_EQ(
        postPath(listMailsRoute, mailBody(victim.id, 0, wire::makeApiSecret(victim.secret))).json()["data"].size(), 1U)
        << "his own proof";
}

TEST_F(Forms, TheSmallFormsAnswerWhatTheGameReads) {
    const Account player = createAccount();
    EXPECT_EQ(get(player, "get_rating_panel").body, R"({"active":true})");
    // The bodies are compared whole, so the spelling of each key counts as well as its value.
    EXPECT_EQ(get(player, "notifications_off").body, R"({"notifcations":"on"})");
    EXPECT_EQ(get(player, "userExists").body, "Allow");
    EXPECT_EQ(get(player, "check_facebook_saved", {"42"}).body, "{}");
    EXPECT_EQ(get(player, "statistic_ads", {"3"}).body, "{}");
    EXPECT_TRUE(getPath("/check?access_key=" + wire::locationAccessKey.get()).json()["latitude"].isNumber());
    EXPECT_EQ(getPath("/").status, 200);
}

} // namespace
} // namespace server
