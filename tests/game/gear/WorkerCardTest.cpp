/*
 * Checks worker cards and chests from two sides: directly through the static functions of
 * CardManager and Card, and by tapping through chest panels opened over a base scene. Owned cards
 * and chest counts are shared static state, so a test that needs chests grants them before it
 * opens the panel. Calls to reopen restart the game in mid-test, and the checks after them are
 * about what outlasts a restart.
 */
#include "GearTest.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/gear/chests/ChestManager.h"
#include "game/gear/workercards/CardManager.h"
#include "game/gear/workercards/CardsPropertyValues.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/FloorIdle.h"
#include "platform/files/Preferences.h"

namespace game {
namespace {

using WorkerCards = GearTest;
using Kind = Card::RarityType;

TEST_F(WorkerCards, EachHasItsOwnNameAndColour) {
    std::set<std::string> texts;
    for (const IdleType type : engine::enumValues<IdleType>()) {
        for (const Card& card : CardManager::getBasicCards4IdleType(type)) {
            // The braces insert two separate strings, not a pair, so a name or outfit used twice
            // anywhere among the cards leaves the set short of 120.
            texts.insert({CardsPropertyValues::getOutfitName(card), CardsPropertyValues::getCoolName(card)});
            EXPECT_NE(CardsPropertyValues::getColor(card), engine::Color{}) << card.ToString();
        }
    }
    EXPECT_EQ(texts.size(), 120u);
}

TEST_F(WorkerCards, FactorsAndNeededCopiesFollowTheirTables) {
    const struct {
        Kind rarity;
        int level;
        float factor;
        // Copies asked for at this level, and 0 where nothing more can be bought: Common asks
        // 25000 at level 19 and none at 20.
        int needed;
    } rows[] = {
        {Kind::Common, 0, 1.1f, 5},    {Kind::Common, 8, 4.5f, 176}, {Kind::Common, 14, 5, 2500},
        {Kind::Common, 19, 5, 25000},  {Kind::Common, 20, 5, 0},     {Kind::Rare, 16, 5, 5000},
        {Kind::Rare, 17, 5, 0},        {Kind::Epic, 13, 50, 704},    {Kind::Epic, 19, 50, 0},
        {Kind::Legendary, 4, 100, 10}, {Kind::Wooden, 0, 0, 0},      {Kind::Start, 3, 0, 0},
    };
    for (const auto& [rarity, level, factor, needed] : rows) {
        SCOPED_TRACE(testing::Message() << engine::enumName(rarity) << " at " << level);
        EXPECT_EQ(Card::getFactor4RarityAndLevel(rarity, level), factor);
        EXPECT_EQ(Card::getNeededCards4RarityAndLevel(rarity, level), needed);
    }
}

TEST_F(WorkerCards, CopiesMergeIntoLevelsAndStopAtTheLast) {
    const struct {
        // An index into the basic cards of the Base type, not a rarity or a level.
        std::size_t id;
        // Seven copies pay 5 for level 1 and leave 2. Exactly five also reach level 1, yet 1 copy
        // is still left instead of 0.
        int copies, level, left;
        float factor;
    } merges[] = {
        {0, 1, 0, 1, 1.1f}, {1, 7, 1, 2, 1.5f}, {2, 5, 1, 1, 1.5f}, {3, 13, 2, 1, 1.8f}, {18, 5000, 15, 1999, 500}};
    for (const auto& [id, copies, level, left, factor] : merges) {
        const Card card = CardManager::getBasicCards4IdleType(IdleType::Base).at(id);
        for (int copy = 0; copy < copies; ++copy)
            CardManager::addCopy(card);
        // A single call climbs as far as the copies reach: 13 of them end at level 2.
        CardManager::LevelUp();
        CardManager::activate(card);
        // The checks come after this, so level, copies and the active card all have to survive a
        // reload.
        CardManager::Reload();
        const auto owned = CardManager::findOwned(card).value();
        EXPECT_EQ(std::pair(owned.card.level, owned.copies), std::pair(level, left)) << id;
        // Cards activated in earlier rows do not add up with this one; the factor is that of the
        // latest card alone.
        EXPECT_EQ(CardManager::getFactor(IdleType::Base), factor);
    }
    // A type without an active card keeps the neutral factor 1.
    EXPECT_EQ(CardManager::getFactor(IdleType::Floor), 1);
}

TEST_F(WorkerCards, ChestsFollowTheirOdds) {
    for (const auto& [kind, size] :
         {std::pair{Kind::Wooden, 3}, {Kind::Common, 20}, {Kind::Rare, 40}, {Kind::Epic, 100}}) {
        EXPECT_EQ(std::ssize(CardManager::buyChest(kind)), size);
    }
    // The counts are random. Averaging 30 chests shrinks the spread of the Common count from about
    // 5.7 cards to about 1, well inside its tolerance of 4; far fewer chests would fail by chance.
    constexpr int chests = 30;
    std::map<Kind, double> drawn;
    for (int chest = 0; chest < chests; ++chest) {
        for (const Card& card : CardManager::buyChest(Kind::Legendary))
            ++drawn[card.rarity];
    }
    // Of 200 cards, 14 Rare, 2 Epic and 1 Legendary are fixed and 183 follow the odds, which add
    // up to 1. That gives about 140.9, 45.1, 12.1 and 1.9 cards.
    EXPECT_NEAR(drawn[Kind::Common] / chests, 183 * 0.77, 4);
    EXPECT_NEAR(drawn[Kind::Rare] / chests, 14 + 183 * 0.17, 3);
    EXPECT_NEAR(drawn[Kind::Epic] / chests, 2 + 183 * 0.055, 2);
    EXPECT_NEAR(drawn[Kind::Legendary] / chests, 1 + 183 * 0.005, 0.6);
}

TEST_F(WorkerCards, EachKindOfChestOpensOnceAndStaysOpened) {
    ChestManager::chestInfo = {1, 1, 1, 1, 1};
    openPanel("ChestInventory");
    for (int kind = 0; kind < 5; ++kind) {
        play("tap ChestPrefab\nuntil CollectButton\nwait 3");
        tap({"CollectButton"});
        if (isVisible("CongratPanel")) tap({"CongratPanel"});
        // The second tap on ChestPrefab falls on a kind that has just been used up, and the
        // counter must stay at x0.
        tap({"CardPanel/Top Nav/ExitButton", "ChestPrefab"});
        EXPECT_EQ(textAt("ChestCounter"), "x0");
        tap({"RightButton"});
    }
    EXPECT_EQ(textAt("ChestName"), "Wooden Chest");
    const std::size_t cards = CardManager::getCardList().size();
    reopen();
    EXPECT_FALSE(ChestManager::ownsAnyChest());
    EXPECT_EQ(CardManager::getCardList().size(), cards);
    // Without this, two empty card lists would pass the comparison above.
    EXPECT_GT(cards, 30u);
}

TEST_F(WorkerCards, TheChestsCardListOpensAtItsTopAndFollowsOnlyALongReveal) {
    // Four rows of tiles overrun this screen, so only the scrolling keeps the first row in view.
    windowSize = "1080x1440";
    reopen();
    // Shows the given cards as a chest and returns where the list rests after the reveal: 1 is the
    // top, and smaller values lie further down. It unloads the scene again so that the next call
    // starts afresh.
    const auto revealedListPosition = [this](const std::vector<Card>& chest) {
        SceneChangeManager::LoadSceneAndStartDialog<std::vector<Card>>("ChestScene", chest);
        play("until CardDrawPanel/BottomBar/CollectButton 5\nwait 13");
        const float position =
            engine::getComponent<engine::ScrollView>("CardDrawPanel/CardScrollView").verticalPosition();
        SceneChangeManager::UnloadScene();
        play("wait 0.4");
        return position;
    };

    std::vector<Card> longChest;
    while (std::ssize(longChest) < 60)
        std::ranges::copy(CardManager::buyChest(Kind::Legendary), std::back_inserter(longChest));
    std::vector<Card> sixteenCards;
    for (const Card& card : longChest) {
        // Repeats are passed over, so the short chest holds sixteen different cards.
        if (std::ssize(sixteenCards) < 16 && !CardManager::isSameCardInList(card, sixteenCards))
            sixteenCards.push_back(card);
    }
    EXPECT_FLOAT_EQ(revealedListPosition(sixteenCards), 1);
    EXPECT_LT(revealedListPosition(longChest), 0.5f);
}

TEST_F(WorkerCards, TheChestOfferGoesAwayOnceItIsBought) {
    CardManager::buyChest(Kind::Start);
    openPanel("ChestScene");
    tap({"ChestOffer/PurchaseButton", "ChestPack/Content/Button", "PurchaseSheet/BuyButton"});
    EXPECT_FALSE(isVisible("ChestOffer") || isVisible("ChestPack"));

    reopen();
    openPanel("ChestScene");
    EXPECT_FALSE(isVisible("ChestOffer"));
    EXPECT_EQ(ChestManager::rarechests, 3);
}

TEST_F(WorkerCards, TheFirstChestsCardRaisesWhatTheFloorsEarn) {
    open("Scene_A1");
    play("wait 1");
    // Looks the floor up anew on each call, because the restart below replaces the scene and a
    // kept pointer would outlive its floor.
    const auto earnings = [] { return IdleManager::current()->getFloorIdle(-1)->throughput(0); };
    const double before = earnings();
    ChestManager::addWoodenChest();
    // Set before the panel opens, so that the tutorial is running by the time the arrow is looked
    // for.
    platform::preferences().setInt(ChestManager::tutorialKey, 1);
    openPanel("ChestInventory");
    play("tap ChestPrefab\nuntil CardDrawPanel\nwait 0.5");
    tap({"CardDrawPanel/BottomBar/CollectButton"});
    play("until-gone CongratPanel");
    EXPECT_TRUE(isVisible("Card7/TutorialArrow"));
    tap({"Card7"});
    tap({"ActivateButton"});
    EXPECT_FALSE(ChestManager::isTutorialRunning());
    EXPECT_DOUBLE_EQ(earnings(), 1.5 * before);

    reopen("Scene_A1");
    play("wait 1");
    EXPECT_DOUBLE_EQ(earnings(), 1.5 * before);
}

} // namespace
} // namespace game
