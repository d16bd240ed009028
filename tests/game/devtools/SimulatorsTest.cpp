/*
 * Runs the balancing and capo upgrade simulators without a server and checks their reports, the
 * operations behind their buttons and the rules they calculate with. Most tests first run the tool
 * through DevTools with a fixed random seed, because that run sets up the BalancingSimulator
 * component they then look up and question. The chapter and fight level are written straight into
 * that component through reference accessors and stay set until the next write. Capos made by hand
 * are kept in a shared list, so that references to them stay valid.
 */
#include "engine/base/Random.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/safes/SafeRarityTypes.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/simulators/BalancingSimulator.h"
#include "game/devtools/simulators/SimulatorReport.h"
#include "game/devtools/simulators/TestCapoUpgrade.h"
#include "game/gear/collection/GearData.h"
#include "platform/files/Preferences.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {
namespace {

using Rarity = Capo::CapoRarityType;

class Simulators : public support::GameTest {
protected:
    /// As the program runs a simulator: without a server.
    Simulators() {
        // The restart must follow the option, so that the game comes up again with it in force.
        serverOption = app::GameRun::noServer;
        restart();
    }

    // Seeds the shared random generator directly before the run, so draws made earlier in a test
    // cannot change the report. The callback lets the simulator advance the game by one frame at a
    // time. The name must be a known tool, as the result of the lookup is dereferenced unchecked.
    std::vector<std::string> runTool(std::string_view name, std::uint64_t seed) {
        engine::random().seed(seed);
        return DevTools::runSimulator(*DevTools::find(name), [] { frames(1); });
    }

    /// Every file of the data folder, by name, with its bytes.
    std::map<std::string, std::string> dataFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder().path())) {
            // The log is left out, since running a tool may add lines to it without touching a
            // save.
            if (!entry.is_regular_file() || entry.path().filename() == "corvado.log") continue;
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files[entry.path().string()] = bytes.str();
        }
        return files;
    }

    static test& balancing() { return engine::getComponent<test>("BalancingSimulator"); }

    // The reference stays good when the list grows, because the list holds shared pointers and
    // only those move. Straight after a call, held.back() is the entry for the same capo, which
    // the tests use to build the list of capos on offer.
    static Capo& capo(Rarity rarity, int amount, const std::string& name, Capo::CapoClass capoClass) {
        auto record = std::make_shared<Capo>();
        record->fullName = name;
        record->capoRarityType = rarity;
        record->amount = amount;
        record->capoClass = capoClass;
        held.push_back(record);
        return *record;
    }

    static inline CapoList held;
};

TEST_F(Simulators, TheSameSeedGivesTheSameReportAndTheSavesStayAsTheyWere) {
    const auto before = dataFiles();
    const Capo& firstLibraryCapo = *CapoManager::GetAllCapoList().front();
    // Copied as a number, because the reference above would show a changed level on both sides of
    // the later comparison.
    const int level = firstLibraryCapo.level;

    for (const std::string_view name : {"BalancingSimulator", "CapoUpgradeSimulator"}) {
        const std::vector<std::string> first = runTool(name, 5);
        EXPECT_EQ(runTool(name, 5), first) << name;
        // Another seed must change the report; otherwise a tool that ignored the random generator
        // would pass the check for equal runs.
        EXPECT_NE(runTool(name, 6), first) << name;
    }
    EXPECT_EQ(dataFiles(), before);
    EXPECT_FALSE(platform::preferences().hasKey("FirstCapo"));
    EXPECT_EQ(firstLibraryCapo.level, level) << "the simulator works on copies";
}

TEST_F(Simulators, EachFurtherOperationHasAButtonThatReports) {
    runTool("BalancingSimulator", 3);
    const Capo& best = *balancing().owned().front();
    const int level = best.level;
    play("tap LevelUpButton\nwait 0.1");
    // Both outcomes pass, because the draws of the run decide whether the first owned capo has
    // already reached its cap.
    EXPECT_TRUE(best.level == level + 1 || best.level == level) << "one level, unless at the star's cap";
    EXPECT_NE(textAt("Operations/Output").find(best.fullName), std::string::npos);

    // The pack comes before the equip button, so that there are new cards to hand out when gear is
    // put on.
    const std::size_t cards = balancing().gearCards().size();
    play("tap LegendaryPackButton\nwait 0.1");
    EXPECT_GT(balancing().gearCards().size(), cards);
    EXPECT_NE(textAt("Operations/Output").find("Legendary pack opened"), std::string::npos);
    play("tap EquipButton\nwait 0.1");
    EXPECT_FALSE(best.gearCards.empty());

    const std::vector<std::pair<std::string, std::string>> reports{
        {"StarUpButton", ""},
        {"PacksButton", "Chapter 70: "},
        {"SafeCardButton", "A normal safe gives a "},
        {"EndResultButton", "Rare: "},
        {"CompareLevelsButton", "|"},
        {"CapoStatsButton", "|"},
        {"EnemyTotalsButton", "Story fight 0: health "},
        {"PassiveScalingButton", " passive scaling factors"},
    };
    // The buttons are tapped one after another with no new run between them, so each works on what
    // the earlier ones left behind. The whole output is printed on a mismatch, since the expected
    // text is only a fragment of it.
    for (const auto& [button, expected] : reports) {
        play("tap " + button + "\nwait 0.1");
        EXPECT_NE(textAt("Operations/Output").find(expected), std::string::npos)
            << button << ": " << textAt("Operations/Output");
        EXPECT_NE(textAt("Operations/Output"), " ") << button;
    }
}

TEST_F(Simulators, TheBalancingReportCoversEveryChapterAndBucket) {
    const std::vector<std::string> labels = runTool("BalancingSimulator", 1);
    // Stops the test here if a label is missing, as the indexes up to 3 below would otherwise read
    // past the end.
    ASSERT_EQ(labels.size(), 4U);
    EXPECT_NE(labels[0].find("Chapter:\n3Legendary Safes :"), std::string::npos);
    EXPECT_NE(labels[0].find("\nChapter 70: "), std::string::npos);
    for (const char* bucket : {"\n0-30: ", "\n31-40: ", "\n41-50: ", "\n51-60: ", "\n61-71: "})
        EXPECT_NE(labels[2].find(bucket), std::string::npos) << bucket;
    // One line break for each chapter: 69 - 3 + 1 = 67.
    EXPECT_EQ(std::ranges::count(labels[3], '\n'), 67) << "the collection after chapters 3 to 69";
}

TEST_F(Simulators, BonusFightsPaySafesAtTheirLevelsAndDoubleBulletsAtBossLevels) {
    runTool("BalancingSimulator", 1);
    test& simulator = balancing();
    using Reward = test::FightReward::FightRewards;
    // Chapter, level, and the kind of the last reward.
    const std::vector<std::tuple<int, int, Reward>> cases{
        {5, 4, Reward::GoldenSafe},       {5, 14, Reward::GoldenSafe}, {5, 5, Reward::Bullets},
        {12, 44, Reward::GoldenSafe},     {12, 4, Reward::GoldenSafe}, {12, 9, Reward::Bullets},
        {20, 34, Reward::MysteriousSafe}, {20, 35, Reward::Bullets}};
    // In this table the levels that end in 4 close with a safe and the others with bullets.
    // Chapter 20 gives a mysterious safe where chapters 5 and 12 give a golden one. Bullets come
    // first in every case, so only the last reward tells the levels apart.
    for (const auto& [chapter, level, last] : cases) {
        simulator.chapter() = chapter;
        simulator.fightLevel() = level;
        const std::vector<test::FightReward> rewards = simulator.getFightRewards(false);
        EXPECT_EQ(rewards.back().fightRewards, last) << chapter << " " << level;
        EXPECT_EQ(rewards.front().fightRewards, Reward::Bullets);
    }
    simulator.chapter() = 20;
    simulator.fightLevel() = 35;
    // Compared with the simulator's own bullet figure for the same chapter and level, so the check
    // holds the doubling and not a fixed sum.
    EXPECT_EQ(simulator.getFightRewards(false).front().amount, 2 * simulator.getFightBulletRewards());
    simulator.fightLevel() = 34;
    EXPECT_EQ(simulator.getFightRewards(false).front().amount, simulator.getFightBulletRewards())
        << "a safe level is not doubled";

    EXPECT_EQ(test::calculateBulletOverTime(100, test::TimeFactor::verystrong), 700);
    simulator.chapter() = 38;
    EXPECT_EQ(simulator.getTimeFactorForChapter(), test::TimeFactor::strong);
    simulator.chapter() = 47;
    EXPECT_EQ(simulator.getTimeFactorForChapter(), test::TimeFactor::normal);
    simulator.chapter() = 13;
    // With true passed, the first reward is a safe instead of bullets. Its kind differs between
    // chapters 13 and 14, and by chapter 25 two are paid.
    EXPECT_EQ(simulator.getFightRewards(true).front().fightRewards, Reward::MysteriousSafe);
    simulator.chapter() = 14;
    EXPECT_EQ(simulator.getFightRewards(true).front().fightRewards, Reward::GoldenSafe);
    simulator.chapter() = 25;
    EXPECT_EQ(simulator.getFightRewards(true).front().amount, 2);
}

TEST_F(Simulators, APremiseTakesCardsInOrderAndTheDryRunLeavesThemAlone) {
    runTool("BalancingSimulator", 1);
    Capo& epic = capo(Rarity::Epic, 4, "Epic One", Capo::CapoClass::Tank);
    // The list shares the capo with the reference above, so cards taken through the list show up
    // in epic.amount.
    const CapoList available{held.back()};
    const UpgradeCapo same{.capoRarityType = Rarity::Epic, .amount = 3, .sameCapo = true};
    const UpgradeCapo anyEpic{.capoRarityType = Rarity::Epic, .capoClass = Capo::CapoClass::None, .amount = 2};
    // Each call takes the cards it returns: 4 - 3 leaves 1, and the next premise asks for 2 but
    // gets that 1, which leaves 0. A premise that cannot be met still returns what it found, so
    // the size has to be compared with the amount asked for.
    EXPECT_EQ(test::premiseFulfilled(epic, available, same).size(), 3U);
    EXPECT_EQ(test::premiseFulfilled(epic, available, anyEpic).size(), 1U) << "one card was left";
    EXPECT_EQ(epic.amount, 0);

    Capo& legendary = capo(Rarity::Legendary, 0, "Legend", Capo::CapoClass::Fighter);
    const Capo& player = capo(Rarity::Player, 2, "Me", Capo::CapoClass::Fighter);
    // Same stands for the class of the capo to be upgraded, here Fighter. The player's capo
    // matches by class although its rarity is not Legendary, and pays one of its 2 cards.
    const UpgradeCapo sameClass{.capoRarityType = Rarity::Legendary, .capoClass = Capo::CapoClass::Same, .amount = 1};
    EXPECT_EQ(test::premiseFulfilled(legendary, {held.back()}, sameClass).size(), 1U) << "the player's capo counts";
    EXPECT_EQ(player.amount, 1);
}

TEST_F(Simulators, AGearPackHasACardOfItsOwnRarityAndEquippingTakesTheWeakest) {
    runTool("BalancingSimulator", 1);
    test& simulator = balancing();
    for (const auto rarity : {GearCard::Rarity::Common, GearCard::Rarity::Legendary}) {
        // The draft is random, so twenty packs of each rarity are drawn to make a pack without its
        // own rarity likely to show. Looking the rarity up with at() also fails the test if the
        // key is absent.
        for (int pack = 0; pack < 20; ++pack) {
            const auto drafted = simulator.draftGearCards(rarity);
            EXPECT_FALSE(drafted.at(rarity).empty());
            EXPECT_EQ(drafted.size(), 4U);
        }
    }
    simulator.openGearPack(GearCard::Rarity::Epic);
    EXPECT_FALSE(simulator.gearCards().empty());

    Capo& wearer = capo(Rarity::Epic, 0, "Wearer", Capo::CapoClass::Fighter);
    // The capo is handed over directly, so it need not be among those the simulator owns. It
    // starts without gear, which means that each card found on it afterwards was chosen by this
    // call.
    simulator.onEquipGearButtonClicked(wearer);
    EXPECT_GE(wearer.gearCards.size(), 1U);
    for (const auto& card : wearer.gearCards) {
        EXPECT_TRUE(card->isUsed);
        const auto others = simulator.getAllUnusedCardsSortedByFactor(card->gearCardType);
        // Asked after equipping, when the worn cards no longer count as unused. Equal factors
        // pass, since two cards may be equally strong, and a type with no card left over has
        // nothing to compare.
        if (!others.empty()) EXPECT_LE(card->getGearCardFactor(), others.front()->getGearCardFactor());
    }

    simulator.chapter() = 12;
    // No packs are due at chapter 12, while at chapter 30 there is one for each entry of the index
    // list.
    EXPECT_EQ(simulator.getCardPacksToOpen(), 0);
    simulator.chapter() = 30;
    EXPECT_EQ(simulator.getCardPacksToOpen(), static_cast<int>(simulator.getCardPacksIndexes().size()));
}

TEST_F(Simulators, EarlySafesFollowTheHardCodedRarities) {
    runTool("BalancingSimulator", 1);
    test& simulator = balancing();
    simulator.chapter() = 3;
    // The rarity follows the chapter as well as the safe, so it need not match the safe's name: a
    // legendary safe gives a Rare capo at chapter 3, and a rare safe an Epic one at chapter 15.
    EXPECT_EQ(simulator.GetRarityTypeHardCoded(SafeRarityTypes::LegendarySafe), Rarity::Rare);
    simulator.chapter() = 15;
    EXPECT_EQ(simulator.GetRarityTypeHardCoded(SafeRarityTypes::RareSafe), Rarity::Epic);
    simulator.chapter() = 4;
    EXPECT_EQ(simulator.GetRarityTypeHardCoded(SafeRarityTypes::BulletSafe), Rarity::Epic);
    // This draw is static and is given only the safe, so the same bullet safe that is Epic by the
    // hard-coded rule at chapter 4 comes out as Rare here.
    EXPECT_EQ(test::getRandomCapoCardRarityType(static_cast<int>(SafeRarityTypes::BulletSafe)), Rarity::Rare);
}

TEST_F(Simulators, AStarRoundPaysOnlyFromCaposThatHoldMoreThanThePrice) {
    loadXml(R"(<Object name="Upgrade"/>)");
    TestCapoUpgrade& tool = engine::getObject("Upgrade").add<TestCapoUpgrade>();
    // Capo 1 pays 2 of its 4, which leaves 4, 2, 2. Nobody but the upgraded capo then holds more
    // than 2, so the round ends as a failure and is counted in failedList.
    tool.capoList = {4, 4, 2};
    EXPECT_FALSE(tool.upgradeRound(0, 1)) << "after the first payment both others hold exactly 2";
    EXPECT_EQ(tool.failedList[0], 1);

    // Capo 1 gives its 2 and ends at 0, and capo 2 pays the other three prices: 6 - 2 - 1 - 1 = 2.
    // It is enough that some capo holds more than the price; the one that pays may hold exactly
    // that much.
    tool.capoList = {9, 2, 6};
    EXPECT_TRUE(tool.upgradeRound(1, 1)) << "2, 2, 1, 1: capo 2 holds more than 2, yet capo 1 pays first";
    EXPECT_EQ(tool.capoList[0], 9) << "the upgraded capo pays nothing";
    EXPECT_EQ(tool.capoList[1], 0);
    EXPECT_EQ(tool.capoList[2], 2);
}

} // namespace
} // namespace game
