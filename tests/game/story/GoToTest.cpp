/*
 * Follows the go-to button of one task per row and checks where the player ends up. The row's task
 * is put into its box and saved, the business is opened and scrolled to the middle, and the button
 * is tapped. The test then checks just those parts of the row's landing that are set. A landing
 * with nothing set means that the tap must lead nowhere.
 */
#include "StoryTest.h"
#include "engine/widgets/ScrollView.h"
#include "game/idle/IdleManager.h"

namespace game {
namespace {

using enum TaskType;

/// Where a go-to button may lead: a scene, a level panel whose title holds a word, or a glide along the business.
struct Landing {
    std::string_view scene;
    std::string_view title{};
    // Negative glides down the building, positive glides up, and zero expects no glide.
    int glide = 0;
};

constexpr Landing levelPanel(std::string_view title) {
    return {.scene = "LevelScene", .title = title};
}
constexpr Landing down{.glide = -1};
constexpr Landing up{.glide = 1};
constexpr Landing toMap{"MapScene"};
constexpr Landing toFights{"FightSystemScene"};

struct GoTo {
    TaskType type;
    std::string_view scene = "A1";
    // Goes into the task's special indicator. For floors it is the floor number, which is
    // negative: -3 is the third floor.
    int which = 0;
    // Left empty by the rows whose button opens nothing.
    Landing landing{};
};

class GoToButton : public StoryTest, public testing::WithParamInterface<GoTo> {
protected:
    static engine::ScrollView& street() {
        return engine::getObject("Canvas/Game_UI/Scroll View").get<engine::ScrollView>();
    }

    /// Enough floors that the building reaches far beyond the screen.
    void buildHigh() {
        for (int number = 1; number <= 8; ++number)
            IdleManager::current()->floorState(-number).unlocked = true;
        // The floors were changed in the business that is loaded now, so they are saved before it
        // is opened anew.
        SaveLoadManager::Save();
        openBusiness();
    }

    /// Puts the task into its box and follows its go-to from the business, halfway down the building. Answers how
    /// many scenes were open before.
    int follow(const GoTo& row) {
        // Read from the name of the type, so a new special type needs SPECIAL in its name to land
        // in the third box.
        const bool isSpecial = engine::contains(engine::enumName(row.type), "SPECIAL");
        QuestTask task{
            .amountNeeded = 5, .taskType = row.type, .specialIndicator = row.which, .scene = std::string(row.scene)};
        // Comes first because starting a chapter fills the slots, which would replace the task
        // under test.
        beginChapter(3);
        if (isSpecial) {
            // Loads some special quest so that there is an active one whose task can be
            // overwritten.
            Quests::reloadActiveSpecialQuest(SpecialQuest::specialQuests.front());
            specialTask() = task;
        } else {
            putInSlots({task});
        }
        Quests::saveQuestsToJson();
        openBusiness();
        // Needs the business open already, since it unlocks the floors through the current
        // IdleManager.
        if (row.landing.glide != 0) buildHigh();
        street().setVerticalPosition(0.5f);
        // Counted after the business was opened for the last time and before the tap, so that a
        // difference comes from the button.
        const int scenesBefore = engine::scenes().count();
        play(std::string("tap ") + (isSpecial ? "Task03" : "Task01") + "\nwait 0.6\ntap GoToButton\nwait 2");
        return scenesBefore;
    }
};

TEST_P(GoToButton, LeadsWhereTheTaskIsDone) {
    const Landing& landing = GetParam().landing;
    const int scenesBefore = follow(GetParam());

    if (!landing.scene.empty()) EXPECT_TRUE(engine::scenes().isLoaded(landing.scene));
    if (!landing.title.empty()) EXPECT_THAT(textAt("LevelPanel/Title"), testing::HasSubstr(landing.title));
    if (landing.glide != 0) {
        // Must hold before street() looks for the scroll view, which belongs to the business.
        ASSERT_TRUE(engine::scenes().isLoaded("Scene_A1"));
        // Compares two truths: a position of 0.7 agrees with glide 1, and 0.3 agrees with glide
        // -1.
        EXPECT_EQ(street().verticalPosition() > 0.5f, landing.glide > 0) << street().verticalPosition();
    }
    if (landing.scene.empty() && landing.glide == 0) {
        EXPECT_EQ(engine::scenes().count(), scenesBefore);
        EXPECT_TRUE(engine::scenes().isLoaded("Scene_A1"));
    }
    EXPECT_FALSE(isVisible("MissionInfoPanel"));
}

// The scene decides as much as the type: levelling floor -1 of A1 opens its panel, the same floor
// of D1 leads to the map. Floor -12 lies below the eight that buildHigh unlocks, so the view
// glides down.
INSTANTIATE_TEST_SUITE_P(
    EveryTaskType, GoToButton,
    testing::Values(GoTo{LEVEL_FLOOR, "A1", -1, levelPanel("Floor 1")}, GoTo{LEVEL_FLOOR, "A1", -12, down},
                    GoTo{LEVEL_FLOOR, "D1", -1, toMap}, GoTo{UNLOCK_FLOOR, "A1", -3, down},
                    GoTo{UNLOCK_FLOOR, "B1", -3, toMap}, GoTo{LEVEL_ELEVATOR, "A1", 0, levelPanel("Elevator")},
                    GoTo{LEVEL_BASE, "A1", 0, levelPanel("Base")}, GoTo{REMOVE_BLOCKADE, "A1", 2, down},
                    GoTo{AUTOMATE_FLOOR, "A1", -1, down}, GoTo{AUTOMATE_ELEVATOR, "A1", 0, up},
                    GoTo{AUTOMATE_BASE, "A1", 0, up}, GoTo{UNLOCK_NEW_LOCATION, "B1", 0, toMap},
                    GoTo{UNLOCK_NEW_CITY, "A2", 2, toMap}, GoTo{UPGRADE_LOCATION, "D1", 1, toMap},
                    GoTo{EARN_BULLETS, "", -99, toFights}, GoTo{WIN_FIGHTS, "", -99, toFights},
                    GoTo{WIN_FUN_FIGHTS, "", -99, toFights}, GoTo{REACH_BULLET_FIGHT_STAGE, "", -99, toFights},
                    GoTo{UNLOCK_CAPO, "", -99, toFights}, GoTo{SPECIAL_BOOST_PRODUCTION, "", 0, {"BoostScene"}},
                    GoTo{SPECIAL_USE_POWERUP, "", 0, {"BoostInventoryScene"}},
                    GoTo{SPECIAL_OPEN_CHESTS, "", 0, {"ChestInventory"}}, GoTo{SPECIAL_OPEN_CARDPACK, "", 0, toFights},
                    GoTo{SPECIAL_CRAFT_POSTERCARD, "", 0, toFights},
                    GoTo{SPECIAL_PLAY_REVOLVER, "", 0, {"RevolverScene"}}, GoTo{SPECIAL_ACTIVATE_MANAGER_BOOST},
                    GoTo{SPECIAL_BUY_FOR_BOSS_MONEY}),
    [](const testing::TestParamInfo<GoTo>& row) {
        // The index keeps the names unique, as the framework demands, because some types have
        // several rows: LEVEL_FLOOR_0, LEVEL_FLOOR_1.
        return engine::enumName(row.param.type) + "_" + std::to_string(row.index);
    });

} // namespace
} // namespace game
