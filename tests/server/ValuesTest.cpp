/*
 * Sends the server numbers at and beyond the edge of what it can hold, as scores in a profile, as
 * a high score in a path and as page numbers. Bad scores must be refused without changing the
 * database, and pages past the end must come back empty. The tests run on the game's own seed,
 * whose three clans and rivals give the pages and boards their content.
 */
#include "server/ServerFixture.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;

class ValuesTest : public ServerFixture {
protected:
    ValuesTest() { seedFromTheGamesFile(); }

    /// A profile as the game sends it, with one member's value written out as it stands.
    static std::string profileWith(const std::string& member, const std::string& value) {
        // The value is put into the finished text because it may be something a Json number can't
        // carry. For MiniGame and 1e999 the member is erased, and the body then ends in
        // ,"MiniGame":1e999}. The comma fits because other members always stay in front of it.
        Json profile = Json::object({{"name", "Ann Example"},
                                     {"picture", 1},
                                     {"VIPIndex", 0},
                                     {"NewYorkIC", 10.5},
                                     {"ChicagoIC", 0},
                                     {"HollywoodIC", 0},
                                     {"LasVegasIC", 0},
                                     {"MiamiIC", 0},
                                     {"MiniGame", 300},
                                     {"lastUnlockedLocation", "A2"}});
        profile.erase(member);
        std::string body = profile.dump();
        body.insert(body.size() - 1, fmt::format(R"(,"{}":{})", member, value));
        return body;
    }

    /// No score on any board of the leaderboards reads as anything but a number.
    void expectEveryScoreANumber(const Account& player) const {
        const Json scores = get(player, "get_score").json();
        for (const Json& board : scores.at("TopScores"))
            for (const Json& entry : board)
                EXPECT_TRUE(entry.at("score").isNumber()) << entry.dump();
    }
};

TEST_F(ValuesTest, AScoreThatIsNoFiniteNumberIsRefusedAndAPagePastTheEndIsEmpty) {
    const Account player = createAccount();
    // With a valid profile stored first, each bad one below would overwrite real scores if it were
    // let through.
    ASSERT_EQ(post(player, "create_player_profile", profileWith("NewYorkIC", "1")).json().at("status").text(), "added");

    // The quoted values are words that common number parsers read as infinity or not-a-number;
    // 1e999 is a plain JSON number too large for a double, whose greatest is about 1.8e308.
    const struct {
        const char* member;
        const char* value;
    } scores[] = {
        {"NewYorkIC", R"("inf")"},       {"ChicagoIC", R"("-inf")"}, {"HollywoodIC", R"("nan")"},
        {"LasVegasIC", R"("Infinity")"}, {"MiamiIC", R"("-nan")"},   {"MiniGame", R"("inf")"},
        {"NewYorkIC", "1e999"},          {"MiniGame", "-1e999"},     {"NewYorkIC", R"("NaN")"},
    };
    for (const auto& [member, value] : scores) {
        // Taken anew for each case, so that a change is blamed on the value that caused it.
        const std::string before = snapshot();
        EXPECT_EQ(post(player, "create_player_profile", profileWith(member, value)).status, 400)
            << member << " " << value;
        EXPECT_TRUE(snapshot() == before) << member << " " << value;
    }
    for (const char* highScore : {"inf", "-inf", "nan", "Infinity", "1e999"})
        EXPECT_EQ(get(player, "get_minigame_score", {highScore}).status, 400) << highScore;
    expectEveryScoreANumber(player);

    // Page 461168601842738791 starts at row 9223372036854775800, only 7 below the greatest signed
    // 64-bit number, so adding another page to it would overflow. For page 4611686018427387905 the
    // offset is 2^62 times 20, which is 5 times 2^64 and leaves 0 in 64 bits.
    const struct {
        const char* page;
        std::size_t clans;
        const char* status;
    } pages[] = {
        {"1", 3, "success"},
        {"2", 0, "success"},
        {"922337203685477582", 0, "success"},
        {"461168601842738791", 0, "success"},
        // Its offset, twenty rows a page, would wrap round to the first row.
        {"4611686018427387905", 0, "success"},
        {"9223372036854775807", 0, "success"},
        {"0", 0, "failed"},
        {"-1", 0, "failed"},
        {"-922337203685477582", 0, "failed"},
        {"-9223372036854775808", 0, "failed"},
    };
    for (const auto& [page, clans, status] : pages) {
        const Json answer = get(player, "get_all_mafias", {page}).json();
        EXPECT_EQ(answer.at("status").text(), status) << page;
        EXPECT_EQ(answer["mafias"].size(), clans) << page;
    }
}

} // namespace
} // namespace server
