#include "server/ServerFixture.h"

#include "engine/base/Clock.h"
#include "server/Seed.h"
#include "support/Properties.h"
#include "wire/ClanRules.h"
#include "wire/Protocol.h"

#include <fmt/format.h>

#include <fstream>

namespace server {
namespace {

using engine::Json;

/// Everything that the server hands out or does for a price and the game claims.
enum class Kind { Mail, Gift, Bonus, Racketeering, Founding };

constexpr int commonRarity = 1;
constexpr std::int64_t bonusMoney = 750;

std::string nameOf(Kind kind) {
    constexpr std::array names{"Mail", "Gift", "Bonus", "Racketeering", "Founding"};
    return names.at(static_cast<std::size_t>(kind));
}

/// One player with one thing of each kind to claim: a mail, a gift and 750 boss money owed for his code, all from the
/// seed, and a racketeering that he has started.
class Claims : public ServerFixture, public testing::WithParamInterface<Kind> {
protected:
    Claims() {
        const std::filesystem::path seed = folder / "seed.json";
        // The bonus is owed to this player alone: it names him.
        std::ofstream(seed) << fmt::format(
            R"({{"mails":[{{"mail_id":1,"title":"Welcome"}}],)"
            R"("gifts":[{{"id":7,"titel":"Daily","type":"RareSafe","amount":3,"duration":0}}],)"
            R"("bonuses":[{{"id":1,"user_id":{},"money":{}}}]}})",
            player.id, bonusMoney);
        seedFile.set(seed.string());
        racketeering = startRacketeering();
    }

    std::string startRacketeering() const {
        const std::string offer =
            fmt::format(R"({{"duration":{},"timestamp":0,"rarity":"Common","PowerUp":1,"InstantCash":0,"Chest":0,)"
                        R"("CardSet":0,"Ticket":0,"SkillPoint":0,"BossMoney":0}})",
                        wire::clans::baseDurationOf(commonRarity));
        return post(player, "create_racketeering", offer).json().at("racketeering_id").text();
    }

    static void letTheRacketeeringRun(int seconds = wire::clans::baseDurationOf(commonRarity)) {
        engine::clock().shift(engine::TimeSpan::fromSeconds(seconds));
    }

    Reply claim(Kind kind, const std::string& id) const {
        switch (kind) {
        case Kind::Mail: {
            const Json data = Json::object({{"game_code", "cvd"},
                                            {"user_id", player.id},
                                            {"mail_id", 1},
                                            {"platform", "android"},
                                            {"api_secret", wire::makeApiSecret(player.secret)},
                                            {"claim_id", id}});
            return postPath("/removeMailForCorvadoPublish/S_1_0_0/", Json::object({{"data", data.dump()}}).dump());
        }
        case Kind::Gift: return get(player, "collect_free_gift", {"7", id});
        case Kind::Bonus: return get(player, "bonusCheck", {id});
        case Kind::Racketeering: return get(player, "delete_racketeering", {racketeering, id});
        case Kind::Founding: {
            const Json form = Json::object(
                {{"vezazName", "Paid Up Front"}, {"vezazDescription", "x"}, {"vezazLogoIndex", 0}, {"vezazType", 0}});
            return post(player, "create_vezaz_family", form.dump(), {id});
        }
        }
        return {};
    }

    /// The answer that pays: for a bonus the money, for the others that it is the player's now.
    static bool pays(Kind kind, const Reply& reply) {
        const Json answer = reply.json();
        switch (kind) {
        case Kind::Mail: return answer["error_code"].toInt() == 0;
        case Kind::Gift: return answer["status"].text() == "success";
        case Kind::Bonus: return answer["money"].toInt64() == bonusMoney;
        case Kind::Racketeering: return answer["status"].text() == "deleted";
        case Kind::Founding: return answer["status"].text() == "added";
        }
        return false;
    }

    const Account player = createAccount();
    std::string racketeering;
};

// The answer to the first claim is lost after the server has taken the thing, and the server restarts before the game
// asks again; a second game on the same account, which makes its own claim, gets nothing.
TEST_P(Claims, ARepeatHearsTheFirstAnswerAndAnotherGamesClaimIsRefused) {
    const Kind kind = GetParam();
    letTheRacketeeringRun();
    const Reply first = claim(kind, "first-claim");
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_TRUE(pays(kind, first)) << first.body;

    restart();
    const Reply again = claim(kind, "first-claim");
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, first.body) << "reward and all";
    EXPECT_EQ(claim(kind, "first-claim").body, first.body) << "as often as it asks";

    const Reply other = claim(kind, "second-game");
    EXPECT_EQ(other.status, 200);
    EXPECT_FALSE(pays(kind, other)) << other.body;
    EXPECT_EQ(claim(kind, "first-claim").body, first.body) << "the refusal changed nothing";

    EXPECT_EQ(claim(kind, "").status, 400) << "a claim needs an id";
}

INSTANTIATE_TEST_SUITE_P(EachKind, Claims,
                         testing::Values(Kind::Mail, Kind::Gift, Kind::Bonus, Kind::Racketeering, Kind::Founding),
                         [](const testing::TestParamInfo<Kind>& kind) { return nameOf(kind.param); });

using EarlyClaims = Claims;

TEST_F(EarlyClaims, ARacketeeringIsCollectedOnlyOnceItsTimeHasRunByTheServersClock) {
    EXPECT_EQ(claim(Kind::Racketeering, "at-once").json()["status"].text(), "failed");
    letTheRacketeeringRun(wire::clans::baseDurationOf(commonRarity) - 1);
    EXPECT_EQ(claim(Kind::Racketeering, "a-second-early").json()["status"].text(), "failed");
    EXPECT_EQ(claim(Kind::Racketeering, "at-once").json()["status"].text(), "failed") << "judged anew";

    letTheRacketeeringRun(1);
    EXPECT_EQ(claim(Kind::Racketeering, "at-once").json()["status"].text(), "deleted");
    EXPECT_EQ(claim(Kind::Racketeering, "a-second-early").json()["status"].text(), "racketeering_not_found");
}

TEST_F(EarlyClaims, ARacketeeringEndedAtOnceIsCollectedAtOnceByItsPlayerAlone) {
    EXPECT_EQ(get(player, "end_racketeering", {racketeering}).json()["status"].text(), "ended");
    const Account other = createAccount();
    EXPECT_EQ(get(other, "end_racketeering", {racketeering}).json()["status"].text(), "racketeering_not_found");
    EXPECT_EQ(claim(Kind::Racketeering, "at-once").json()["status"].text(), "deleted");
    EXPECT_EQ(get(player, "end_racketeering", {racketeering}).json()["status"].text(), "racketeering_not_found")
        << "it has been collected";
}

/// What a player does to his racketeerings, in the order that the property draws.
struct RacketeeringStep {
    enum class Kind { Start, EndAtOnce, LetTimePass, Collect };
    Kind kind = Kind::Start;
    int seconds = 0;
};

void showValue(const RacketeeringStep& step, std::ostream& out) {
    constexpr std::array names{"start", "end at once", "let seconds pass:", "collect"};
    out << names.at(static_cast<std::size_t>(step.kind));
    if (step.kind == RacketeeringStep::Kind::LetTimePass) out << " " << step.seconds;
}

} // namespace
} // namespace server

namespace rc {

template <>
struct Arbitrary<server::RacketeeringStep> {
    static Gen<server::RacketeeringStep> arbitrary() {
        using Step = server::RacketeeringStep;
        const int whole = wire::clans::baseDurationOf(server::commonRarity);
        return gen::oneOf(gen::just(Step{Step::Kind::Start}), gen::just(Step{Step::Kind::EndAtOnce}),
                          gen::just(Step{Step::Kind::Collect}), gen::map(gen::inRange(0, whole + 2), [](int seconds) {
                              return Step{Step::Kind::LetTimePass, seconds};
                          }));
    }
};

} // namespace rc

namespace server {
namespace {

// Over any steps of one player, a collect pays exactly when a plain account of them says: he has a racketeering that he
// has not collected, and either its whole time has run by the server's clock since he started it, or he has ended it
// at once since. Starting another gives up the one before.
TEST_F(EarlyClaims, ACollectPaysOnceTheTimeHasRunOrTheRacketeeringWasEndedAtOnce) {
    support::checkCases(60, [this](const std::vector<RacketeeringStep>& steps) {
        const Account owner = createAccount();
        struct Running {
            std::string id;
            std::int64_t started = 0;
            bool isEndedAtOnce = false;
            bool isCollected = false;
        };
        std::optional<Running> running;
        std::int64_t now = 0;
        int claims = 0;
        for (const RacketeeringStep& step : steps) {
            switch (step.kind) {
            case RacketeeringStep::Kind::Start: {
                const std::string offer = fmt::format(
                    R"({{"duration":{},"timestamp":0,"rarity":"Common","PowerUp":1,"InstantCash":0,"Chest":0,)"
                    R"("CardSet":0,"Ticket":0,"SkillPoint":0,"BossMoney":0}})",
                    wire::clans::baseDurationOf(commonRarity));
                running = Running{post(owner, "create_racketeering", offer).json().at("racketeering_id").text(), now};
                break;
            }
            case RacketeeringStep::Kind::EndAtOnce:
                if (!running) break;
                get(owner, "end_racketeering", {running->id});
                running->isEndedAtOnce = !running->isCollected;
                break;
            case RacketeeringStep::Kind::LetTimePass:
                letTheRacketeeringRun(step.seconds);
                now += step.seconds;
                break;
            case RacketeeringStep::Kind::Collect: {
                if (!running) break;
                const bool isDue = now - running->started >= wire::clans::baseDurationOf(commonRarity);
                const bool shouldPay = !running->isCollected && (isDue || running->isEndedAtOnce);
                const Reply reply = get(owner, "delete_racketeering", {running->id, fmt::format("claim-{}", ++claims)});
                RC_ASSERT((reply.json()["status"].text() == "deleted") == shouldPay);
                running->isCollected = running->isCollected || shouldPay;
                break;
            }
            }
        }
    });
}

} // namespace
} // namespace server
