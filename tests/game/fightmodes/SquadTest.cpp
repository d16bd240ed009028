/*
 * Builds a squad by playing the fight hub as a player does and then reads the result from the
 * fight's own fields. The fixture fixes the capos' levels, opens the hub and the squad panel, and
 * leaves each test at that point. Tests act through taps on cards, or through drags and taps at
 * the pixel where a capo stands, and compare board() with the expected names from field 0 upwards.
 * Cards are numbered from 1 but fields from 0, and the short waits in the scripts let a move
 * finish before the board is read.
 */
#include "FightModesTest.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fight/FightManager.h"
#include "game/fightmodes/squad/CapoDrag.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

class Squad : public FightModesTest {
protected:
    Squad() {
        // Their levels put the cards in the order Bob, Lenny, Vito.
        CapoManager::getPlayerCapo()->level = 5;
        // The highest level comes first: Bob with 20 is card 1, Lenny with 15 card 2 and Vito, the
        // player's capo with 5, card 3. The tests below rely on these numbers, so a changed level
        // can change which capo a tap places.
        CapoCatalogue::find("Stout Lenny")->level = 15;
        CapoCatalogue::find("Bowler Bob")->level = 20;
        reachLadderLevel(12);
        CapoManager::updatedSavedCapoList();
        openHub();
        chooseSquad();
    }

    void chooseSquad() { tap({"FightPanel/FightButton", "StartFightPanel/Content/FightButton"}); }

    // Gives one name for each field, with "" for an empty one, so gaps in the line-up stay
    // visible. Each call also checks that a field's flag and its capo agree.
    static Names board() {
        Names names;
        for (const auto& field : scripts<FightManager>().slots(true)) {
            EXPECT_EQ(field->isOccupied, field->capoOnField != nullptr);
            names.push_back(field->capoOnField ? field->capoOnField->capoName : "");
        }
        return names;
    }

    /// On the screen, where the body of a capo on that field is.
    static engine::Vec2 bodyOn(int position) {
        const engine::Object& field = scripts<FightManager>().slot(true, position).object();
        return engine::toScreen(field, field.worldPosition() + engine::Vec2{0, 100});
    }

    // The engine counts y from the bottom of the screen and the play scripts count it from the
    // top, hence the flip: on a screen 1920 high, y 500 becomes 1420. Queued pointer events take
    // the engine's point as it is.
    static std::string pixelOf(engine::Vec2 point) {
        return fmt::format("{:.0f} {:.0f}", point.x, engine::screen().size().y - point.y);
    }

    void drag(int from, int to) { play("drag " + pixelOf(bodyOn(from)) + " " + pixelOf(bodyOn(to)) + "\nwait 0.4"); }
};

TEST_F(Squad, IsPlacedByTapsRearrangedByDragsAndTheSameAfterARestart) {
    tap({"SquadCard[1]/Button", "SquadCard[2]/Button", "SquadCard[3]/Button"});
    EXPECT_EQ(board(), (Names{"Bowler Bob", "Stout Lenny", "Vito", "", ""}));
    // Dropping on a taken field swaps the two capos, giving Vito, Lenny, Bob. Dropping Lenny from
    // field 1 on the empty field 4 then leaves field 1 empty.
    drag(0, 2);
    drag(1, 4);
    EXPECT_EQ(board(), (Names{"Vito", "", "Bowler Bob", "", "Stout Lenny"}));
    // This drop hits no field, so Vito has to return to the one he came from.
    play("drag " + pixelOf(bodyOn(0)) + " 540 1000\nwait 0.4");
    EXPECT_EQ(board().front(), "Vito");
    tap({"StartButton"});

    reopenHub();
    chooseSquad();
    tap({"SquadButton"});
    // The order of the squad survives but its gaps do not: fields 0, 2 and 4 come back as 0, 1 and
    // 2.
    EXPECT_EQ(board(), (Names{"Vito", "Bowler Bob", "Stout Lenny", "", ""}));
}

TEST_F(Squad, CapoTakenBackFreesHisCardAndField) {
    tap({"SquadCard[1]/Button", "SquadCard[2]/Button"});
    play("tap " + pixelOf(bodyOn(0)) + "\nwait 0.4");
    // Lenny keeps field 1 when Bob leaves field 0. Vito therefore takes the freed field 0, and
    // Bob, whose card works again, goes to field 2.
    tap({"SquadCard[3]/Button", "SquadCard[1]/Button"});
    EXPECT_EQ(board(), (Names{"Vito", "Stout Lenny", "Bowler Bob", "", ""}));
}

TEST_F(Squad, PassivesAreListedWhileTheirCaposStand) {
    own("Rocco Valtieri");
    CapoCatalogue::find("Rocco Valtieri")->level = strongLevel;
    SelectCapoPanelController::inScene().SetCapoList();
    wait(0.1);
    tap({"SquadCard[1]/Button"});
    EXPECT_TRUE(textAt("PassiveEntry/Text").starts_with("+"));
    play("tap " + pixelOf(bodyOn(0)) + "\nwait 0.4");
    EXPECT_FALSE(isVisible("PassiveEntry"));
}

TEST_F(Squad, VisitToTheCaposLeavesAnEmptyBoardAndAFullList) {
    reachChapter(4);
    reopenHub();
    chooseSquad();
    tap({"SquadCard[1]/Button", "CapoButton"});
    play("back\nwait 0.6");
    // Had Bob stayed on the board, Vito would land on field 1; had the list come back short, there
    // would be no third card to tap.
    tap({"SquadCard[3]/Button"});
    EXPECT_EQ(board(), (Names{"Vito", "", "", "", ""}));
}

TEST_F(Squad, StartThatTheClickGuardDropsCanBeTriedAgain) {
    tap({"SquadCard[1]/Button"});
    DoubleClickSuppressor::suppress();
    tap({"StartButton"});
    EXPECT_FALSE(FightManager::fightActive);
    // The dropped tap must leave the panel still preparing, or the second tap would have nothing
    // to start.
    EXPECT_TRUE(SelectCapoPanelController::prepareFight);
    tap({"StartButton"});
    EXPECT_TRUE(FightManager::fightActive);
}

TEST_F(Squad, FightThatStartsDuringADragFindsTheCapoOnHisField) {
    tap({"SquadCard[1]/Button"});
    engine::input().queuePointerDown(bodyOn(0));
    engine::input().queuePointerMove(bodyOn(2));
    wait(0.4);
    // Without a drag under way the rest would pass without proving anything, so the test stops
    // here if there is none.
    ASSERT_TRUE(CapoDrag::oneCapoCurrentlyDragged());

    // The pointer is busy holding the capo, so the button's handler is called directly. The
    // release over field 2 comes after the start and must no longer move him.
    engine::getComponent<engine::Button>("StartButton").onClick();
    engine::input().queuePointerUp(bodyOn(2));
    wait(0.1);
    EXPECT_TRUE(FightManager::fightActive);
    EXPECT_FALSE(CapoDrag::oneCapoCurrentlyDragged());
    EXPECT_EQ(board(), (Names{"Bowler Bob", "", "", "", ""}));
}

TEST_F(Squad, RetriedDefenceIsAFifthStronger) {
    tap({"SquadCard[1]/Button"});
    const double plain = scripts<FightManager>().slot(true, 0).fighter().maxHealth;
    // He is taken off and placed again because the buff is set between the two placings. A plain
    // health of 100 would have to show as 120/120.
    play("tap " + pixelOf(bodyOn(0)) + "\nwait 0.4");
    FightManager::attackBuff = true;
    tap({"SquadCard[1]/Button"});
    EXPECT_EQ(textAt("PlayerHealthPointText"), shortAmount(1.2 * plain) + "/" + shortAmount(1.2 * plain));
}

TEST_F(Squad, IsWorthLevellingWhenOneCapoCanPayHisNextLevel) {
    const CapoList squad = CapoManager::ownedCapoList;
    const CapoPtr& cheapest =
        *std::ranges::min_element(squad, {}, [](const CapoPtr& capo) { return capo->GetCapoUpgradeCost(1); });
    const double cost = cheapest->GetCapoUpgradeCost(1);

    // Exactly the cheapest cost is enough and one bullet less is not. An empty squad is never
    // worth levelling, however many bullets there are.
    BulletManager::bullets = cost;
    EXPECT_TRUE(SelectCapoPanelController::IsThisSquadUpradeable(squad));
    BulletManager::bullets = cost - 1;
    EXPECT_FALSE(SelectCapoPanelController::IsThisSquadUpradeable(squad));
    BulletManager::bullets = 1e12;
    EXPECT_FALSE(SelectCapoPanelController::IsThisSquadUpradeable({}));
}

TEST_F(Squad, BackgroundsWrapAround) {
    SelectCapoPanelController::inScene().SwapBackGround(-1);
    const auto background = engine::getObject("Grid").findInChildren<engine::Image>();
    EXPECT_EQ(background->sprite(), engine::Sprite("places/fight/Event/backdrop"));
}

} // namespace
} // namespace game
