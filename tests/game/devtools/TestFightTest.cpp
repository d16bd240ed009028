/*
 * Drives the test fight panel as a user would, by taps and typed digits, and checks the fight that
 * comes of it. The fixture opens the fight scene, adds a player capo to the collection and lays
 * the panel over the game; the tests then fill in rows of friends and enemies and press the test
 * button. A valid setup hides the panel and starts a battle in the FightManager, while an
 * unreadable row leaves the panel open and no battle behind.
 */
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "game/capos/collection/CapoManager.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/testfight/TestLibrary.h"
#include "game/fight/FightManager.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fight/rules/Battle.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/foundation/Foundation.h"
#include "support/GameTest.h"

#include <algorithm>

namespace game {
namespace {

class TestFight : public support::GameTest {
protected:
    TestFight() {
        open("FightSystemScene");
        CapoManager::setPlayerCapoName("Vito");
        CapoManager::addPlayerCapoToList();
        // Opened only after the scene and the player's capo are in place, since the panel lies
        // over a running game. The frames that follow let it finish opening before the first tap.
        DevTools::openOverGame(*DevTools::find("TestFight"));
        frames(20);
    }

    static engine::Object& row(std::string_view name) { return engine::getObject(name); }

    /// Opens the row's capo list and taps the capo in it.
    void choose(std::string_view rowName, const std::string& capo) {
        play(fmt::format("tap {}/Capo\nwait 0.3", rowName));
        const auto& options = row(rowName).get<engine::Dropdown>("Capo").options();
        // A name that is not offered gives an index one past the last option, so the name must
        // match an entry exactly.
        const auto index = std::ranges::find(options, capo) - options.begin();
        auto& list = engine::getComponent<engine::ScrollView>("DropdownList/List");
        // An option further down may lie outside the visible part of the list, where a tap would
        // miss it.
        list.scrollTo(*list.content().children().at(static_cast<std::size_t>(index)));
        // The paths count options from 1 while the index counts from 0, so the first option is
        // Option[1].
        play(fmt::format("wait 0.1\ntap DropdownList/List/Content/Option[{}]\nwait 0.3", index + 1));
    }

    /// Each field starts at 0, and the digits typed follow it.
    void type(std::string_view rowName, std::string_view field, std::string_view value) {
        // The tap gives the field the focus before the keys arrive. Typing 250.5 leaves 0250.5,
        // which still reads as 250.5.
        play(fmt::format("tap {}/{}\nwait 0.3\ntype {}\nwait 0.3", rowName, field, value));
    }

    // Replaces the whole text without going through the keyboard, so nothing typed before stays in
    // front of it.
    static void setText(std::string_view rowName, std::string_view field, std::string_view value) {
        row(rowName).get<engine::InputField>(field).setText(value);
    }

    static FightManager& manager() { return scripts<FightManager>(); }
};

TEST_F(TestFight, AFightSetUpInThePanelRunsToItsEndAndLeavesTheCollectionAlone) {
    const std::size_t owned = CapoManager::ownedCapoList.size();
    choose("Friends/Friend3", "Player");
    // The friend outweighs both enemies by far, so chance in the fight cannot change who wins.
    type("Friends/Friend3", "Health", "1000000");
    type("Friends/Friend3", "Firepower", "1000000");
    choose("Enemies/Enemy1", "Normal");
    type("Enemies/Enemy1", "Health", "100");
    type("Enemies/Enemy1", "Firepower", "1");
    choose("Enemies/Enemy2", "Boss1");
    type("Enemies/Enemy2", "Level", "7");
    type("Enemies/Enemy2", "Health", "250.5");
    play("tap TestInterface/TestButton\nwait 0.5");

    EXPECT_FALSE(isVisible("TestInterface"));
    // Rows left empty take no slot: the only friend, from row 3, moves up to slot 0.
    EXPECT_EQ(manager().slot(true, 0).fighter().maxHealth, 1000000) << "row 3 stands first";
    EXPECT_EQ(manager().slot(false, 0).fighter().capoName, "Normal0");
    EXPECT_EQ(manager().slot(false, 1).fighter().maxHealth, 250.5) << "a boss takes the health typed in";
    const auto& bossAbility = manager().slot(false, 1).fighter().activeAbility;
    ASSERT_TRUE(bossAbility) << "a test boss brings the panel's ability";
    EXPECT_EQ(bossAbility->activeAbilityType, AbilityType::DamageGrenade);
    ASSERT_TRUE(manager().battle());

    // Gives the fight at most 60 seconds of game time, so that one that never ends fails the check
    // below and does not hang the test.
    for (int second = 0; second < 60 && !manager().battle()->isOver(); ++second)
        wait(1);
    ASSERT_TRUE(manager().battle()->isOver());
    EXPECT_TRUE(manager().battle()->board.getGameWinningCapo()->isCapoFriendly);
    EXPECT_EQ(CapoManager::ownedCapoList.size(), owned);
}

TEST_F(TestFight, ThePanelReadsTheTestLibrarysEffectsAsItOpens) {
    // No fight is started here, so whatever the tables hold was read while the panel opened.
    const auto& loader = engine::getComponent<TestLibraryLoader>("ManualTest");
    EXPECT_TRUE(loader.buffEffects().contains(AbilityType::Molotov));
    EXPECT_TRUE(loader.debuffEffects().contains(AbilityType::FlashGrenade));
}

TEST_F(TestFight, ARowThatCannotBeReadStartsNoFight) {
    choose("Friends/Friend1", "Player");
    // A plain number, yet one that is refused as a level.
    type("Friends/Friend1", "Level", "100000");
    play("tap TestInterface/TestButton\nwait 0.5");
    EXPECT_TRUE(isVisible("TestInterface"));
    EXPECT_FALSE(manager().battle());

    // The refused digits are replaced whole, so the field holds a letter alone. The panel is still
    // open from the first attempt, which shows that a refusal leaves it usable.
    setText("Friends/Friend1", "Level", "x");
    play("tap TestInterface/TestButton\nwait 0.5");
    EXPECT_TRUE(isVisible("TestInterface"));
    EXPECT_FALSE(manager().battle());
}

} // namespace
} // namespace game
