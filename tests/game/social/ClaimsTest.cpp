#include "engine/Engine.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/clans/racketeering/RacketeeringManager.h"
#include "game/clans/racketeering/RacketeeringRequests.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/gifts/FreeGifts.h"
#include "game/social/mail/MailBoxPanelController.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Preferences.h"
#include "platform/net/Http.h"
#include "server/Seed.h"
#include "server/Server.h"
#include "support/GameTest.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace game {
namespace {

constexpr int mailMoney = 25;
constexpr int giftMoney = 40;
constexpr int bonusMoney = 750;
constexpr int giftId = 7;

/// A game on a server of its own, which holds a mail, a gift and a bonus for everyone, and a racketeering that the
/// player starts with boss money among its rewards.
class ClaimsGame : public support::GameTest {
public:
    explicit ClaimsGame(std::string_view mailReward = R"({"type":"bossmoney","value":25,"icon":""})") {
        std::ofstream(seed) << R"({"mails":[{"mail_id":1,"title":"Welcome","message":"","mail_type":"gift",)"
                            << R"("display_icon":"","sender_info":"The Don",)"
                            << R"("reward_detail":[)" << mailReward << "]}],"
                            << R"("gifts":[{"id":7,"titel":"Daily","type":"BossMoney","amount":40,"duration":0}],)"
                            << R"("bonuses":[{"id":1,"money":750}]})";
        server.emplace(serverFolder.path() / "server.db");
        serverOption = server->address();
        startAgain();
        UserController::RequestCreateUser();
        untilAnswered([] { return UserController::hasAccount(); });
    }

    ~ClaimsGame() override { otherDataFolder.clear(); }

    /// A new run on the same folder. Nothing here saves the boss money, so each run counts from none.
    void startAgain() {
        restart();
        useSeed();
        loadXml(R"(<Object name="Scripts"/>)");
        GameManager::setBossMoney(0);
    }

    /// Each run of the game starts with its own settings.
    void useSeed() const { server::seedFile.set(seed.string()); }

    /// The requests and their answers go in real time.
    static void settle() {
        for (int frame = 0; frame < 30; ++frame) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void openMailBox() {
        open("MailBoxScene", engine::LoadMode::Added);
        settle();
    }

    /// Its rewards are boss money alone, so that what it pays shows in the boss money.
    static int startRacketeering() {
        RacketeeringManager::resetRacketeerings();
        Racketeering offer = RacketeeringManager::getAllRacketeerings().at(0);
        offer.expeditionRewards = {RacketeeringReward(offer.rarityType, RacketeeringRewards::BossMoney)};
        CreateRacketeeringRequest::GetInstance().createRackteeringRequest(offer, {});
        untilAnswered([] { return RacketeeringManager::getActiveRacketeering().has_value(); });
        return RacketeeringReward::getBossMoneyRewardIndex(offer.rarityType);
    }

    static void letTheRacketeeringRun() {
        const Rarity rarity = RacketeeringManager::getActiveRacketeering()->rarityType;
        engine::clock().shift(
            engine::TimeSpan::fromSeconds(RacketeeringManager::getDurationForExpeditionInSeconds(rarity)));
    }

    /// Nothing once it has been collected.
    static void collectRacketeering() {
        const std::optional<Racketeering>& active = RacketeeringManager::getActiveRacketeering();
        if (!active) return;
        DeleteRacketeeringRequest::GetInstance().requestDeactivateRacketeering(active->id, {}, {});
        settle();
    }

    void openMailBoxAndCollect() {
        openMailBox();
        play("tap MailRow(Clone)/CollectButton\nwait 0.5");
        settle();
    }

    static void collectGift() {
        CollectGiftRequest::GetInstance().CollectFreeGift(
            {.id = giftId, .type = FreeGift::FreeGiftItemType::BossMoney, .amount = giftMoney});
        settle();
    }

    static void listGifts() {
        FreeGiftRequest::GetInstance().GetFreeGifts();
        settle();
    }

    void openBonusScene() {
        open("BonusScene", engine::LoadMode::Added);
        settle();
    }

    int racketeeringMoney = 0;

    support::TemporaryFolder serverFolder;
    const std::filesystem::path seed = serverFolder.path() / "seed.json";
    std::optional<server::Server> server;
};

/// Each kind of claim: how the player asks for it, and how the game next lists that kind, which sends again what got
/// no answer.
struct Kind {
    const char* name;
    /// A part of the address of the request that carries the claim.
    const char* address;
    void (*prepare)(ClaimsGame& test);
    void (*claim)(ClaimsGame& test);
    void (*nextList)(ClaimsGame& test);
};

const std::array kinds{
    Kind{"Mail", "removeMail", [](ClaimsGame&) {}, [](ClaimsGame& test) { test.openMailBoxAndCollect(); },
         [](ClaimsGame& test) { test.openMailBox(); }},
    Kind{"Gift", "collect_free_gift", [](ClaimsGame&) {}, [](ClaimsGame&) { ClaimsGame::collectGift(); },
         [](ClaimsGame&) { ClaimsGame::listGifts(); }},
    Kind{"Bonus", "bonusCheck", [](ClaimsGame&) {}, [](ClaimsGame& test) { test.openBonusScene(); },
         [](ClaimsGame& test) { test.openBonusScene(); }},
    Kind{"Racketeering", "delete_racketeering",
         [](ClaimsGame& test) {
             test.racketeeringMoney = ClaimsGame::startRacketeering();
             ClaimsGame::letTheRacketeeringRun();
         },
         [](ClaimsGame&) { ClaimsGame::collectRacketeering(); },
         [](ClaimsGame&) { ClaimsGame::collectRacketeering(); }},
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

class LostAnswers : public ClaimsGame, public testing::WithParamInterface<Kind> {};

int paidBy(const Kind& kind, const ClaimsGame& test) {
    const std::string name = kind.name;
    if (name == "Mail") return mailMoney;
    if (name == "Gift") return giftMoney;
    if (name == "Bonus") return bonusMoney;
    return test.racketeeringMoney;
}

// The server takes the thing and its answer is lost; the game quits before it asks again.
TEST_P(LostAnswers, AClaimWhoseAnswerGotLostPaysOnceWithTheNextListAfterARestart) {
    const Kind& kind = GetParam();
    kind.prepare(*this);
    const int paid = paidBy(kind, *this);
    ASSERT_GT(paid, 0);
    GameManager::setBossMoney(0);

    platform::http().loseNextAnswers(kind.address);
    kind.claim(*this);
    EXPECT_EQ(GameManager::getBossMoney(), 0) << "no answer, no payment";

    startAgain();
    kind.nextList(*this);
    EXPECT_EQ(GameManager::getBossMoney(), paid);

    startAgain();
    kind.nextList(*this);
    EXPECT_EQ(GameManager::getBossMoney(), 0) << "paid once, in the run before";
}

// The answer is lost and the game quits. The next start finds the server on its loading screen, which has no save to
// pay into, and sends the claim again once the first business has loaded its saves, before the player opens any screen
// of its kind.
TEST_P(LostAnswers, TheNextStartSendsAClaimAgainThatGotNoAnswerOnceABusinessHasLoadedItsSaves) {
    const Kind& kind = GetParam();
    open("Scene_A1");
    const double saved = GameManager::getBossMoney();
    startAgain();
    kind.prepare(*this);
    const int paid = paidBy(kind, *this);
    GameManager::setBossMoney(0);
    platform::http().loseNextAnswers(kind.address);
    kind.claim(*this);
    ASSERT_EQ(GameManager::getBossMoney(), 0);

    startAgain();
    open("LoadingScene");
    untilAnswered([] { return UserController::accountStands(); });
    settle();
    EXPECT_EQ(GameManager::getBossMoney(), 0) << "paid on the loading screen";
    open("Scene_A1");
    untilAnswered([saved] { return GameManager::getBossMoney() > saved; });
    settle();
    EXPECT_EQ(GameManager::getBossMoney(), saved + paid);
}

INSTANTIATE_TEST_SUITE_P(EachKind, LostAnswers, testing::ValuesIn(kinds),
                         [](const testing::TestParamInfo<Kind>& kind) { return std::string(kind.param.name); });

/// A welcome mail that pays into one file: the game save, the shop's or the shards'.
struct SavedReward {
    const char* name;
    const char* reward;
    int paid;
    int (*held)();
};

const std::array savedRewards{
    SavedReward{"BossMoney", R"({"type":"bossmoney","value":25,"icon":""})", 25,
                [] { return static_cast<int>(GameManager::getBossMoney()); }},
    SavedReward{"Safe", R"({"type":"raresafe","value":1,"icon":""})", 1,
                [] { return ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe); }},
    SavedReward{"Shards", R"({"type":"masterkey","value":2,"icon":""})", 2, &CapoKeyManager::getMasterKeyAmount},
};

void PrintTo(const SavedReward& reward, std::ostream* out) {
    *out << reward.name;
}

/// The player in the first business, where the game saves what it pays.
class SavedClaims : public ClaimsGame, public testing::WithParamInterface<SavedReward> {
public:
    SavedClaims() : ClaimsGame(GetParam().reward) { enterBusiness(); }

    void enterBusiness() {
        open("Scene_A1");
        settle();
    }

    /// What the saves hold, as a new run reads them in the business.
    int saved() {
        restart();
        useSeed();
        enterBusiness();
        return GetParam().held();
    }

    void collectWelcomeMail() {
        openMailBox();
        play("tap MailRow(Clone)/CollectButton\nwait 0.5");
        settle();
    }

    /// A new player, with the welcome mail of his own.
    void startAsNewPlayer(const std::string& name) {
        otherDataFolder = dataFolder().path() / name;
        restart();
        useSeed();
        UserController::RequestCreateUser();
        untilAnswered([] { return UserController::hasAccount(); });
        enterBusiness();
    }
};

// The collect's answer is lost and the game is left with the claim open. The next start finds the server on its
// loading screen; the claim pays once the business has loaded the saves that it pays into, and is in them after a
// restart.
TEST_P(SavedClaims, AClaimSentAgainAtTheNextStartIsInTheSavesAfterARestart) {
    const int before = GetParam().held();
    platform::http().loseNextAnswers("removeMail");
    collectWelcomeMail();
    ASSERT_EQ(GetParam().held(), before);

    boot();
    untilAnswered([] { return UserController::accountStands(); });
    settle();
    enterBusiness();
    EXPECT_EQ(saved(), before + GetParam().paid);
}

// The game is killed after each rename of the collect's payment in turn, before it quits. The next start holds the
// payment once: the claim that the kill left open pays with the mail box's next list, and one that ended paid nothing
// again.
TEST_P(SavedClaims, AKillAfterAnyRenameOfAPaymentLeavesItPaidOnce) {
    for (int nth = 1;; ++nth) {
        startAsNewPlayer("kill after rename " + std::to_string(nth));
        const int before = GetParam().held();
        openMailBox();
        stopDiskAfter(platform::Disk::Step::Rename, nth);
        play("tap MailRow(Clone)/CollectButton\nwait 0.5");
        settle();
        const bool wasKilled = platform::dataFolder().disk().hasStopped();

        restart();
        useSeed();
        enterBusiness();
        openMailBox();
        EXPECT_EQ(saved(), before + GetParam().paid) << "killed after rename " << nth;
        if (!wasKilled) break;
    }
}

// The disk is full as the claim's answer comes, and refuses its payment and its end. Once there is room again, a save
// in play writes only the game save; a kill then must not leave the claim open beside what it paid.
TEST_P(SavedClaims, APaymentThatAFullDiskRefusedReachesItWithTheNextSaveAndPaysOnce) {
    const int before = GetParam().held();
    platform::http().loseNextAnswers("removeMail");
    collectWelcomeMail();
    platform::Disk& disk = platform::dataFolder().disk();
    disk.setFull(true);
    Claims::resendOf("mail");
    settle();
    ASSERT_EQ(GetParam().held(), before + GetParam().paid) << "paid in memory";
    disk.setFull(false);
    SaveLoadManager::Save();
    kill();

    restart();
    useSeed();
    enterBusiness();
    openMailBox();
    EXPECT_EQ(saved(), before + GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(EachFile, SavedClaims, testing::ValuesIn(savedRewards),
                         [](const testing::TestParamInfo<SavedReward>& reward) {
                             return std::string(reward.param.name);
                         });

// Two copies of the game on one account list the welcome mail; the other one, which speaks to the server as the game
// does, collects it first.
TEST_F(ClaimsGame, ASecondGameOnTheAccountIsRefusedAndItsMailGoesWithANote) {
    openMailBox();
    ASSERT_TRUE(isVisible("MailRow(Clone)"));

    httplib::Client otherGame(server->address());
    const auto askAsTheOtherGame = [&otherGame](const std::string& route, const std::string& claimId) {
        engine::Json data = engine::Json::object({{"game_code", "cvd"},
                                                  {"user_id", UserController::GetUserId()},
                                                  {"mail_id", claimId.empty() ? 0 : 1},
                                                  {"platform", "android"},
                                                  {"api_secret", UserController::GetAPISecret()}});
        if (!claimId.empty()) data.set("claim_id", claimId);
        const auto answer =
            otherGame.Post(route, engine::Json::object({{"data", data.dump()}}).dump(), "application/json");
        return answer ? engine::Json::parse(answer->body) : engine::Json();
    };
    EXPECT_EQ(askAsTheOtherGame("/getMailForCorvadoPublish/S_1_0_0/", "")["data"].size(), 1U);
    ASSERT_EQ(askAsTheOtherGame("/removeMailForCorvadoPublish/S_1_0_0/", "the-other-game")["error_code"].toInt(), 0);

    play("tap MailRow(Clone)/CollectButton\nwait 0.5");
    settle();
    EXPECT_EQ(GameManager::getBossMoney(), 0) << "paid in the other game alone";
    EXPECT_FALSE(isVisible("MailRow(Clone)"));
    EXPECT_EQ(textAt("NotEnoughCash/Text"), "Already collected by another game on this account.");
}

// A racketeering that pays boss money and skill points, killed after each rename of its collect in turn. The skill
// tree's save must not take the boss money to the disk ahead of the claim's end: the next start holds it once, paid by
// the collect or by the next one, which sends the open claim again.
TEST_F(ClaimsGame, AKillAfterAnyRenameOfARacketeeringsPaymentLeavesItPaidOnce) {
    for (int nth = 1;; ++nth) {
        otherDataFolder = dataFolder().path() / ("kill after rename " + std::to_string(nth));
        restart();
        useSeed();
        UserController::RequestCreateUser();
        untilAnswered([] { return UserController::hasAccount(); });
        open("Scene_A1");
        RacketeeringManager::resetRacketeerings();
        Racketeering offer = RacketeeringManager::getAllRacketeerings().at(0);
        offer.expeditionRewards = {RacketeeringReward(offer.rarityType, RacketeeringRewards::BossMoney),
                                   RacketeeringReward(offer.rarityType, RacketeeringRewards::SkillPoint)};
        CreateRacketeeringRequest::GetInstance().createRackteeringRequest(offer, {});
        untilAnswered([] { return RacketeeringManager::getActiveRacketeering().has_value(); });
        RacketeeringManager::setRemainingRacketeeringTimeOn0();
        const double before = GameManager::getBossMoney();
        const int money = RacketeeringReward::getBossMoneyRewardIndex(offer.rarityType);

        stopDiskAfter(platform::Disk::Step::Rename, nth);
        collectRacketeering();
        const bool wasKilled = platform::dataFolder().disk().hasStopped();
        restart();
        useSeed();
        open("Scene_A1");
        collectRacketeering();
        restart();
        open("Scene_A1");
        EXPECT_EQ(GameManager::getBossMoney(), before + money) << "killed after rename " << nth;
        if (!wasKilled) break;
    }
    otherDataFolder.clear();
}

TEST_F(ClaimsGame, ARacketeeringIsCollectedOnlyOnceItsTimeHasRunOrItWasEndedAtOnce) {
    const int money = startRacketeering();
    GameManager::setBossMoney(0);
    collectRacketeering();
    EXPECT_EQ(GameManager::getBossMoney(), 0) << "the server's clock says it still runs";
    EXPECT_TRUE(RacketeeringManager::getActiveRacketeering().has_value());

    // As the Invite button does.
    RacketeeringManager::setRemainingRacketeeringTimeOn0();
    collectRacketeering();
    EXPECT_EQ(GameManager::getBossMoney(), money);
    EXPECT_FALSE(RacketeeringManager::getActiveRacketeering().has_value());
}

} // namespace
} // namespace game
