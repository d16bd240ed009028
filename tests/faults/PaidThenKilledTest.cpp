#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/core/Scenes.h"
#include "engine/widgets/Button.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/safes/Safes.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/capos/shards/KeyShop.h"
#include "game/clans/model/VezazController.h"
#include "game/clans/racketeering/Racketeering.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/fightmodes/bullets/BulletExchange.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/fightmodes/heist/HeistShop.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/foundation/online/Claims.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/time/GameClock.h"
#include "game/gear/chests/ChestManager.h"
#include "game/gear/workercards/CardManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/minigames/MiniGamePersistency.h"
#include "game/minigames/gallery/MiniGameManager.h"
#include "game/minigames/gallery/Quests.h"
#include "game/minigames/gallery/Rewards.h"
#include "game/minigames/revolver/SpinController.h"
#include "game/progression/daily/DailyCalendar.h"
#include "game/progression/milestones/MilestoneManager.h"
#include "game/progression/skills/SkillPayments.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/VezazClubPanelController.h"
#include "game/social/gifts/FreeGifts.h"
#include "game/social/league/EventInfoController.h"
#include "game/social/league/EventRankingController.h"
#include "game/social/league/SeasonPass.h"
#include "game/social/mail/MailRewards.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/ChapterToUnlockFeatures.h"
#include "game/tutorials/firstcity/Tutorial.h"
#include "platform/files/DataFolder.h"
#include "support/GameTest.h"
#include "support/Properties.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace game {
namespace {

using engine::Json;

/// All that the player owns that a reward can bring, but the cities' cash, which the businesses earn as time goes, and
/// what the places that pay keep of what they have paid.
std::string holdings() {
    Json held = Json::object();
    held.set("boss money", GameManager::getBossMoney());
    held.set("diamonds", GameManager::getDiamonds());
    held.set("power-ups", engine::toJson(BoostManager::getInstance().availableBoostsList));
    held.set("vouchers", engine::toJson(InstantCashManager::getInstance().availableItemsList));
    held.set("bullet vouchers", engine::toJson(InstantBulletsManager::availableItemsList));
    for (const auto& [name, kind] :
         {std::pair{"rare safes", SafeRarityTypes::RareSafe}, {"legendary safes", SafeRarityTypes::LegendarySafe}})
        held.set(name, ShopItemsManager::getSafeAmount(kind));
    held.set("chests", Json::array({ChestManager::woodenchests, ChestManager::commonchests, ChestManager::rarechests,
                                    ChestManager::epicchests, ChestManager::legendarychests}));
    held.set("card packs", Json::array({ShopItemsManager::commonCardPacks, ShopItemsManager::rareCardPacks,
                                        ShopItemsManager::epicCardPacks, ShopItemsManager::legendaryCardPacks}));
    held.set("tickets", ShopItemsManager::revolverTickets);
    held.set("revolver spins", SpinController::getSpinsAvailable());
    held.set("keys", Json::array({CapoKeyManager::getMasterKeyAmount(), CapoKeyManager::getLegendaryKeyAmount()}));
    Json capos = Json::object();
    for (const CapoPtr& capo : CapoManager::ownedCapoList)
        capos.set(capo->fullName, capo->amount);
    held.set("capos", capos);
    int cardCopies = 0;
    for (const CardManager::OwnedCard& owned : CardManager::getCardList())
        cardCopies += owned.copies;
    held.set("worker cards", Json::array({std::ssize(CardManager::getCardList()), cardCopies}));
    // The heist's state is read by the fight scene alone.
    if (engine::findAny<HeistManager>()) {
        held.set("heist points", HeistManager::totalHeistPoints);
        held.set("heist goods bought", engine::toJson(HeistManager::itemBoughtList));
    }
    held.set("daily reward's day", DailyCalendar::nextDay());
    held.set("season", Json::array({EventRankingController::record().totalSeasonPoints,
                                    engine::toJson(SuperManagerController::collectedRewards)}));
    return held.dump();
}

/// A place that pays, in the scene where the player takes it.
struct Payer {
    std::string_view place;
    std::string_view scene;
    std::function<void()> pay;
    /// What earlier play would have saved for it.
    std::function<void()> prepare = [] {};
};

/// Three rows open and none of them taken, as earned and saved in earlier fights: a voucher, a power-up and three
/// mysterious safes.
void earnThreeRowsOfTheSeasonPass(engine::DateTime month) {
    EventRankingController::record().seasonPassMonth = month.ticks();
    EventRankingController::record().totalSeasonPoints = 80;
    EventRankingController::Save();
    SuperManagerController::collectedRewards.clear();
    SuperManagerController::saveToJSON();
}

/// As the server's answer to the claim pays it.
void claim(std::string_view kind, const Json& pays, const Json& answer) {
    static std::int64_t thing = 0;
    const std::optional<PendingClaim> claim = Claims::open(kind, ++thing, pays);
    Claims::answered(claim.value().id, answer);
}

/// A spin of the revolver, as earned and saved before.
void saveASpin() {
    SpinController::addNewSpins(1);
    SaveLoadManager::saveGameAndScene();
}

/// Spins the revolver once and cashes out what the shot won, under the first seed whose draw hits that kind.
void winAtTheRevolver(RevolverSpinSpinRewards kind) {
    SpinController::startSpinning(SpinPayment::withBossMoney(0));
    const auto& cylinder = SpinController::getActiveRevolverSpin().getRewardsInRevolver();
    const auto hits = [&cylinder, kind](int seed) {
        engine::random().seed(seed);
        return SpinController::winnerOfDraw(cylinder, engine::random().range(0, 1001))->getRewardType() == kind;
    };
    int seed = 1;
    while (!hits(seed)) {
        ASSERT_LT(++seed, 10000) << "no draw of the first spin wins that";
    }
    engine::random().seed(seed);
    SpinController::removeRewardFromRevolverCylinder(SpinController::getRewardFromSpinning());
    SpinController::setSpinToNextState();
    SpinController::cashOut();
}

const std::vector<Payer> payers{
    {"a free gift", "FightSystemScene",
     [] {
         const FreeGift safes{.id = 1, .type = FreeGift::FreeGiftItemType::LegendarySafe, .amount = 2};
         claim("gift", engine::toJson(safes), Json::object());
     }},
    {"a bonus code", "FightSystemScene", [] { claim("bonus", {}, Json::object({{"money", "750"}})); }},
    {"the heist shop's power-up", "FightSystemScene", [] { HeistShop::buyShopItem(0); },
     [] {
         HeistManager::totalHeistPoints = HeistShop::item(0).cost;
         HeistManager::itemBoughtList.clear();
         HeistManager::saveHeist();
     }},
    // The pass pays the month's rows as it opens, here over the map.
    {"the season pass's month end", "MapScene",
     [] { engine::scenes().loadNow("SeasonScene", engine::LoadMode::Added); },
     [] { earnThreeRowsOfTheSeasonPass(GameClock::utcNow().addMonths(-1)); }},
    {"a row of the season pass", "FightSystemScene", [] { SeasonPass::collect(1, false); },
     [] { earnThreeRowsOfTheSeasonPass(GameClock::utcNow()); }},
    {"a mail's power-up in the fight hub", "FightSystemScene", [] { MailRewards::grant("powerupx10", 600, "2", ""); }},
    {"a mail's safe in a business", "Scene_A1", [] { MailRewards::grant("legendarysafe", 2, "", ""); }},
    {"the daily reward", "Scene_A1", [] { DailyCalendar::collect(1); }},
    {"a racketeering's power-up", "QuarterScene",
     [] { RacketeeringReward(Rarity::Rare, RacketeeringRewards::PowerUp).grant(); }},
    {"a racketeering's voucher", "QuarterScene",
     [] { RacketeeringReward(Rarity::Epic, RacketeeringRewards::InstantCash).grant(); }},
    // The chest was saved before, so that the one that the opening takes shows on the disk.
    {"a chest's cards", "QuarterScene", [] { ChestManager::open(Card::RarityType::Rare); },
     [] {
         ChestManager::addRareChest();
         SaveLoadManager::saveGameAndScene();
     }},
    // A voucher lives in the game save alone, with the spin; safes live in the shop's store.
    {"the revolver's voucher", "FightSystemScene", [] { winAtTheRevolver(RevolverSpinSpinRewards::InstantCash); },
     saveASpin},
    {"the revolver's safe", "FightSystemScene", [] { winAtTheRevolver(RevolverSpinSpinRewards::Safe); }, saveASpin},
    {"the gallery's last stage", "MiniGame",
     [] {
         MiniGameManager::levelStage = 10;
         engine::scenes().base().holder().findAllInChildren<MiniGameRewardManager>().at(0)->getStoryMiniGameRewards();
     }},
    {"the family membership's days", "Scene_A1",
     [] {
         engine::scenes().loadNow("FamilyMembership", engine::LoadMode::Added);
         engine::findAny<VezazClubPanelController>()->onCollectButtonClicked();
     },
     [] {
         ShopItemsManager::vezazClubIndex = 1;
         ShopItemsManager::timeSinceLastLoginVezazClub = GameClock::localNow().addDays(-3).ticks();
         ShopItemsManager::SaveShopItemsToJSON();
     }},
    {"a safe's capo", "FightSystemScene",
     [] {
         ShopItemsManager::addSafe(SafeRarityTypes::RareSafe, 1);
         Safes::OpenMysteriousSafe(false, 1);
     }},
};

/// How a run ends after a payment, if it does.
enum class Ending { None, Quit, Kill };

class PaidThenKilled : public support::GameTest {
protected:
    /// What the player held before.
    static std::string pay(const Payer& payer) {
        open(payer.scene);
        frames(5);
        payer.prepare();
        const std::string before = holdings();
        payer.pay();
        return before;
    }

    /// The files of the game as they are now, in `folder`.
    void keepFilesIn(const support::TemporaryFolder& folder) const {
        platform::dataFolder().disk().awaitAll();
        std::filesystem::copy(dataFolder().path(), folder.path(), std::filesystem::copy_options::recursive);
    }

    /// Starts the game again on a copy of the files in `folder`, whatever the run before left.
    void startOn(const support::TemporaryFolder& folder) {
        quit();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder().path()))
            std::filesystem::remove_all(entry.path());
        std::filesystem::copy(folder.path(), dataFolder().path(), std::filesystem::copy_options::recursive);
        restart();
    }

    /// What the next start holds, in the scene where the payer paid.
    void end(Ending ending, const Payer& payer) {
        if (ending == Ending::Kill) kill();
        restart();
        open(payer.scene);
        frames(5);
    }
};

TEST_F(PaidThenKilled, EachPlaceThatPaysHasItsRewardOnTheDiskASecondLater) {
    for (const Payer& payer : payers) {
        const std::string before = pay(payer);
        wait(1);
        const std::string paid = holdings();
        EXPECT_NE(paid, before) << payer.place << " paid nothing";
        end(Ending::Kill, payer);
        EXPECT_EQ(holdings(), paid) << payer.place;
    }
}

// Payments at any of the places, one after another, the game killed or left at any moment after one or going on: each
// start holds all that was paid before it.
TEST_F(PaidThenKilled, EveryStartHoldsWhatWasPaidBeforeIt) {
    support::checkCases(30, [this] {
        const int payments = *rc::gen::inRange(1, 6);
        for (int payment = 0; payment < payments; ++payment) {
            const Payer& payer = payers.at(*rc::gen::inRange<std::size_t>(0, payers.size()));
            pay(payer);
            frames(*rc::gen::inRange(0, 120));
            const Ending ending = *rc::gen::element(Ending::None, Ending::Quit, Ending::Kill);
            if (ending == Ending::None) continue;
            const std::string paid = holdings();
            end(ending, payer);
            RC_ASSERT(holdings() == paid);
        }
    });
}

// A payment at any of the places, killed after each rename of the disk in turn: the next start holds all of it, with
// what it was paid from, or none of it.
TEST_F(PaidThenKilled, APaymentKilledAtAnyRenameIsThereWholeOrNotAtAll) {
    for (const Payer& payer : payers) {
        killAfterEachRename([&](int nth) {
            restart();
            open(payer.scene);
            frames(5);
            payer.prepare();
            platform::dataFolder().disk().awaitAll();
            const std::string before = holdings();
            stopDiskAfter(platform::Disk::Step::Rename, nth);
            payer.pay();
            frames(2);
            const std::string paid = holdings();
            EXPECT_NE(paid, before) << payer.place << " paid nothing";
            const bool wasKilled = platform::dataFolder().disk().hasStopped();
            end(Ending::Kill, payer);
            const std::string held = holdings();
            if (wasKilled)
                EXPECT_TRUE(held == before || held == paid)
                    << payer.place << " killed after rename " << nth << ": " << held;
            else
                EXPECT_EQ(held, paid) << payer.place << " never reached the disk";
            return wasKilled;
        });
    }
}

/// Commands of the play driver, one a line.
using Play = std::function<void(std::string_view script)>;

/// A purchase whose goods and price lie in two files, in the scene where the player makes it.
struct TwoFilePurchase {
    std::string_view what;
    std::string_view scene;
    /// Gives what the player needs to pay.
    std::function<void()> prepare;
    /// Through the play driver where the player taps.
    std::function<void(const Play& play)> buy;
    /// Both sides of the purchase, as the game holds them.
    std::function<std::string()> held;
    /// Gives what takes frames to come, as an account on the server or a form filled in.
    std::function<void(const Play& play)> prepareInPlay = [](const Play&) {};
    /// What the next start brings about in play before the purchase is read there.
    std::function<void(const Play& play)> startInPlay = [](const Play&) {};
    /// A player makes it once, so that each trial makes it as a new player.
    bool isOncePerPlayer = false;
};

/// Plays on until what the server's answer brings, which comes in real time, holds.
void playUntil(const Play& play, const std::function<bool()>& done) {
    for (int frame = 0; frame < 600 && !done(); ++frame) {
        play("wait 0.02");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(done());
}

/// A player on the server fills in the founding form in the clan lobby.
void fillInAFamily(const Play& play, std::string_view name) {
    if (!UserController::hasAccount()) UserController::RequestCreateUser();
    playUntil(play, [] { return UserController::hasAccount(); });
    engine::scenes().loadNow("VezazClanScene", engine::LoadMode::Added);
    playUntil(play, [] { return GetAllMafiasRequest::GetInstance().isRequestDone(); });
    play(fmt::format("wait 1\ntap RecommendationPanel/CreateButton\nwait 1\ntap InputField01\ntype \"{}\"\n"
                     "tap InputField02\ntype \"We pay first.\"\nwait 0.3",
                     name));
}

/// Taps the filled-in form's founding and waits for the server's answer.
void foundTheFamily(const Play& play) {
    play("tap CreateClanPanel/Content/CreateButton");
    playUntil(play, [] { return VezazController::isPlayerVezazMember(); });
}

/// The gift that the businesses give as the chapter that opens its feature in the quarter begins, with the mark that it
/// was given.
TwoFilePurchase quarterGift(std::string_view what, int chapter, std::function<std::string()> held) {
    return {what, "FightSystemScene",
            [chapter] {
                StoryQuestManager::chapterCounter = chapter - 1;
                StoryQuestManager::permanentSkippingStory = true;
                StoryQuestManager::saveQuestsToJson();
            },
            [](const Play& play) {
                engine::scenes().loadNow("Scene_A1");
                play("wait 0.4");
            },
            std::move(held)};
}

const std::vector<TwoFilePurchase> twoFilePurchases{
    {"a family founded for boss money", "QuarterScene", [] { GameManager::setBossMoney(1000); }, foundTheFamily,
     [] {
         return fmt::format("{} boss money, member {}", GameManager::getBossMoney(),
                            VezazController::isPlayerVezazMember());
     },
     [](const Play& play) {
         // Each trial founds a family of its own on the same server.
         static int foundings = 0;
         fillInAFamily(play, fmt::format("Paid In Full {}", ++foundings));
     },
     // A founding that the kill left open is asked again once the loading screen has found the server and a business
     // has loaded the saves.
     [](const Play& play) {
         engine::scenes().loadNow("LoadingScene");
         playUntil(play, [] { return UserController::accountStands(); });
         engine::scenes().loadNow("Scene_A1");
         playUntil(play, [] { return Claims::pendingOf("founding").empty(); });
         engine::scenes().loadNow("QuarterScene");
         play("wait 0.1");
     },
     true},
    {"skill points for boss money", "QuarterScene", [] { GameManager::setBossMoney(500); },
     [](const Play&) {
         ASSERT_TRUE(SkillPayments::payBossMoney(SkillTreeManager::getBossMoneyNeededToBuy(2)));
         SkillTreeManager::addSkillpoints(SkillColors::Red, 2);
         SkillPayments::save();
     },
     [] {
         return fmt::format("{} boss money, {} red points", GameManager::getBossMoney(),
                            SkillTreeManager::getSkillpoints(SkillColors::Red));
     }},
    {"a super manager's level for diamonds", "Scene_A1", [] { GameManager::setDiamonds(5000); },
     [](const Play&) { ASSERT_TRUE(SuperManagerController::buyLevel("Tino Tuner")); },
     [] {
         const SuperManagerObject* owned = SuperManagerController::findOwned("Tino Tuner");
         return fmt::format("{} diamonds, level {}", GameManager::getDiamonds(), owned ? owned->level : 0);
     }},
    {"an offer of the key shop for boss money", "FightSystemScene",
     [] {
         GameManager::setBossMoney(100000);
         KeyShop::renewOffersIfDue();
         CapoKeyManager::saveToJson();
     },
     [](const Play&) { ASSERT_TRUE(KeyShop::buyOffer(CapoKeyManager::getFightSystemShopOffers().at(0))); },
     [] {
         return fmt::format("{} boss money, {} offers, {}", GameManager::getBossMoney(),
                            CapoKeyManager::getFightSystemShopOffers().size(), holdings());
     }},
    {"a milestone's boss money", "QuarterScene",
     [] {
         MilestoneManager::fillEmptyList();
         MilestoneManager::milestones.at(0).fulfilled = true;
         StoryQuestPersistency::saveQuestsToJson();
     },
     [](const Play& play) {
         engine::scenes().loadNow("MilestoneScene", engine::LoadMode::Added);
         play("wait 1\ntap RewardPanel/RewardCompleted/CollectButton\nwait 0.5");
     },
     [] {
         return fmt::format("{} boss money, paid {}", GameManager::getBossMoney(),
                            MilestoneManager::milestones.at(0).displayed);
     }},
    {"a capo's level for bullets", "FightSystemScene",
     [] {
         CapoManager::addPlayerCapoToList();
         BulletManager::bullets = 100;
     },
     [](const Play& play) {
         engine::scenes().loadNow("CapoInventory", engine::LoadMode::Added);
         play("wait 0.4\ntap OwnedCardGrid/CapoCard[1]\nwait 0.4\ntap x1Button\nwait 0.4\n"
              "tap BottomNav/UpgradeButton\nwait 0.4");
     },
     [] { return fmt::format("{} bullets, level {}", BulletManager::bullets, CapoManager::getPlayerCapo()->level); }},
    {"bullets from the exchange for a city's cash", "FightSystemScene",
     [] { GameManager::setCashMoney(Location::Location1, 20000); },
     [](const Play& play) { play("wait 0.4\ntap ExchangeButton\nwait 0.4\ntap NYBullet/Button\nwait 0.4"); },
     [] {
         return fmt::format("{} cash, rung {}, {} bullets", GameManager::getCashMoney(Location::Location1).ToString(),
                            BulletExchange::GetStageForLcoation(Location::Location1), BulletManager::bullets);
     }},
    {"a gallery quest's boss money", "MiniGame",
     [] {
         auto& store = MiniGamePersistency::GetInstance();
         const int step = store.getQuestTaskQuestStep(TaskType::KillEnemies);
         const auto& tasks = MiniGameQuestManager::getTaskListBasedOnTaskType(TaskType::KillEnemies);
         const int needed = static_cast<int>(tasks.at(static_cast<std::size_t>(step)).amountNeeded.getValue());
         store.setQuestTaskProgress(TaskType::KillEnemies, needed - store.getQuestTaskProgress(TaskType::KillEnemies));
         store.saveToJSON();
     },
     [](const Play& play) {
         play("wait 0.4\ntap QuestsButton\nwait 0.4\ntap QuestEntry[1]/RewardPanel/RewardCompleted/CollectButton\n"
              "wait 0.4");
     },
     [] {
         return fmt::format("{} boss money, step {}", GameManager::getBossMoney(),
                            MiniGamePersistency::GetInstance().getQuestTaskQuestStep(TaskType::KillEnemies));
     }},
    {"skill points in the shop for boss money", "Scene_A1",
     [] {
         StoryQuestManager::chapterCounter = 5;
         StoryQuestManager::permanentSkippingStory = true;
         StoryQuestManager::saveQuestsToJson();
         GameManager::setBossMoney(200);
     },
     [](const Play& play) {
         engine::scenes().loadNow("ShopScene", engine::LoadMode::Added);
         play("wait 0.4\ntap BottomNav/Skillpoints\nwait 1\ntap NewYorkSkillPoint/ButtonBossMoney\nwait 0.5\n"
              "tap ConfirmPurchasePanelNewYorkSkillPoint/Content/Button\nwait 0.4");
     },
     [] {
         return fmt::format("{} boss money, {} red points", GameManager::getBossMoney(),
                            SkillTreeManager::getSkillpoints(SkillColors::Red));
     }},
    {"a league fight for boss money", "FightSystemScene",
     [] {
         // Into a weekend's league, whose free fights of the day were fought.
         while (!EventInfoController::IsDayDuringEventTime(GameClock::utcNow().dayOfWeek()))
             engine::clock().shift(engine::TimeSpan::fromDays(1));
         EventRankingController::InitRankingEvent();
         EventRankingController::record().rankingFightStage.normalFightCounter = 2;
         EventRankingController::Save();
         GameManager::setBossMoney(1000);
     },
     [](const Play& play) {
         FightMenuPanelController::openEventPanel();
         play("wait 0.5\ntap BottomBar/ButtonPanel/BossMoneyButton\nwait 0.2");
     },
     [] {
         return fmt::format("{} boss money, {} fights bought", GameManager::getBossMoney(),
                            EventRankingController::record().rankingFightStage.bossMoneyFightCounter);
     }},
    {"the first business's tutorial gift with its step", "Scene_A1",
     [] { TutorialSettings::SetInt(firstSceneId, Tutorial::ShopTutorialStep); },
     [](const Play& play) {
         engine::scenes().loadNow("ShopScene", engine::LoadMode::Added);
         play("wait 0.4\ntap 1h2x/FreeButton\nwait 0.4");
     },
     [] {
         return fmt::format("step {}, offer until {}, {}", TutorialSettings::GetInt(firstSceneId),
                            ShopItemsManager::getPackageTimeStamp(IAPOffers::DoubleIncomeBonus).ticks(),
                            engine::toJson(BoostManager::getInstance().availableBoostsList).dump());
     }},
    quarterGift("the quarter's chest", ChapterToUnlockFeatures::outfitsAndChestInventoryIntroducedChapter,
                [] {
                    return fmt::format("{} wooden chests, given {}", ChestManager::woodenchests,
                                       TutorialSettings::GetInt("ChestGiftGiven"));
                }),
    quarterGift("the quarter's revolver ticket", ChapterToUnlockFeatures::rouletteIntroducedChapter,
                [] {
                    return fmt::format("{} tickets, given {}", ShopItemsManager::revolverTickets,
                                       TutorialSettings::GetInt("RouletteGiftGiven"));
                }),
};

// Goods bought in one file with a price paid from another, killed after each rename of the disk in turn: the next
// start holds the goods with their price paid, or neither.
TEST_F(PaidThenKilled, APurchaseAcrossTwoFilesKilledAtAnyRenameIsThereWithItsPriceOrNotAtAll) {
    for (const TwoFilePurchase& purchase : twoFilePurchases) {
        // Each trial starts on the files as the rows before left them, or a new player's none.
        const support::TemporaryFolder startingFiles;
        if (!purchase.isOncePerPlayer) keepFilesIn(startingFiles);
        killAfterEachRename([&](int nth) {
            startOn(startingFiles);
            open(purchase.scene);
            frames(5);
            purchase.prepare();
            purchase.prepareInPlay([this](std::string_view script) { play(script); });
            SaveLoadManager::saveGameAndScene();
            platform::dataFolder().disk().awaitAll();
            const std::string before = purchase.held();
            stopDiskAfter(platform::Disk::Step::Rename, nth);
            purchase.buy([this](std::string_view script) { play(script); });
            const std::string paid = purchase.held();
            EXPECT_NE(paid, before) << purchase.what << " bought nothing";
            const bool wasKilled = platform::dataFolder().disk().hasStopped();
            kill();
            restart();
            open(purchase.scene);
            frames(5);
            purchase.startInPlay([this](std::string_view script) { play(script); });
            const std::string found = purchase.held();
            if (wasKilled)
                EXPECT_TRUE(found == before || found == paid)
                    << purchase.what << " killed after rename " << nth << ": " << found;
            else
                EXPECT_EQ(found, paid) << purchase.what << " never reached the disk";
            return wasKilled;
        });
    }
}

// The tap takes the founding's price at once, and any save before the server answers writes the money without it: a
// refusal gives it back on the disk too.
TEST_F(PaidThenKilled, AFoundingRefusedAfterASaveHasItsPriceBackOnTheDisk) {
    open("QuarterScene");
    frames(5);
    GameManager::setBossMoney(1000);
    const Play play = [this](std::string_view script) { this->play(script); };
    // A name that one of the families on every server has.
    fillInAFamily(play, "Harbor Syndicate");
    // The tap and a save, as the pause's, within one frame, which no answer can come before.
    engine::getComponent<engine::Button>("CreateClanPanel/Content/CreateButton").onClick();
    ASSERT_EQ(GameManager::getBossMoney(), 1000 - VezazFamily::priceForCreatingVezaz);
    SaveLoadManager::saveGameAndScene();
    untilAnswered([] { return isVisible("NameTakenNotice"); });
    kill();
    restart();
    open("QuarterScene");
    frames(5);
    EXPECT_EQ(GameManager::getBossMoney(), 1000);
    EXPECT_FALSE(VezazController::isPlayerVezazMember());
}

// A kill between the shop's gift step and the step that it chains to, as earlier builds wrote them one by one, leaves
// the step after the gift with the power-up not yet in the game save: the start that shows the gift's step again pays
// it.
TEST_F(PaidThenKilled, AStartThatShowsTheShopsGiftAgainPaysWhatTheKillLost) {
    open("Scene_A1");
    frames(5);
    TutorialSettings::SetInt(firstSceneId, Tutorial::ShopTutorialStep + 1);
    TutorialSettings::Save(true);
    ShopItemsManager::setPackageTimeStamp(GameClock::utcNow().addDays(1), IAPOffers::DoubleIncomeBonus);
    ShopItemsManager::saveWithGame();
    platform::dataFolder().disk().awaitAll();
    ASSERT_TRUE(BoostManager::getInstance().availableBoostsList.empty());
    kill();
    restart();
    open("Scene_A1");
    frames(5);
    EXPECT_EQ(TutorialSettings::GetInt(firstSceneId), Tutorial::ShopTutorialStep + 2);
    EXPECT_EQ(engine::toJson(BoostManager::getInstance().availableBoostsList).dump(),
              engine::toJson(std::vector{BoostInfo("1hx2", 1, 2, 3600)}).dump());
}

} // namespace
} // namespace game
