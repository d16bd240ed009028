/*
 * Drives two scroll views, one nested in the other, through queued pointer and wheel input and
 * checks where their content comes to stand. A drag towards positive y raises the content's y,
 * which is what the tests measure as scroll distance. Tests that look at a view while the pointer
 * is still held use pull and, where needed, letGo; the others use drag.
 */
#include "engine/widgets/ScrollView.h"
#include "WidgetScene.h"
#include "engine/widgets/Button.h"

namespace engine {
namespace {

class ScrollViewTest : public WidgetScene {
protected:
    // The base class constructor has loaded the scene by the time these members initialise, so the
    // paths resolve.
    ScrollView& list = at("List").get<ScrollView>();
    ScrollView& shelf = at("List/Content/Shelf").get<ScrollView>();

    float scrolled() const { return list.content().position().y; }
};

TEST_F(ScrollViewTest, ADragScrollsInPlaceOfAClickAndCoastsWhileTimeStands) {
    auto& row = at("List/Content/Row").get<Button>();
    note(row.onClick, "click");
    clock().setTimeScale(0);
    // Ten units are too short for a drag, so this press is the one click expected in `heard`; the
    // pull of 250 adds none.
    drag(centerOf("List"), {0, 10});
    EXPECT_EQ(scrolled(), 0);

    pull(centerOf("List"), {0, 250});
    EXPECT_NEAR(scrolled(), 250, 0.01);
    EXPECT_FALSE(row.isPressed());
    letGo();
    frames(240);

    EXPECT_GT(scrolled(), 600);
    EXPECT_EQ(list.velocity(), Vec2{0});
    EXPECT_EQ(heard, Words{"click"});
}

TEST_F(ScrollViewTest, APressCatchesCoastingContent) {
    drag(centerOf("List"), {0, 250});
    pull(centerOf("List"), {0, 0});
    EXPECT_EQ(list.velocity(), Vec2{0});
}

TEST_F(ScrollViewTest, OverstretchedContentSpringsBackAndComesToRest) {
    // The content follows a pull past its edge only in part: 200 units move it between 50 and 150.
    pull(centerOf("List"), {0, -200});
    EXPECT_LT(scrolled(), -50);
    EXPECT_GT(scrolled(), -150);
    letGo();
    frames(90);
    EXPECT_EQ(list.verticalPosition(), 1);

    // Listened to only after the content rests, so the spring's own moves are not counted.
    note(list.onValueChanged, "moved");
    frames(5);
    EXPECT_EQ(heard, Words{});
}

TEST_F(ScrollViewTest, NestedViewsShareDragsByAxis) {
    drag(centerOf("List/Content/Shelf"), {300, 40});
    EXPECT_EQ(shelf.horizontalPosition(), 0);
    // The longer axis picks the view: this drag moves the shelf alone, and {-40, 300} below moves
    // the list alone.
    drag(centerOf("List/Content/Shelf"), {-550, 40});
    EXPECT_NEAR(shelf.horizontalPosition(), 0.5, 0.001);
    EXPECT_EQ(scrolled(), 0);

    pull(centerOf("List/Content/Shelf"), {-40, 300});
    EXPECT_NEAR(shelf.horizontalPosition(), 0.5, 0.001);
    EXPECT_NEAR(scrolled(), 300, 0.01);
}

TEST_F(ScrollViewTest, TheWheelAndCodeStayWithinTheContent) {
    note(list.onValueChanged, "moved");
    // The shelf leaves the vertical wheel to the list, at 160 units a step.
    input().queueWheel(centerOf("List/Content/Shelf"), -2);
    frames();
    EXPECT_EQ(scrolled(), 320);
    EXPECT_EQ(heard, Words{"moved"});

    input().queueWheel(centerOf("List"), 50);
    frames();
    EXPECT_EQ(scrolled(), 0);

    Object& added = instantiate(at("List/Content/Row"), list.content());
    // No frame runs after the row is added, so its height must count at once.
    list.setVerticalPosition(0);
    EXPECT_EQ(added.worldRect().min.y, list.object().worldRect().min.y);

    list.scrollTo(list.content().child(7));
    EXPECT_EQ(list.content().child(7).worldRect().center(), centerOf("List"));
}

} // namespace
} // namespace engine
