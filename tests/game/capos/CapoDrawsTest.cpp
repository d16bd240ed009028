/*
 * Checks how a safe's kind, the chapter and the guarantee decide a capo's rarity, and which capo
 * then comes. Some tests call CapoDraws directly, with a counter or chapter of their own, so that
 * one step can be pinned alone. Others go through Safes, where held safes, boss money and the
 * counter in ShopItemsManager work together. Tests of chance through safes fill the squad first,
 * because a newcomer is dealt set capos.
 */
#include "game/capos/safes/CapoDraws.h"

#include "CapoTest.h"
#include "game/capos/safes/Safes.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/files/Preferences.h"

#include <map>

namespace game {
namespace {

using enum SafeRarityTypes;
using Draws = CapoTest;

constexpr int manyDraws = 100'000;
// Late enough that no chapter rule lowers a rolled legendary, so the plain odds can be measured.
constexpr int untunedChapter = 20;

TEST_F(Draws, ManyDrawsKeepTheOddsAndEveryTenthIsSure) {
    fillSquad();
    platform::preferences().setInt("FirstCapo", 1);
    struct Case {
        // Shares of all draws, in percent. With the guarantee, legendary is 0.9 * 16 + 10 = 24.4
        // and epic is 0.9 * 84 = 75.6.
        SafeRarityTypes kind;
        bool hasGuarantee;
        double rare, epic, legendary;
    };
    // With the guarantee, nine safes in ten go by 84 to 16.
    const Case cases[] = {{NormalSafe, false, 64, 32, 4},    {RareSafe, false, 88, 11, 1},
                          {LegendarySafe, false, 0, 84, 16}, {LegendarySafe, true, 0, 75.6, 24.4},
                          {BulletSafe, true, 0, 75.6, 24.4}, {ClassSafe, true, 0, 75.6, 24.4}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        std::map<Rarity, double> percent;
        int counter = 0;
        for (int number = 1; number <= manyDraws; ++number) {
            // The count moves before the draw and never learns its result, so a lucky legendary
            // does not shift the sure one away from draws 10, 20, 30 and so on.
            const bool sure = expected.hasGuarantee && CapoDraws::countTowardsGuarantee(counter);
            const CapoPtr drawn = CapoDraws::drawFromSafe(expected.kind, untunedChapter, sure, CapoClass::Tank);
            percent[drawn->cardRarity()] += 100.0 / manyDraws;
            if (expected.hasGuarantee && number % 10 == 0) ASSERT_EQ(drawn->cardRarity(), Rarity::Legendary);
            if (expected.kind == ClassSafe) ASSERT_EQ(drawn->capoClass, CapoClass::Tank);
        }
        EXPECT_NEAR(percent[Rarity::Rare], expected.rare, 0.5);
        EXPECT_NEAR(percent[Rarity::Epic], expected.epic, 0.5);
        EXPECT_NEAR(percent[Rarity::Legendary], expected.legendary, 0.4);
    }
}

TEST_F(Draws, EveryLegendaryButTheUniqueOneIsEquallyLikely) {
    std::map<CapoPtr, int> times;
    for (int number = 0; number < manyDraws; ++number) {
        ++times[CapoDraws::getCapoFromList(Rarity::Legendary)];
    }
    EXPECT_FALSE(times.contains(capo("Rocco Valtieri")));
    EXPECT_TRUE(times.contains(CapoManager::getPlayerCapo()));
    // A legendary that never came would have no entry here, but it would still show: the other
    // fourteen would come about 7143 times each, too far from 6667.
    for (const auto& [drawn, count] : times) {
        EXPECT_NEAR(count, manyDraws / 15.0, 350) << drawn->fullName;
    }
}

TEST_F(Draws, ARollOnABoundaryGivesTheLesserRarity) {
    EXPECT_EQ(CapoDraws::rarityOfRoll(NormalSafe, 64), Rarity::Rare);
    EXPECT_EQ(CapoDraws::rarityOfRoll(NormalSafe, 64.0001f), Rarity::Epic);
    EXPECT_EQ(CapoDraws::rarityOfRoll(NormalSafe, 96), Rarity::Epic);
    // The rare share of this safe is 0, and a roll of exactly 0 does not pass that boundary, so it
    // still counts as rare.
    EXPECT_EQ(CapoDraws::rarityOfRoll(LegendarySafe, 0), Rarity::Rare);
}

TEST_F(Draws, TheMiddleChaptersSteerTheSafes) {
    own("Evil Enzo");
    own("Gino");
    struct Case {
        SafeRarityTypes kind;
        int chapter;
        Rarity fromALegendaryRoll;
    };
    // Most rows stand on either side of a change: a normal safe lowers the roll from chapter 4 to
    // 14 and lets it through again at 15.
    const Case cases[] = {
        {NormalSafe, 3, Rarity::Legendary},  {NormalSafe, 4, Rarity::Epic},     {NormalSafe, 14, Rarity::Epic},
        {NormalSafe, 15, Rarity::Legendary}, {RareSafe, 3, Rarity::Legendary},  {RareSafe, 4, Rarity::Rare},
        {RareSafe, 5, Rarity::Epic},         {RareSafe, 15, Rarity::Epic},      {RareSafe, 16, Rarity::Legendary},
        {LegendarySafe, 7, Rarity::Epic},    {LegendarySafe, 9, Rarity::Epic},  {LegendarySafe, 10, Rarity::Legendary},
        {LegendarySafe, 15, Rarity::Epic},   {ClassSafe, 7, Rarity::Legendary}, {BulletSafe, 7, Rarity::Legendary},
    };
    for (const auto& [kind, chapter, expected] : cases) {
        EXPECT_EQ(CapoDraws::tuneToChapter(kind, Rarity::Legendary, chapter), expected)
            << static_cast<int>(kind) << " in chapter " << chapter;
    }
}

TEST_F(Draws, TheHardCodedRarityOfChapterThreeIsThePlainOne) {
    EXPECT_EQ(CapoDraws::GetRarityTypeHardCoded(RareSafe, 3), Rarity::Rare);
    EXPECT_EQ(CapoDraws::GetRarityTypeHardCoded(LegendarySafe, 3), Rarity::Rare);
    EXPECT_EQ(CapoDraws::GetRarityTypeHardCoded(NormalSafe, 3), Rarity::Epic);
    EXPECT_EQ(CapoDraws::GetRarityTypeHardCoded(LegendarySafe, 2), Rarity::Epic);
}

TEST_F(Draws, ANewcomerGetsFourDifferentCaposAndFirstOneOfAnotherClass) {
    CapoManager::setPlayerCapoClass(CapoClass::Tank);
    ShopItemsManager::goldenSafes = 4;
    // Boss money is 0, so this safe comes out of the four held, and openAll opens the three that
    // remain.
    std::vector<std::string> names = {Safes::buy(RareSafe)->capo->fullName};
    for (const CapoGrant& grant : Safes::openAll(RareSafe)) {
        names.push_back(grant.capo->fullName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Stout Lenny", "Bowler Bob", "Nico Pistachio", "Joe Shaft"}));
}

TEST_F(Draws, LegendaryAndClassSafesShareAGuaranteeThatOpenAllIgnores) {
    fillSquad();
    StoryQuestManager::chapterCounter = 15;
    ShopItemsManager::legendarySafeCounter = 7;
    ShopItemsManager::mysteriousSafes = 5;
    GameManager::setBossMoney(1700);

    // The five held safes leave the counter at 7. The class safe makes it 8, the next safe 9 and
    // the last one 10, which is the sure legendary.
    Safes::openAll(LegendarySafe);
    Safes::buy(ClassSafe);
    // Chapter 15 turns a rolled legendary into an epic, so this result does not hang on luck; only
    // the guarantee gets past that rule.
    EXPECT_EQ(Safes::buy(LegendarySafe)->capo->cardRarity(), Rarity::Epic);
    EXPECT_EQ(Safes::buy(LegendarySafe)->capo->cardRarity(), Rarity::Legendary);
    EXPECT_EQ(Safes::leftUntilGuarantee(ClassSafe), 10);
    EXPECT_EQ(GameManager::getBossMoney(), 0);
}

TEST_F(Draws, APackPrefersAMissingLegendary) {
    // Fifteen legendaries can be drawn and the player's own capo is one of them, which leaves 14
    // to find before a repeat.
    for (int missing = 14; missing > 0; --missing) {
        ASSERT_TRUE(CapoManager::grant(CapoDraws::drawPackLegendary()).isNew);
    }
    EXPECT_FALSE(CapoManager::grant(CapoDraws::drawPackLegendary()).isNew);
    EXPECT_FALSE(CapoManager::CheckIfCapoAlreadyOwned(*capo("Rocco Valtieri")));
}

} // namespace
} // namespace game
