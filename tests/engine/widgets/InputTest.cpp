/*
 * Checks how queued pointer, back and text input is spread over frames and which object receives
 * each pointer event. The first test polls the input state frame by frame; the others attach
 * listeners to objects of the page and compare the words gathered in heard, whose order matters.
 */
#include "WidgetScene.h"
#include "engine/input/PointerEvents.h"
#include "engine/widgets/Button.h"

namespace engine {
namespace {

using InputTest = WidgetScene;

TEST_F(InputTest, PressesQueuedTogetherAreEachSeenOnce) {
    for (int press = 0; press < 3; ++press) {
        input().queuePointerDown({5, 5});
        input().queuePointerUp({5, 5});
        input().queueBack();
        input().queueBack();
        input().queueText(" ");
        input().queueText("a");
        input().queueText(" ");
    }

    int presses = 0;
    int releases = 0;
    int backs = 0;
    int spaces = 0;
    for (int frame = 0; frame < 20; ++frame) {
        frames();
        // Each query answers yes or no for one frame, so two presses handed to the same frame
        // would count once. Asking for held as well proves that the release queued right behind a
        // press waits for a later frame.
        presses += input().wasPointerPressed() && input().isPointerHeld();
        releases += input().wasPointerReleased();
        backs += input().wasBackPressed();
        spaces += input().wasSpacePressed();
    }
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(backs, 6);
    EXPECT_EQ(spaces, 6);
}

TEST_F(InputTest, ADraggedPieceDropsOnWhatLiesBelowIt) {
    auto& piece = at("Board/Piece").get<PointerEvents>();
    at("Board").get<Component>().setEnabled(false);
    // Puts the piece in front of Field, so the drop has to look past the dragged object to find
    // its target.
    piece.object().moveToFront();
    note(piece.onClick, "click");
    note(piece.onDragBegun, "begin");
    note(piece.onDragEnded, "end");
    piece.onDragged.add(&piece,
                        [&](const PointerEvent& event) { piece.object().setWorldPosition(event.worldPosition); });
    at("Board/Field").get<PointerEvents>().onDropped.add(listener.get(), [this](const PointerEvent& event) {
        heard.push_back("drop " + event.dragged->name());
    });

    drag(centerOf("Board/Piece"), centerOf("Board/Field") - centerOf("Board/Piece"));

    EXPECT_EQ(heard, (Words{"begin", "drop Piece", "end"}));
    EXPECT_EQ(centerOf("Board/Piece"), centerOf("Board/Field"));
}

TEST_F(InputTest, EventsThatNobodyTakesGoUpTheTree) {
    auto& board = at("Board").add<PointerEvents>();
    note(board.onClick, "board");
    note(at("Board/Piece").get<PointerEvents>().onEnter, "enter");
    note(at("Board/Piece").get<PointerEvents>().onExit, "exit");

    tap("Board/Piece");

    // Piece hears enter and exit itself, but nothing listens for its click, so that one climbs to
    // Board.
    EXPECT_EQ(heard, (Words{"enter", "board", "exit"}));
    EXPECT_EQ(input().tapTargetAt(centerOf("Board/Piece"))->name(), "Board");
    EXPECT_EQ(input().tapTargetAt({5, 5})->name(), "Page");
}

TEST_F(InputTest, APressThatIsCancelledOrLosesItsObjectClicksNothing) {
    note(at("Buttons/Buy").get<Button>().onClick, "click");

    pull(centerOf("Buttons/Buy"), {0, 0});
    input().queuePointerCancel();
    letGo();
    EXPECT_FALSE(at("Buttons/Buy").get<Button>().isPressed());

    pull(centerOf("Buttons/Buy"), {0, 0});
    // The button goes while the pointer still holds it, so the release that follows has nothing
    // left to click.
    at("Buttons/Buy").destroy();
    frames();
    letGo();
    EXPECT_EQ(heard, Words{});
}

} // namespace
} // namespace engine
