/*
 * Checks progression rules by calling the static managers directly and comparing their answers
 * with fixed numbers, without tapping through screens. Cash, owned businesses, skill levels and
 * marks live in those managers, so a test puts the state in place and reads the effect back
 * through another call. Where cards are levelled, the tree's own cards are registered first. One
 * test compares the scene order with the scene files among the assets, so a new business has to be
 * added to both.
 */
#include "ProgressionTest.h"
#include "engine/scenefile/Assets.h"
#include "game/progression/daily/DailyCalendar.h"
#include "game/progression/map/MapProgress.h"
#include "game/progression/prestige/Prestige.h"
#include "game/progression/prestige/ScenesOverviewPanelController.h"
#include "game/progression/quarter/QuarterPanelData.h"
#include "game/progression/skills/SkillReset.h"
#include "game/progression/skills/SkillTreeCards.h"
#include "game/progression/skills/SkilltreeSaveData.h"

namespace game {
namespace {

using Rules = ProgressionTest;
using Tree = SkillTreeManager;
constexpr auto sceneSkill = SkillItemType::Scene__40__82_50;

TEST_F(Rules, PrestigeKeepsItsLastFactorAndHintsAtItsCost) {
    EXPECT_EQ(Prestige::factorAt("B1", 0), 3);
    EXPECT_EQ(Prestige::factorAt("A1", 7), 145);
    EXPECT_EQ(Prestige::factorAt("C3", 6), 90);
    // Short ids such as "A1" have factors, while the full scene name finds no list and gives an
    // empty one.
    EXPECT_TRUE(Prestige::getPrestigeFactorListForScene("Scene_A1").empty());

    // Asked before the cash is raised, so the change to true below can only come from the money.
    EXPECT_FALSE(GameManager::checkOnSceneIdIfPrestigePossible(Location::Location1));
    GameManager::setCashMoney(Location::Location1, 2.33e22);
    EXPECT_TRUE(GameManager::checkOnSceneIdIfPrestigePossible(Location::Location1));
}

TEST_F(Rules, BusinessesOpenInOrder) {
    // A3 and D3 lie beyond the gap at B2: they make Location3 the furthest city but do not move
    // the next business past B2.
    ownBusinesses({"B1", "D1", "E1", "F1", "A2", "A3", "D3"});
    EXPECT_EQ(MapProgress::nextSceneIdToBeUnlocked(), "B2");
    EXPECT_EQ(MapProgress::getProgressForLocation(Location::Location3), 1);
    EXPECT_TRUE(MapProgress::isNextToBeUnlocked("B2"));
    EXPECT_FALSE(MapProgress::isNextToBeUnlocked("A4"));
    EXPECT_EQ(MapProgress::getFurthestLocation(), Location::Location3);

    // Chapters outside the story fall back to A1: -1 does, and so does 70, right after 69 has
    // still given F5.
    const std::map<int, std::string> foughtFor{{-1, "A1"}, {3, "A1"},  {4, "B1"},  {13, "F1"},
                                               {14, "A2"}, {48, "B4"}, {69, "F5"}, {70, "A1"}};
    for (const auto& [chapter, sceneId] : foughtFor)
        EXPECT_EQ(MapProgress::getSceneIdForChapter(chapter), sceneId) << chapter;
}

TEST_F(Rules, TheSceneOrderHoldsEveryShippedBusinessCityByCity) {
    std::set<std::string> shipped;
    for (const auto& [address, path] : engine::listAssets("scenes", ".xml")) {
        const std::string name = path.stem().string();
        // Scene_B2.xml becomes "B2", the form the order list uses; files without the prefix are no
        // businesses and are left out.
        if (name.starts_with("Scene_")) shipped.insert(name.substr(std::string_view("Scene_").size()));
    }
    const std::vector<std::string>& order = sceneOrderList();
    EXPECT_EQ(shipped, std::set(order.begin(), order.end()));

    // The four-city map starts a new group wherever the city changes, so each city may come only once.
    std::vector<Location> runs;
    for (const std::string& id : order) {
        // Neighbours in the same city collapse into one run. Cities 1, 1, 2, 1 would give three
        // runs but two distinct cities, and the sizes below would differ.
        if (runs.empty() || runs.back() != locationOf(id)) runs.push_back(locationOf(id));
    }
    EXPECT_EQ(runs.size(), std::set(runs.begin(), runs.end()).size());
}

TEST_F(Rules, SkillPointsGetDearerWithEachOneBought) {
    const std::map<int, double> prices{
        {0, 8.47e15}, {10, 1.70755e18}, {35, 3.3e24}, {59, 2.64109e33}, {439, 3.07625e78}};
    // The prices run from 1e15 to 1e78, so the ratio is compared with 1; a fixed absolute
    // tolerance could not suit both ends.
    for (const auto& [point, price] : prices)
        EXPECT_NEAR(Tree::getCashMoneyNeededToBuyOneSkillPoint(point) / price, 1, 1e-4) << point;

    Tree::registerCards(SkillTreeCards::unlearned());
    Tree::incrementLevel("02Card01");
    Tree::setSkillpoints(SkillColors::Blue, 25);
    // Points already spent count as bought: the one level of 02Card01 took 10 Blue, and with the
    // 25 held that makes 35, the price listed for point 35 above.
    EXPECT_NEAR(Tree::getCashMoneyNeededToBuy(1, SkillColors::Blue) / 3.3e24, 1, 1e-4);
    // Ten points cost the sum of points 0 to 9, not ten times one price. Red starts at 0 because
    // each colour counts its own points: 8.47e15 growing by 1.7 a point adds up to about
    // 2.42725e18.
    EXPECT_NEAR(Tree::getCashMoneyNeededToBuy(10, SkillColors::Red) / 2.42725e18, 1, 1e-4);
}

TEST_F(Rules, EveryCardHasFactorsAPictureAndASentence) {
    std::set<SkillItemType> types;
    for (const auto& [name, skill] : SkillTreeCards::unlearned()) {
        EXPECT_GT(skill.getFactor(10), skill.getFactor(1)) << name;
        EXPECT_TRUE(engine::Sprite(SkillTreeCards::iconOf(name))) << name;
        // An unlearned card has no effect yet, so its sentence has to show a zero percentage.
        EXPECT_NE(skill.getDescription().find("0.00%"), std::string::npos) << name;
        types.insert(skill.skillItem);
    }
    // Cards may share a type, and the set counts it once; a new type means raising this number.
    EXPECT_EQ(types.size(), 76);
}

TEST_F(Rules, ABadSkillFileLoadsAsFarAsItMakesSense) {
    // The two entries stay the same in every call, so only the count and the names decide whether
    // the file makes sense.
    const auto load = [](int count, std::vector<std::string> names) {
        SaveLoadManager::SaveToJSon(FileType::Skilltree,
                                    SkilltreeSaveData{.numSkills = count,
                                                      .skillNames = std::move(names),
                                                      .skilltreeInfos = {{99, sceneSkill, "A1", SkillColors::Red},
                                                                         {1, sceneSkill, "A1", SkillColors::Red}}});
        Tree::Reload();
    };

    // Skills of cards that the tree no longer has count until the panel registers the tree's own cards.
    load(2, {"Old", "Other"});
    // The entry with 99 gives 1.825 and the one with 1 gives 1.4, and factors of the same type
    // multiply to 2.555.
    EXPECT_NEAR(Tree::getSkillFactor(sceneSkill), 1.825 * 1.4, 1e-6);
    EXPECT_FALSE(Tree::isLocked());
    Tree::registerCards(SkillTreeCards::unlearned());
    EXPECT_EQ(Tree::getSkillFactor(sceneSkill, "A1"), 1);
    EXPECT_FALSE(Tree::skills().contains("Old"));

    // A name written twice keeps its first entry.
    load(2, {"01Card02", "01Card02"});
    // With the second entry ignored, the 1.4 is missing from the product.
    EXPECT_NEAR(Tree::getSkillFactor(sceneSkill), 1.825, 1e-6);
    EXPECT_EQ(Tree::skills().size(), 1U);
    EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::nullopt);

    // A count beside lists that disagree with it is no tree that the game wrote.
    load(9, {"Old", "Other", "Unmatched"});
    // Here 9 is claimed beside three names and two entries, so nothing is kept, the factor is the
    // neutral 1 and the damage is reported.
    EXPECT_EQ(Tree::getSkillFactor(sceneSkill), 1);
    EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::optional<std::string>("SaveFileDamaged"));

    SaveLoadManager::SaveToJSon(FileType::Skilltree,
                                SkilltreeSaveData{.Version = 1, .skillNames = {}, .skilltreeInfos = {}});
    Tree::Reload();
    EXPECT_TRUE(Tree::isLocked());
}

TEST_F(Rules, AResetUnlearnsFromTheDeepestCard) {
    Tree::registerCards(SkillTreeCards::unlearned());
    for (const char* card : {"01Card01", "01Card01", "01Card01", "01Card02", "01Card02", "02Card01"})
        Tree::incrementLevel(card);

    SkillReset reset(SkillColors::Red);
    // The refunds are 1 and 10 for the two levels of 01Card02, then 2, 1 and 10 for the three of
    // 01Card01, which adds up to 24. Blue is left alone.
    for (const int held : {1, 11, 13, 14, 24}) {
        reset.removeLastSkillpoint();
        EXPECT_EQ(Tree::getSkillpoints(SkillColors::Red), held);
    }
    reset.finish();
    EXPECT_EQ(Tree::getSkillpointsInLane(SkillColors::Blue), 10);
}

TEST_F(Rules, TheOverviewCountsTheSkillsOfEachRowsOwnCity) {
    Tree::registerCards(SkillTreeCards::unlearned());
    for (const auto& [name, skill] : Tree::skills()) {
        if (skill.skillItem == SkillItemType::SceneIncomeCH__20__56_50) Tree::incrementLevel(name);
    }
    EXPECT_NEAR(ScenesOverviewPanelController::getTotalSkills4BoostFactor("B2"), 1.2, 1e-6);
    EXPECT_EQ(ScenesOverviewPanelController::getTotalSkills4BoostFactor("B1"), 1);
    EXPECT_EQ(ScenesOverviewPanelController::getTotalSkills4BoostFactor("B5"), 1);
}

TEST_F(Rules, SeveralQuarterMarksChangeTogetherOrNotAtAll) {
    using Data = QuarterPanelData;
    Data::SetNotifierFlag(Data::Milestones, true);
    for (const bool state : {true, false}) {
        // The two marks differ at this point, Milestones set and ChestInventory not, so the joint
        // call must change neither, whichever state it asks for.
        Data::SetNotifierFlag(Data::Milestones | Data::ChestInventory, state);
        EXPECT_EQ(Data::NotifierFlags(), Data::Milestones);
    }
}

} // namespace
} // namespace game
