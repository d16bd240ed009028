/*
 * Takes a new player through choosing a class and a name in FightSystemScene and checks what is
 * kept and what the screen shows. The FirstStart preference steers the scene: the fixture sets it
 * to 1 and opens the scene, so each test begins at the creation panel, and a finished creation
 * leaves 2. The results are read from the preferences, the profile, the player's capo and the
 * visible objects.
 */
#include "engine/widgets/InputField.h"
#include "game/capos/collection/CapoManager.h"
#include "game/foundation/Foundation.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/tutorials/creation/CreateStoryPlayerPanelController.h"
#include "game/tutorials/fight/FightSystemTutorial.h"
#include "support/GameTest.h"

namespace game {
namespace {

class PlayerCreation : public support::GameTest {
protected:
    PlayerCreation() {
        platform::preferences().setInt("FirstStart", 1);
        open("FightSystemScene");
    }

    static void name(std::string_view typed) {
        auto& field = engine::getObject("CreatePlayerPanel").get<engine::InputField>("Name/InputField");
        // Replaces the whole text, so a test can enter one name after another without clearing the
        // field.
        field.setText(typed);
    }
};

TEST_F(PlayerCreation, ClassArrowsWrapAroundInBothDirections) {
    using enum Capo::CapoClass;
    EXPECT_EQ(CreateStoryPlayerPanelController::classOfChoice(0), Fighter);
    EXPECT_EQ(CreateStoryPlayerPanelController::classOfChoice(1), Buffer);
    EXPECT_EQ(CreateStoryPlayerPanelController::classOfChoice(2), Tank);

    // Starts at choice 0, Fighter. Left wraps to 2, Tank; the first right wraps back to 0 and the
    // second reaches 1, Buffer.
    play(R"(tap CreatePlayerPanel/OKButton
            wait 0.5
            expect SelectClassPanel/Classes/Fighter/Heading/Name Fighter
            tap LeftButton
            wait 0.3
            expect SelectClassPanel/Classes/Tank/Heading/Name Tank
            tap RightButton
            wait 0.3
            tap RightButton
            wait 0.3
            expect SelectClassPanel/Classes/Buffer/Heading/Name Buffer)");
}

TEST_F(PlayerCreation, TheNameIsKeptAsTypedAndTheFightStartsWithThePlayersCapo) {
    // Quotes, markup, a semicolon and Cyrillic letters: characters that storing or displaying a
    // name could alter. The same text is expected in the preferences, the profile and the top bar.
    const std::string typed = "Don \"V\" <b>;Корлеоне";
    name(typed);
    // The single tap on RightButton moves the choice from Fighter to Buffer, the class expected
    // below.
    play(R"(tap CharacterFrame02
            wait 0.3
            tap CreatePlayerPanel/OKButton
            wait 0.3
            tap RightButton
            wait 0.3
            tap SelectClassPanel/OKButton
            wait 1)");

    EXPECT_EQ(platform::preferences().getString("NickName"), typed);
    EXPECT_EQ(PlayerProfileController::getNickName(), typed);
    EXPECT_EQ(platform::preferences().getString("CapoClass"), "Buffer");
    EXPECT_EQ(platform::preferences().getInt("FirstStart"), 2);
    EXPECT_EQ(CapoManager::getPlayerCapo()->capoClass, Capo::CapoClass::Buffer);
    EXPECT_TRUE(CreateStoryPlayerPanelController::createdPlayer());
    EXPECT_FALSE(engine::findObject("CreateStoryProfilePanel(Clone)"));
    EXPECT_EQ(textAt("TopNavBar/PlayerNameText"), typed);
    EXPECT_TRUE(isVisible("SelectCapoArrow"));
}

TEST_F(PlayerCreation, ALongNameIsCutToTwentyLetters) {
    name("Bartholomew Montgomery Fitzgerald");
    play("tap CreatePlayerPanel/OKButton\nwait 0.3");
    // Spaces count as letters: 11 for the first name, 1 for the space and 8 of the second make 20.
    EXPECT_EQ(PlayerProfileController::getNickName(), "Bartholomew Montgome");
}

TEST_F(PlayerCreation, ANameThatTheServerWouldTurnDownIsRefused) {
    // Names that show nothing, such as spaces, a zero-width space or fillers, and names with a
    // direction override or a control character.
    for (const char* unfit : {"   ", "\u200B", "\u3164\u00A0", "\u202E", "Ann\x07"}) {
        name(unfit);
        wait(0.1);
        EXPECT_FALSE(engine::getObject("CreatePlayerPanel").get<engine::Button>("OKButton").isInteractable()) << unfit;

        // Calls the handler past the disabled button, because the refusal must not rest on the
        // button alone.
        engine::getObject("CreateStoryProfilePanel(Clone)")
            .get<CreateStoryPlayerPanelController>()
            .OnContinueButtonClicked();
        EXPECT_TRUE(isVisible("ErrorPanel")) << unfit;
        EXPECT_TRUE(isVisible("CreatePlayerPanel")) << unfit;
        EXPECT_FALSE(platform::preferences().hasKey("NickNameSet")) << unfit;
    }
}

// Quit after the first fight was won and before the first business opened: the business opens now.
TEST_F(PlayerCreation, AQuitBetweenTheFirstWinAndTheFirstBusinessLeadsToTheBusiness) {
    platform::preferences().setInt("FirstStart", 3);
    // The fixture has already opened the scene with 1, so it is opened again to start with 3.
    open("FightSystemScene");
    play("until-scene Scene_A1 20");
}

} // namespace
} // namespace game
