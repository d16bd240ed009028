/*
 * Checks the clan rules below the panels: levels, prices, bonuses, membership, claims for a
 * founding and the coins earned in play. Requests are answered by a responder that the test sets
 * with answerWith(), which also records them, so a test can check both what was sent and what an
 * answer does to VezazController. A few frames are run after a request before its effect is read.
 * becomeMember() puts the player in clan 7 as member 70 without a request, and those ids turn up
 * again in the expected bodies.
 */
#include "game/clans/coins/ClanCoins.h"
#include "game/clans/model/VezazController.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/online/Claims.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/idle/units/IdleBase.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/net/Http.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace game {
namespace {

using Role = VezazMember::Role;
using Kind = VezazReward::VezazRewardType;

/// The game with every request answered by the test.
class ClanRulesTest : public support::GameTest {
protected:
    ClanRulesTest() { open("Scene_A1"); }
    // The responder holds the fixture's `this`, so it must be gone before the fixture is.
    ~ClanRulesTest() override { platform::http().setResponder({}); }

    // Gives the same answer to each request until the next call replaces it. The recorded requests
    // are not cleared then, so counts in a test run over all of its answers.
    void answerWith(const std::string& body, int status = 200) {
        platform::http().setResponder([this, body, status](const platform::HttpRequest& request) {
            requests.push_back(request);
            return platform::HttpResponse{.status = status, .body = body};
        });
    }

    static VezazFamily withPoints(int experiencePoints) { return {.experiencePoints = experiencePoints}; }

    static void becomeMember(Role role) {
        VezazController::createVezazObject(7, role, 70, 1000);
        VezazController::setVezazFamily({.id = 7, .valuePoints = 100'000});
    }

    std::vector<platform::HttpRequest> requests;
};

// Each level starts one point after the last one's end: 1150 is still level 2 and 1151 is level 3.
// Progress counts from that end, so 2000 points read 2000 - 1150 = 850 of 1415. A total right on
// an end, such as 0 or 1150, reads "0/0", and so does one below zero.
TEST_F(ClanRulesTest, LevelsCapsAndProgressFollowTheExperience) {
    const struct {
        int points;
        int level;
        int cap;
        const char* progress;
    } rows[] = {
        {-50, 1, 10, "0/0"},           {0, 1, 10, "0/0"},
        {100, 2, 10, "100/1150"},      {1150, 2, 10, "0/0"},
        {1151, 3, 10, "1/1415"},       {2000, 3, 10, "850/1415"},
        {21'194, 9, 10, nullptr},      {21'195, 10, 20, nullptr},
        {163'794, 18, 20, nullptr},    {163'795, 19, 20, nullptr},
        {13'037'610, 40, 50, nullptr},
    };
    for (const auto& row : rows) {
        const VezazFamily clan = withPoints(row.points);
        EXPECT_EQ(clan.getLevel(), row.level) << row.points;
        EXPECT_EQ(VezazFamily::getMaximumAmountOfMemebers(clan.getLevel()), row.cap) << row.points;
        if (row.progress) EXPECT_EQ(clan.getProgressInLevelString(), row.progress) << row.points;
    }
    EXPECT_FLOAT_EQ(withPoints(100).getProgressInLevel(), 100.f / 1150);

    VezazFamily clan = withPoints(21'195);
    // 21,195 points give 20 places. With 19 members one is left, and the twentieth fills the clan.
    clan.vezazMembers.assign(19, VezazFamily::defaultMemberToFakeList());
    EXPECT_TRUE(clan.hasVezazEnoughPlacesLeft());
    clan.vezazMembers.push_back(VezazFamily::defaultMemberToFakeList());
    EXPECT_FALSE(clan.hasVezazEnoughPlacesLeft());
}

// The same bonus costs more in other cities: at level 1 CH is 2.5 times and LW 15 times the 5000
// of NY, and at level 20 MI is 20 times its 650,000.
TEST_F(ClanRulesTest, PricesAndPercentagesOfTheShop) {
    EXPECT_EQ(VezazReward::priceOf(Kind::IdleCashIncreaseNY, 1), 5000);
    EXPECT_EQ(VezazReward::priceOf(Kind::IdleCashIncreaseNY, 20), 650'000);
    EXPECT_EQ(VezazReward::priceOf(Kind::IdleCashIncreaseCH, 1), 12'500);
    EXPECT_EQ(VezazReward::priceOf(Kind::IdleCashIncreaseLW, 1), 75'000);
    EXPECT_EQ(VezazReward::priceOf(Kind::IdleCashIncreaseMI, 20), 13'000'000);
    EXPECT_EQ(VezazReward::priceOf(Kind::BulletOfflineTime, 7), 500'000);

    const auto percent = [](Kind kind, int level) {
        return VezazReward::GetBonusValueInPercent({.vezazRewardType = kind}, level);
    };
    // Level 0 is a bonus not bought yet, and it must give 0 rather than a first step.
    EXPECT_EQ(percent(Kind::IdleCashIncreaseHW, 0), 0);
    EXPECT_FLOAT_EQ(percent(Kind::BulletOfflineTime, 20), 125);
    EXPECT_FLOAT_EQ(percent(Kind::BlockadeTimeReduction, 20), 50);
    EXPECT_FLOAT_EQ(percent(Kind::IdleCashIncreaseNY, 7), 12.5f);
    EXPECT_LT(percent(Kind::IdleCashIncreaseNY, 1), 1.f);
}

TEST_F(ClanRulesTest, CityBonusesComeFromTheLastFetchAndOnlyForMembers) {
    // Without a clan the factor is 1, which leaves the income as it is.
    EXPECT_EQ(VezazController::getIdleCashIncrease(Location::Location5), 1.f);
    becomeMember(Role::STANDARD);
    answerWith(R"({"status":"success","rewards":[{"kind":7,"time":5,"level":3},{"kind":2,"time":5,"level":99}]})");
    GetVezazRewardsRequest::GetInstance().getVezazRewards(7);
    frames(3);

    // Kind 7 at level 3 gives 3 percent, so a factor of 1.03, and in its own city alone: Location1
    // stays at 1.
    EXPECT_EQ(VezazController::getIdleCashIncrease(Location::Location5), 1.03f);
    EXPECT_EQ(VezazController::getIdleCashIncrease(Location::Location1), 1.f);
    EXPECT_EQ(VezazController::getIdleCashIncrease(Location::EventLocation), 1.f);
    // The answer names level 99, yet the factor is 1 + 125 / 100 = 2.25, the bonus of level 20.
    // Levels above the highest count as the highest.
    EXPECT_EQ(VezazController::getRewardFactor(Kind::BulletOfflineTime), 2.25f);
    // The event location has no bonus of its own and gives 1, but the map is no place that earns,
    // and asking for it throws.
    EXPECT_THROW(VezazController::getIdleCashIncrease(Location::MapScene), std::out_of_range);

    // A new fetch replaces the old bonuses as a whole, so an empty list takes the 3 percent away
    // again.
    answerWith(R"({"status":"success","rewards":[]})");
    GetVezazRewardsRequest::GetInstance().getVezazRewards(7);
    frames(3);
    EXPECT_EQ(VezazController::getIdleCashIncrease(Location::Location5), 1.f);
}

TEST_F(ClanRulesTest, MembershipOutlivesARestartAndLeavingIsSaved) {
    becomeMember(Role::UNDER_BOSS);
    VezazController::addItemsBought({.vezazRewardType = Kind::BulletProductionIncrease, .level = 4});
    // The membership was put together by hand here, so it is saved by hand before the restart.
    VezazController::saveVezazToJson();
    restart();
    EXPECT_TRUE(VezazController::isPlayerVezazMember());
    EXPECT_EQ(VezazController::getVezazRole(), Role::UNDER_BOSS);
    EXPECT_EQ(VezazController::getMemberId(), 70);
    ASSERT_EQ(VezazController::getItemsBought().size(), 1U);
    EXPECT_EQ(VezazController::getItemsBought().front().level, 4);

    // No save follows this call: quitVezaz() has to write the change itself, or the restart would
    // bring the old membership back.
    VezazController::quitVezaz();
    restart();
    EXPECT_FALSE(VezazController::isPlayerVezazMember());
    EXPECT_EQ(VezazController::getVezazRole(), Role::QUITTED);
    EXPECT_EQ(VezazController::getMemberId(), 0);
    EXPECT_TRUE(VezazController::getItemsBought().empty());
}

// A refusal gives the price back. No answer, or one that cannot be read, leaves the price taken with the founding's
// claim open, for the server may have founded the family all the same: sent again, the claim hears its answer.
TEST_F(ClanRulesTest, ARefusedFoundingGivesThePriceBackAndOneWithoutAnswerStaysOpen) {
    const struct {
        const char* body;
        int status;
        bool isRefusal;
    } rows[] = {
        {R"({"status":"duplicate_key"})", 200, true},
        {R"({"status":"failed","error":"x"})", 200, true},
        {"", 503, false},
        {"not json", 200, false},
    };
    for (const auto& row : rows) {
        GameManager::setBossMoney(500);
        // The caller takes the price of 200 before createNewVezaz() sends anything, so 500 becomes
        // 300 and a refusal has something to give back.
        GameManager::removeBossMoney(VezazFamily::priceForCreatingVezaz, BossMoneyPurchase::VezazFamily);
        int tries = 0;
        answerWith(row.body, row.status);
        engine::Object& form = engine::createObject("CreateClanPanel");
        VezazController::createNewVezaz("Name", 0, "Text", VezazFamily::VezazType::PUBLIC, {form},
                                        {.allowAnotherTry = [&tries] { ++tries; }});
        frames(3);
        takeFaults();
        EXPECT_EQ(GameManager::getBossMoney(), row.isRefusal ? 500 : 300) << row.body;
        EXPECT_EQ(Claims::pendingOf("founding").size(), row.isRefusal ? 0U : 1U) << row.body;
        // The form is released for another try exactly once in both cases, whether or not a claim
        // stays open.
        EXPECT_EQ(tries, 1) << row.body;
        EXPECT_FALSE(VezazController::isPlayerVezazMember()) << row.body;

        // For the rows without a readable answer the claim now hears a refusal and 300 goes back
        // to 500. For the refused rows nothing is pending, so the price must not come back a
        // second time.
        answerWith(R"({"status":"failed","error":"x"})");
        Claims::resendOf("founding");
        frames(3);
        EXPECT_EQ(GameManager::getBossMoney(), 500) << row.body << ", refused when sent again";
        EXPECT_TRUE(Claims::pendingOf("founding").empty()) << row.body;
        form.destroy();
    }
}

TEST_F(ClanRulesTest, AFormThatTheServerTurnsDownIsToldAsARefusalAndNotAsADeadLine) {
    GameManager::setBossMoney(500);
    answerWith(R"({"status":"failed","error":"not a clan that can be founded"})");
    engine::Object& form = engine::createObject("ClanForm");
    engine::Object& hub = engine::createObject("Hub");
    int refusals = 0;
    const auto refused = [&refusals] { ++refusals; };

    // The price is taken first here too, so that the 500 at the end shows it was given back.
    GameManager::removeBossMoney(VezazFamily::priceForCreatingVezaz, BossMoneyPurchase::VezazFamily);
    VezazController::createNewVezaz("Name", 0, "Text", VezazFamily::VezazType::PUBLIC, {form, hub},
                                    {.openRefusedPanel = refused});
    frames(3);
    // Changing a clan needs a membership, which the refused founding did not give. The second
    // refusal then comes from the settings' request, hence two in all.
    becomeMember(Role::BOSS);
    UpdateVezazRequest::GetInstance().updateVezazRequest({.id = 7, .vezazName = "Name", .vezazDescription = "Text"},
                                                         {form, hub}, {.openRefusedPanel = refused});
    frames(3);
    takeFaults();

    EXPECT_EQ(refusals, 2);
    // A notice about the connection would be added under the hub, so a hub without children shows
    // that the refusal was not taken for a lost line.
    EXPECT_EQ(hub.childCount(), 0) << "a notice that the line is dead";
    EXPECT_EQ(GameManager::getBossMoney(), 500);
    form.destroy();
    hub.destroy();
}

TEST_F(ClanRulesTest, ARefusedPurchaseChangesNeitherLevelNorCoins) {
    becomeMember(Role::BOSS);
    VezazController::addItemsBought({.vezazRewardType = Kind::IdleCashIncreaseNY, .level = 2});
    // The third answer says "updated" but carries no coins. It counts as a failure too, so nothing
    // is changed on half an answer.
    for (const char* refusal : {R"({"status":"To_few_coins"})", R"({"status":"failed"})", R"({"status":"updated"})"}) {
        answerWith(refusal);
        BuyVezazRewardRequest::GetInstance().SendBuyVezazRewardRequest(
            {.vezazRewardType = Kind::IdleCashIncreaseNY, .priceInPoints = 15'000, .level = 3}, {}, {});
        frames(3);
        takeFaults();
        EXPECT_TRUE(BuyVezazRewardRequest::GetInstance().isRequestDone()) << refusal;
        EXPECT_EQ(VezazController::getItemsBought().front().level, 2) << refusal;
        EXPECT_EQ(VezazController::getVezazFamily()->valuePoints, 100'000) << refusal;
    }

    answerWith(R"({"status":"updated","vezazPoints":85000})");
    BuyVezazRewardRequest::GetInstance().SendBuyVezazRewardRequest(
        {.vezazRewardType = Kind::IdleCashIncreaseNY, .priceInPoints = 15'000, .level = 3}, {}, {});
    // The first purchase is still waiting for its answer, so this second one is dropped. The four
    // requests are the three refusals and one purchase, and the last body names level 3, not 4.
    BuyVezazRewardRequest::GetInstance().SendBuyVezazRewardRequest(
        {.vezazRewardType = Kind::IdleCashIncreaseNY, .priceInPoints = 20'000, .level = 4}, {}, {});
    frames(3);
    EXPECT_EQ(requests.size(), 4U);
    EXPECT_EQ(requests.back().body, R"({"pointsSpent":15000,"rewardIndex":3,"level":3,"vezazId":7})");
    EXPECT_EQ(VezazController::getItemsBought().front().level, 3);
    // 100,000 - 15,000 = 85,000, the figure in the server's answer.
    EXPECT_EQ(VezazController::getVezazFamily()->valuePoints, 85'000);
}

TEST_F(ClanRulesTest, AnAnswerAfterThePanelClosedStillChangesTheMembership) {
    becomeMember(Role::STANDARD);
    // The list of members in this answer is empty, so player 70 is no longer in clan 7, and that
    // ends the membership.
    answerWith(
        R"({"status":"vezaz_found","data":{"id":7,"name":"N","logo":0,"ep":0,"coins":0,"text":"d","type":0,"members":[]}})");
    bool shown = false;
    engine::Object& panel = engine::createObject("JoinedClanPanel");
    // The panel's handle is made while the object lives and is used after it is gone. The callback
    // that would draw on the panel must then be skipped, while the membership is still brought up
    // to date.
    const ClanPanel closed{panel};
    panel.destroy();
    frames(1);
    GetVezazInfoRequest::GetInstance().getVezazInfos(7, closed, [&shown](const VezazFamily&) { shown = true; });
    frames(3);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(VezazController::isPlayerVezazMember());
}

TEST_F(ClanRulesTest, RequestsCarryTheirValuesInOrder) {
    answerWith(R"({"status":"success","mafias":[]})");
    engine::Object& lobby = engine::createObject("NoClanPanel");
    FindVezazByNameRequest::GetInstance().searchForVezazByNameRequest("A\"b", {lobby}, {});
    JoinVezazRequestController::GetInstance().joinVezazRequest(12, Role::STANDARD, 20);
    frames(3);
    ASSERT_EQ(requests.size(), 2U);
    // The quote in the search text must be escaped in the body, or it would end the JSON string
    // early.
    EXPECT_EQ(requests.at(0).body, R"({"searchQuery":"A\"b"})");
    EXPECT_EQ(requests.at(1).body, R"({"vezazId":12,"role":3,"maxAmountOfMembers":20})");

    // A player who has a clan cannot join another: the request is not sent, and the count stays at
    // 2.
    becomeMember(Role::STANDARD);
    JoinVezazRequestController::GetInstance().joinVezazRequest(12, Role::STANDARD, 20);
    frames(3);
    EXPECT_EQ(requests.size(), 2U);
}

TEST_F(ClanRulesTest, AListEntryHoldsAPlaceholderForEachMember) {
    const engine::Json reply =
        engine::Json::parse(R"([{"id":4,"name":"N","text":"D","logo":2,"ep":10,"type":1,"n":3}])");
    const std::vector<VezazFamily> clans = VezazFamily::createVezazFamilyInfo(reply);
    ASSERT_EQ(clans.size(), 1U);
    EXPECT_EQ(clans.front().vezazDescription, "D");
    EXPECT_EQ(clans.front().logoIndex, 2);
    EXPECT_EQ(clans.front().type, VezazFamily::VezazType::INVITE_ONLY);
    EXPECT_EQ(clans.front().vezazMembers.size(), 3U);
    // A reply that is no array gives an empty list and does not throw.
    EXPECT_TRUE(VezazFamily::createVezazFamilyInfo(engine::Json::object()).empty());
}

TEST_F(ClanRulesTest, ClanCoinsShowAndGoToTheClanOnlyForMembers) {
    answerWith(R"({"status":"success"})");
    loadXml(R"(<Canvas name="Base"/>)");
    loadXml(R"(<Canvas name="LevelPanelCanvas"/>)");
    // Reads through the canvas without asking whether it exists, so it may not be called once the
    // canvas has been destroyed below.
    const auto notifications = [] { return engine::findObject("LevelPanelCanvas")->childCount(); };

    awardClanCoins(10, engine::findObject("LevelPanelCanvas"));
    frames(2);
    EXPECT_EQ(notifications(), 0);
    EXPECT_TRUE(requests.empty());

    becomeMember(Role::STANDARD);
    // This index doubles the award: 10 coins show as "+20", and the request carries 20 as well, so
    // the notice and the clan's account agree.
    ShopItemsManager::vezazClubIndex = 1;
    awardClanCoins(10, engine::findObject("LevelPanelCanvas"));
    frames(2);
    ASSERT_EQ(notifications(), 1);
    EXPECT_EQ(textAt("LevelPanelCanvas/ClanCoinNotification/Amount/Text"), "+20");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests.front().body, R"({"vezazId":7,"memberId":70,"points":20})");

    // A notice must outlast the panel it was shown on. It moves to the Base canvas when its own
    // goes, and takes itself away within 2 seconds.
    engine::findObject("LevelPanelCanvas")->destroy();
    frames(2);
    EXPECT_EQ(textAt("Base/ClanCoinNotification/Amount/Text"), "+20");
    wait(2);
    EXPECT_FALSE(engine::findObject("Base/ClanCoinNotification"));
}

TEST_F(ClanRulesTest, TheCoinBadgeTellsMembersWhatTheirClanEarns) {
    // Each badge is named after its panel, so several can stand side by side and be read by name.
    const auto badge = [](std::string_view panel) {
        loadXml(fmt::format(R"(<Use name="Badge{0}" template="clans/ClanCoinBadge" panel="{0}"/>)", panel));
        frames(1);
    };
    badge("QuestScene");
    EXPECT_FALSE(isVisible("BadgeQuestScene"));

    becomeMember(Role::STANDARD);
    badge("LevelScene");
    badge("UnlockLocation");
    EXPECT_EQ(textAt("BadgeLevelScene/VezazClanCoinText"), "+10");
    EXPECT_EQ(textAt("BadgeUnlockLocation/VezazClanCoinText"), "+10000");
    // The index is set before the badge is loaded, so that its text is made with it.
    ShopItemsManager::vezazClubIndex = 1;
    badge("PrestigeScene");
    EXPECT_EQ(textAt("BadgePrestigeScene/VezazClanCoinText"), "+3000");
}

TEST_F(ClanRulesTest, ABuyEarnsTheClanCoinsForEachBoostLevelItPasses) {
    answerWith(R"({"status":"success"})");
    loadXml(R"(<Canvas name="LevelPanelCanvas"/>)");
    becomeMember(Role::STANDARD);
    // So much cash that the price cannot hold the purchase below the second boost level.
    GameManager::setCashMoney(GameManager::getCurrentLocation(), 1e30);

    IdleBase& unit = *engine::findAny<IdleBase>();
    const int firstBoost = unit.rules().nextBoostLevel(unit.getIdleLevel());
    const int secondBoost = unit.rules().nextBoostLevel(firstBoost);
    // Buys up to the second boost level in one go. With boosts at 10 and 25, say, a unit at level
    // 1 would buy 24 levels and pass both.
    unit.setBuyAmount(secondBoost - unit.getIdleLevel());
    unit.BuyLevel();
    frames(2);

    EXPECT_EQ(engine::findObject("LevelPanelCanvas")->childCount(), 2);
    // Two boosts give two awards of 10, each with its own notice and request, not a single one of
    // 20.
    ASSERT_EQ(requests.size(), 2U);
    for (const platform::HttpRequest& request : requests)
        EXPECT_EQ(request.body, R"({"vezazId":7,"memberId":70,"points":10})");
}

} // namespace
} // namespace game
