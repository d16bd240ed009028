#include "FightModesTest.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PagesAhead.h"
#include "game/fight/FightManager.h"
#include "game/fight/lineups/EnemyCatalogue.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fight/raids/CapoAttackController.h"
#include "game/fightmodes/bars/FightSceneTopNavBarController.h"
#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/fightmodes/battlemap/Territory.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/hub/FightEntry.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/fightmodes/hub/StartFightPanelController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/StoryQuestPanelController.h"
#include "support/Pages.h"

namespace game {
namespace {

using Hub = FightModesTest;

TEST_F(Hub, LadderFightLeadsToItsRewardAndBack) {
    reachLadderLevel(6);
    openHub();
    EXPECT_EQ(textAt("LevelImage1/Text"), "4");
    tap({"FightPanel/FightButton", "StartFightPanel/Content/FightButton"});
    EXPECT_FALSE(isVisible("BulletGainPanel"));

    fightUntil("VictoryLoopPanel");
    tap({"BonusPanel/Frame/Button", "PurchaseSheet/CancelButton"});
    EXPECT_TRUE(isVisible("BonusPanel/Frame"));
    tap({"BonusPanel/Frame/Button", "PurchaseSheet/BuyButton"});
    EXPECT_TRUE(ShopItemsManager::doubleBullets);
    EXPECT_FALSE(isVisible("BonusPanel/Frame"));

    tap({"VictoryLoopPanel/CollectButton"});
    EXPECT_EQ(textAt("FightPanel/LevelText"), "Bullet Fight 7");
    EXPECT_GT(BulletManager::bullets, 0);
    play("back\nuntil-scene Scene_A1");
}

TEST_F(Hub, ChapterWinOpensItsBusinessEvenIfTheGameEndsOnTheResult) {
    reachChapter(4, true);
    openHub();
    tap({"StoryFightPanel/FightButton", "StartFightPanel/Content/FightButton"});
    fightUntil("TerritoryWonPanel");
    EXPECT_TRUE(isVisible("LocationCasePanel"));

    reopenHub();
    EXPECT_EQ(StoryQuestManager::chapterCounter, 5);
    EXPECT_TRUE(GameManager::isSceneAvailable("B1"));
}

TEST_F(Hub, RequestedChapterFightSkipsTheMenuAndEndsInTheNewBusiness) {
    reachChapter(4, true);
    StoryQuestPanelController::storyFight = true;
    openHub();
    fightUntil("TerritoryWonPanel");
    tap({"TerritoryWonPanel/CollectButton"});
    arriveIn("Scene_B1");
}

TEST_F(Hub, BackingOutOfTheChapterFightLeavesAPrestigeWinAPrestige) {
    setLevels(100);
    reachChapter(3, true);
    openHub();
    tap({"StoryFightPanel/FightButton", "StartFightPanel/ExitButton", "Top Nav/ExitButton"});
    arriveIn("Scene_A1");

    BattleMapPanelController::prestigeFight = true;
    FightManager::sceneId = "A1";
    openHub();
    fightUntil("TerritoryWonPanel");
    EXPECT_TRUE(isVisible("PrestigeCasePanel"));
    play("back");
    arriveIn("Scene_A1");
    EXPECT_EQ(GameManager::getSceneInfo("A1")->PrestigeCounter, 1);
    EXPECT_EQ(StoryQuestManager::chapterCounter, 3);
}

TEST_F(Hub, RequestsAreTakenInTheirOrderOfRank) {
    FightLevelManager::currentFightMode = FightModes::None;
    EXPECT_EQ(requestedFight(), std::nullopt);
    FightLevelManager::currentFightMode = FightModes::FloorFight;
    EXPECT_EQ(requestedFight(), FightModes::FloorFight);
    StoryQuestPanelController::storyFight = true;
    EXPECT_EQ(requestedFight(), FightModes::StoryFight);
    BattleMapPanelController::prestigeFight = true;
    EXPECT_EQ(requestedFight(), FightModes::Territory);
    CapoAttackController::attackFight = true;
    EXPECT_EQ(requestedFight(), FightModes::Attack);
}

TEST_F(Hub, LadderMarksWhatEachStagePays) {
    reachLadderLevel(1);
    openHub();
    EXPECT_TRUE(isVisible("LevelImage1/BulletsPanel"));
    EXPECT_TRUE(isVisible("LevelImage2/MixLegPanel"));
    EXPECT_TRUE(isVisible("LevelImage2/MixNormalPanel"));
    EXPECT_FALSE(isVisible("LevelImage2/BulletsPanel"));
}

TEST_F(Hub, SquadBarLeadsToTheCaposFromTheFourthChapter) {
    openHub();
    tap({"FightPanel/FightButton", "StartFightPanel/Content/FightButton"});
    EXPECT_TRUE(isVisible("SelectCaposPanel/InfoButton"));
    EXPECT_FALSE(isVisible("SelectCaposPanel/CapoButton"));

    reachChapter(4);
    reopenHub();
    tap({"FightPanel/FightButton", "StartFightPanel/Content/FightButton", "SelectCaposPanel/CapoButton"});
    play("until-scene CapoInventory");
}

TEST_F(Hub, ArrowAfterALostFightStaysUntilTheNextVisit) {
    platform::preferences().setInt("LostFightAndNeedToPlayFunFight", 1);
    openHub();
    EXPECT_FALSE(isVisible("FightButton/TutArrowParent/TutorialArrow"));
    tap({"FightPanel/FightButton", "StartFightPanel/Content/FightButton", "SelectCaposPanel/ExitButton"});
    play("wait 2"); // the arrow flies in after a pause
    EXPECT_TRUE(isVisible("FightButton/TutArrowParent/TutorialArrow"));
    reopenHub();
    EXPECT_FALSE(isVisible("FightButton/TutArrowParent/TutorialArrow"));
}

// The ladder's card looks at the show fight from above its button: on every field of either side, a figure's head,
// from the chin up, stands clear above the button.
TEST_F(Hub, TheShowFightsHeadsStandAboveTheFightButton) {
    constexpr float chinAboveFeet = 140;
    openHub();
    const engine::Object& card = engine::getObject("FightPanel");
    const engine::Camera& camera = card.get<engine::Camera>("IdleFightCamera");
    const engine::Rect picture = card.child("Window/Picture").worldRect();
    const float buttonTop = card.child("FightButton").worldRect().max.y;

    for (const bool friendly : {true, false}) {
        for (const auto& field : scripts<FightManager>().slots(friendly)) {
            const engine::Vec2 chin = camera.toScreen(field->object().worldPosition() + engine::Vec2{0, chinAboveFeet});
            const float onScreen = picture.min.y + chin.y * picture.size().y / camera.picture().size().y;
            EXPECT_GT(onScreen, buttonTop) << field->object().name() << (friendly ? " of the squad" : " of the rivals");
        }
    }
}

// The hub stands between a new player's fights from the first hour on: each icon of its bar and of its cards of the
// fight modes is drawn from the small page of everyday icons, so that it holds no page of the whole folder for them.
TEST_F(Hub, EveryIconOfItsBarAndItsCardsComesFromThePageOfEverydayIcons) {
    openHub();
    const std::string everyday = support::everydayIconsPage();
    const std::set<std::string> icons = support::iconsDrawnBelow(FightMenuPanelController::inScene()->object());
    EXPECT_THAT(icons, testing::IsSupersetOf({"icons/offer", "icons/safe", "icons/gear", "icons/heistPoints"}));
    for (const std::string& icon : icons)
        EXPECT_EQ(support::pageOf(icon), everyday) << icon;
}

// The list ends in the offers of the packs of capos, which a tall screen shows from the first visit: the big pack's
// open safe, on its card and on the card of its discount, is drawn from a small page, so that the hub holds no whole
// page of the items' folder for it.
TEST_F(Hub, TheOffersAtTheFootOfItsListHoldNoWholePageOfTheItems) {
    openHub();
    const std::set<std::string> items = support::picturesDrawnBelow(engine::getObject("CapoOfferPanel"), "items");
    EXPECT_THAT(items, testing::Contains("items/safeBrassOpen"));
    for (const std::string& item : items)
        EXPECT_NE(support::folderOfPage(item), "items") << item << " is drawn from " << support::pageOf(item);
}

// The cards of the fight modes each show a strip of their fight's ground: they draw it from a small page of such
// strips, so that the hub holds no page of a whole ground that it never shows whole.
TEST_F(Hub, TheCardsOfTheFightModesHoldNoPageOfAWholeGround) {
    openHub();
    const std::set<std::string> grounds = {support::pageOf("places/fight/Heist/backdrop"),
                                           support::pageOf("places/fight/Event/backdrop")};
    for (const char* card : {"HeistPanel", "EventPanel"}) {
        const std::string& address = engine::getObject(card).get<engine::Image>("Window/Picture").sprite().address();
        EXPECT_FALSE(grounds.contains(support::pageOf(address))) << card << " draws " << address;
    }
}

// A new player's ladder fights show a few fighters each: the start panel its rivals, the squad's choice the squad and
// the player's ability, the fight their faces. Each is drawn from a small page, so that none of these screens holds a
// page of a whole folder of portraits, faces or abilities for them.
TEST_F(Hub, ANewSquadsLadderFightDrawsItsFightersFromSmallPages) {
    const auto expectSmallPages = [](std::string_view screen, std::string_view folder) {
        const std::set<std::string> pictures =
            support::picturesDrawnBelow(engine::getObject(screen), folder, engine::Inactive::Skip);
        EXPECT_FALSE(pictures.empty()) << screen << " draws nothing of " << folder;
        const std::string wholePages = std::filesystem::path(std::string(folder)).filename().string();
        for (const std::string& picture : pictures)
            EXPECT_NE(support::folderOfPage(picture), wholePages) << screen << " draws " << picture;
    };
    openHub();
    tap({"FightPanel/FightButton"});
    expectSmallPages("StartFightPanel(Clone)", "people/portraits");

    tap({"StartFightPanel/Content/FightButton", "SquadCard[1]/Button", "SquadCard[2]/Button", "SquadCard[3]/Button"});
    expectSmallPages("SelectCaposPanel", "people/portraits");
    expectSmallPages("GUIOverlayCanvas", "abilities");

    tap({"StartButton"});
    expectSmallPages("SkillProgressPanel", "people/faces");
}

// The small pages of a new player's fighters hold whom the game's own tables name: the rare capos, who fill a new squad
// in their turn, the gang of the ladder's and the story's fights on each of its slots, and every ability that the
// player may choose. A fighter added to any of them, or one renamed, shows here rather than as a whole page in the
// memory's walks.
TEST_F(Hub, EveryFighterOfANewPlayersFightsLiesOnASmallPage) {
    std::set<std::string> pictures;
    for (const CapoPtr& capo : CapoCatalogue::ofRarity(Capo::CapoRarityType::Rare)) {
        pictures.insert(capo->portrait().address());
        pictures.insert(capo->face().address());
    }
    constexpr int slots = 5;
    for (const FightModes mode : {FightModes::FunFight, FightModes::StoryFight}) {
        for (int slot = 0; slot < slots; ++slot) {
            for (const bool isBoss : {false, true})
                pictures.insert(EnemyCatalogue::capoFor({.isBoss = isBoss}, slot, mode).portrait().address());
        }
    }
    for (int active = 0; CapoCatalogue::isPlayerAbilityChoice(active, 0); ++active) {
        CapoCatalogue::setPlayerAbilities(active, 0);
        pictures.insert(CapoCatalogue::playerCapo()->activeAbilityObject->abilitySprite().address());
    }

    for (const std::string& picture : pictures) {
        EXPECT_THAT(support::folderOfPage(picture), testing::Not(testing::AnyOf("portraits", "faces", "abilities")))
            << picture << " is drawn from " << support::pageOf(picture);
    }
}

// The board takes the hub's place from the squad's choice on: the hub's pages go as it hides, rather than outliving it
// as a closed panel's do, so that the squad's choice and the fight stand beside no page that only the hub draws.
TEST_F(Hub, TheBoardCoversTheHubsPicturesFromTheSquadsChoiceOn) {
    openHub();
    const std::string heistCard =
        engine::getObject("HeistPanel").get<engine::Image>("Window/Picture").sprite().address();
    engine::pagesAhead().takeCovered();

    tap({"FightPanel/FightButton", "StartFightPanel/Content/FightButton"});
    const std::optional<engine::PagesAhead::Covering> covering = engine::pagesAhead().takeCovered();
    ASSERT_TRUE(covering);
    EXPECT_THAT(covering->pages, testing::Contains(support::pageOf(heistCard)));
}

TEST(StartFightPanel, PicturesEachModesBossesAsItsOwn) {
    const std::tuple<FightModes, int, std::string> bosses[] = {
        {FightModes::Heist, 1, "ShotgunCop"},     {FightModes::Heist, 4, "ShotgunCop"},
        {FightModes::Event, 0, "ShotgunDrummel"}, {FightModes::StoryFight, 0, "Molotov"},
        {FightModes::StoryFight, 2, "Balzoni"},   {FightModes::FunFight, 4, "Stun"}};
    for (const auto& [mode, index, key] : bosses)
        EXPECT_EQ(StartFightPanelController::getKeyForEnemy(true, index, mode), key) << index;
    EXPECT_EQ(StartFightPanelController::getKeyForEnemy(false, 2, FightModes::Heist), "Cop");
    EXPECT_THROW(StartFightPanelController::getRewardSprite(FightReward::FightRewards::Cash), std::out_of_range);
}

TEST(ChapterFights, BelongToTheBusinessThatTheyLeadTowards) {
    const std::pair<int, std::string> chapters[] = {{0, "A1"},  {3, "A1"},  {4, "B1"},  {13, "F1"},
                                                    {14, "A2"}, {69, "F5"}, {70, "A1"}, {-1, "A1"}};
    for (const auto& [chapter, business] : chapters)
        EXPECT_EQ(getSceneIdForChapter(chapter), business) << chapter;

    EXPECT_EQ(FightSceneTopNavBarController::GetSceneIdForCurrentChapter(9), "D1");
    EXPECT_EQ(FightSceneTopNavBarController::GetSceneIdForCurrentChapter(48), "D4");
    EXPECT_EQ(FightSceneTopNavBarController::GetSceneIdForCurrentChapter(71), "F5");
}

} // namespace
} // namespace game
