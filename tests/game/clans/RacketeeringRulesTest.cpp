/*
 * Checks the rules of racketeering without its screen: how offers are drawn, how friends shorten a
 * running one, what outlives a restart or a new UTC day, and how requests are written and answers
 * read. The tests call RacketeeringManager and the request singletons directly. Where an answer
 * matters, a fixed one is set first, the request is sent, and a few frames run so that it is
 * handled. Tests of saved state restart the game and open Scene_A1 again before they look.
 */
#include "engine/base/WallClock.h"
#include "game/clans/racketeering/RacketeeringManager.h"
#include "game/clans/racketeering/RacketeeringRequests.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "platform/files/Preferences.h"
#include "platform/net/Http.h"
#include "support/GameTest.h"

#include <set>

namespace game {
namespace {

using Kind = RacketeeringRewards;

class RacketeeringRulesTest : public support::GameTest {
protected:
    RacketeeringRulesTest() { open("Scene_A1"); }
    // The responder belongs to the platform's HTTP object, not to the fixture, so it is taken off
    // here before the next test sends requests.
    ~RacketeeringRulesTest() override { platform::http().setResponder({}); }

    // Each request gets this same body with status 200 until the responder is replaced. The body
    // is captured by value because the responder outlives the call.
    static void answerWith(const std::string& body) {
        platform::http().setResponder(
            [body](const platform::HttpRequest&) { return platform::HttpResponse{.status = 200, .body = body}; });
    }

    // Reads the file anew on each call, so it shows what has been saved by then.
    static std::string savedFile() { return SaveLoadManager::LoadJSon(FileType::Racketeering); }
};

TEST_F(RacketeeringRulesTest, OffersOfADayFollowTheirRarity) {
    ASSERT_EQ(RacketeeringManager::getAllRacketeerings().size(), 5U);
    EXPECT_FALSE(savedFile().empty());
    // 200 draws over draw % 5 give each of the five slots 40 offers, enough for a rule broken only
    // now and then to show.
    for (int draw = 0; draw < 200; ++draw) {
        const Racketeering offer = RacketeeringManager::createRacketeering(draw % 5);
        // The offer's rarity fixes the list of reward rarities, and the rewards must match it in
        // number and order.
        const std::vector<Rarity> rarities = RacketeeringManager::getItemRarityTypeList(offer.rarityType);
        ASSERT_EQ(offer.expeditionRewards.size(), rarities.size());
        std::set<Kind> kinds;
        for (std::size_t index = 0; index < rarities.size(); ++index) {
            const RacketeeringReward& reward = offer.expeditionRewards.at(index);
            EXPECT_EQ(reward.rarityType, rarities.at(index));
            kinds.insert(reward.racketeeringRewards);
            if (reward.rarityType == Rarity::Common) EXPECT_NE(reward.racketeeringRewards, Kind::Ticket);
            // The comparison relies on the order of the Rarity values: a SkillPoint needs a rarity
            // above Rare.
            if (reward.rarityType <= Rarity::Rare) EXPECT_NE(reward.racketeeringRewards, Kind::SkillPoint);
        }
        // A set drops duplicates, so equal sizes mean that no kind came twice in one offer.
        EXPECT_EQ(kinds.size(), rarities.size());
        EXPECT_EQ(offer.duration, RacketeeringManager::getDurationForExpeditionInSeconds(offer.rarityType));
    }
}

TEST_F(RacketeeringRulesTest, AnUnreadableParticipantsAnswerLetsThePlayerAskAgain) {
    answerWith("not json");
    GetPlayerRacketeeringRequest::GetInstance().requestActiveRacketeering();
    frames(3);
    takeFaults();
    // The request must be free again after an answer it cannot parse; if it stayed busy, the
    // player could not ask a second time.
    EXPECT_TRUE(GetPlayerRacketeeringRequest::GetInstance().playerRacketeeringRequestAvailable());
}

TEST_F(RacketeeringRulesTest, FriendsShortenTheRunningOne) {
    Racketeering common = RacketeeringManager::createRacketeering(0);
    // Pinned to Common, so that the six hours (21,600 seconds) below hold whatever rarity was
    // drawn.
    common.rarityType = Rarity::Common;
    RacketeeringManager::activateRacketeering(common, false, 40);
    // Only the number of friends counts here, so empty profiles will do. Four of them take 10,800
    // seconds off and leave 10,800.
    RacketeeringManager::refreshActiveRacketeering(std::vector<PlayerProfileDisplay>(4));
    EXPECT_EQ(RacketeeringManager::getActiveRacketeering()->duration, 21'600 - 10'800);
    // The cut is taken from the full time, not from what the last refresh left: seven friends
    // leave 21,600 - 14,700 = 6,900 seconds, and an empty list brings back all 21,600.
    RacketeeringManager::refreshActiveRacketeering(std::vector<PlayerProfileDisplay>(7));
    EXPECT_EQ(RacketeeringManager::getActiveRacketeering()->duration, 21'600 - 14'700);
    RacketeeringManager::refreshActiveRacketeering({});
    EXPECT_EQ(RacketeeringManager::getActiveRacketeering()->duration, 21'600);

    RacketeeringManager::setRemainingRacketeeringTimeOn0();
    frames(1);
    EXPECT_EQ(RacketeeringManager::getRemainingExpeditionTime(), 0);
}

TEST_F(RacketeeringRulesTest, ANewUtcDayBringsNewOffersAndAnotherReroll) {
    // A copy, to compare with the offers loaded after each restart.
    const std::vector<Racketeering> today = RacketeeringManager::getAllRacketeerings();
    // Stands for a reroll already used today. It must outlive a restart on the same day and be
    // gone on the next.
    platform::preferences().setInt("RerollButtonPressed", 1);
    restart();
    open("Scene_A1");
    EXPECT_EQ(RacketeeringManager::getAllRacketeerings().front().startDate, today.front().startDate);
    EXPECT_TRUE(platform::preferences().hasKey("RerollButtonPressed"));
    EXPECT_NE(savedFile().find(engine::WallClock::utcNow().format("yyyy-MM-dd")), std::string::npos);

    // Puts the day's count above 0, so that the 0 expected below shows a reset.
    RacketeeringManager::addNewRacketeeringToCounter();
    // A full 24 hours reach the next UTC date at whatever hour the test runs. The restart then
    // loads the file with yesterday's date in it.
    engine::clock().advance(24 * 3600);
    restart();
    open("Scene_A1");
    EXPECT_EQ(RacketeeringManager::getAmountOfRacketeeringsToday(), 0);
    EXPECT_FALSE(platform::preferences().hasKey("RerollButtonPressed"));
    EXPECT_NE(RacketeeringManager::getAllRacketeerings().front().startDate, today.front().startDate);
}

TEST_F(RacketeeringRulesTest, AnUnreadableDateKeepsTheRunningOne) {
    RacketeeringManager::activateRacketeering(RacketeeringManager::createRacketeering(1), true, 31);
    std::string file = savedFile();
    const std::size_t date = file.find("\"savedTodayDate\"");
    // Replaces everything from the key to the end of its line, so it needs the file written with
    // one key to a line. The new text keeps the closing comma and does not fit yyyy-MM-dd.
    file.replace(date, file.find('\n', date) - date, R"("savedTodayDate": "28.12.2026 hh",)");
    SaveLoadManager::SaveJSon(FileType::Racketeering, file);
    restart();
    open("Scene_A1");
    ASSERT_TRUE(RacketeeringManager::getActiveRacketeering().has_value());
    // A date that cannot be read must not pass for a new day that throws the running racketeering
    // away.
    EXPECT_EQ(RacketeeringManager::getActiveRacketeering()->id, 31);
    EXPECT_EQ(RacketeeringManager::getAllRacketeerings().size(), 5U);
}

TEST_F(RacketeeringRulesTest, ACollectedRacketeeringIsNeverOfferedAgain) {
    RacketeeringManager::activateRacketeering(RacketeeringManager::createRacketeering(1), true, 31);
    answerWith(R"({"status":"deleted"})");
    DeleteRacketeeringRequest::GetInstance().requestDeactivateRacketeering(31, {}, {});
    frames(3);
    EXPECT_FALSE(RacketeeringManager::getActiveRacketeering().has_value());
    // The collected id has to come back from what was saved, not from memory.
    restart();
    open("Scene_A1");

    // Of the reward fields only two are not zero, 2 and 5. They are read as a Rare InstantCash and
    // a Legendary Ticket; a zero adds no reward.
    const auto entry = [](int id) {
        return engine::Json::object({{"id", id},
                                     {"name", "Sal"},
                                     {"picture", 2},
                                     {"duration", 100},
                                     {"start", 5},
                                     {"rarity", "Rare"},
                                     {"joined", 1},
                                     {"p", 0},
                                     {"i", 2},
                                     {"c", 0},
                                     {"s", 0},
                                     {"k", 0},
                                     {"t", 5},
                                     {"b", 0},
                                     {"vip", 1}});
    };
    const engine::Json data = engine::Json::array({entry(30), entry(31), entry(32)});
    // The data travels as a string that itself holds JSON, hence the inner dump().
    answerWith(engine::Json::object({{"status", "found_friends"}, {"data", data.dump()}}).dump());
    GetFriendsRacketeering::GetInstance().requestFriendRacketeerings();
    frames(3);
    const std::vector<FriendRacketeering>& friends = RacketeeringManager::getFriendRacketeerings();
    // Of 30, 31 and 32 the collected 31 is left out.
    ASSERT_EQ(friends.size(), 2U);
    EXPECT_EQ(friends.front().racketeering.id, 30);
    const std::vector<RacketeeringReward> expected{{Rarity::Rare, Kind::InstantCash},
                                                   {Rarity::Legendary, Kind::Ticket}};
    EXPECT_EQ(friends.front().racketeering.expeditionRewards, expected);

    answerWith(R"({"status":"not_found","data":"[]"})");
    GetFriendsRacketeering::GetInstance().requestFriendRacketeerings();
    frames(3);
    // The answer not_found leaves the list already known as it is.
    EXPECT_EQ(RacketeeringManager::getFriendRacketeerings().size(), 2U);
}

TEST_F(RacketeeringRulesTest, AnUploadNamesEachKindOnce) {
    const Racketeering offer{.duration = 43'200,
                             .expeditionRewards = {{Rarity::Rare, Kind::Safe},
                                                   {Rarity::Common, Kind::Chest},
                                                   {Rarity::Common, Kind::BossMoney}},
                             .rarityType = Rarity::Rare,
                             .startDate = 1'700'000'000};
    // The text is compared whole, so the order of the fields counts too. A kind that is not on
    // offer is written as 0. The Rare Safe goes out as CardSet 2, the Common Chest as 1 and the
    // Common BossMoney as its sum, 20.
    EXPECT_EQ(CreateRacketeeringRequest::createRacketeeringJSON(offer),
              R"({"duration":43200,"timestamp":1700000000,"rarity":"Rare","PowerUp":0,"InstantCash":0,"Chest":1,)"
              R"("CardSet":2,"Ticket":0,"SkillPoint":0,"BossMoney":20})");
    // Index 4 of a Ticket reads as Common, while the 5 in the friends' answer above reads as
    // Legendary: neighbouring numbers need not be neighbouring rarities.
    EXPECT_EQ(RacketeeringReward::getRarityByIndexAndType(4, Kind::Ticket), Rarity::Common);
}

} // namespace
} // namespace game
