/*
 * Checks when a tutorial arrow flies in, how it looks when it is hidden on the way, and where the
 * boost arrow waits. The flight is observed through the helper's hasLanded(), the canvas group's
 * alpha and the object's position and scale. The helpers look the object up anew at each call, so
 * they can be used across scene changes and while the arrow is inactive.
 */
#include "../fightmodes/FightModesTest.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "game/foundation/scenes/LoadingPanelController.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/tutorials/arrows/BouncingArrow4Boost.h"
#include "game/tutorials/arrows/BouncingArrowDownImageHelper.h"

namespace game {
namespace {

class TutorialArrows : public FightModesTest {
protected:
    /// Looked up below its button, which stays shown: a search across the scenes passes over hidden objects.
    static engine::Object& flight() { return engine::getObject("Pointed").child("Arrow/Flight"); }
    static BouncingArrowDownImageHelper& helper() { return flight().get<BouncingArrowDownImageHelper>(); }
    static float alpha() { return flight().get<engine::CanvasGroup>().alpha(); }
};

TEST_F(TutorialArrows, AnArrowShownBehindTheLoadingScreenFliesInOnlyOnceTheScreenIsGone) {
    goTo("Scene_A1");
    SceneChangeManager::LoadScene("TestArrow");
    play("until-scene TestArrow");
    // The loading screen must still be up here, or the checks below would say nothing about an
    // arrow behind it.
    ASSERT_TRUE(LoadingPanelController::IsAnimating());

    helper().StartLerp();
    wait(0.7);
    EXPECT_TRUE(LoadingPanelController::IsAnimating());
    // The flight was requested, yet it has neither landed nor become visible while the screen is
    // up.
    EXPECT_FALSE(helper().hasLanded());
    EXPECT_EQ(alpha(), 0);

    untilAnswered([] { return !LoadingPanelController::IsAnimating(); });
    EXPECT_FALSE(helper().hasLanded());
    // Counted from the end of the loading screen, so the full flight has to fit into this time.
    wait(1.5);
    EXPECT_TRUE(helper().hasLanded());
    EXPECT_EQ(alpha(), 1);
}

TEST_F(TutorialArrows, AnArrowHiddenInMidFlightRestsInvisibleAtItsPlaceAndSize) {
    goTo("TestArrow");
    untilAnswered([] { return helper().hasLanded(); });
    // Taken after the landing, so these are the resting values that hiding must restore.
    const engine::Vec2 place = flight().position();
    const engine::Vec2 scale = flight().scale();

    flight().setActive(false);
    flight().setActive(true);
    // The arrow is still flying at 1.3 and has landed at 1.7 in the last part. Retiming the flight
    // must keep its end between the two.
    wait(1.3);
    ASSERT_FALSE(helper().hasLanded());
    // Away from its place and larger than at rest; otherwise the restoring checked below would
    // pass without doing anything.
    ASSERT_NE(flight().position(), place);
    ASSERT_GT(flight().scale().x, scale.x);

    flight().setActive(false);
    // No wait comes before this: deactivating must restore place, size and alpha at once.
    EXPECT_EQ(flight().position(), place);
    EXPECT_EQ(flight().scale(), scale);
    EXPECT_EQ(alpha(), 0);

    flight().setActive(true);
    wait(1.7);
    EXPECT_TRUE(helper().hasLanded());
    EXPECT_EQ(flight().position(), place);
}

TEST_F(TutorialArrows, TheBoostArrowIsMadeOnceAndWaitsHiddenAboveTheVideoBoostButton) {
    goTo("Scene_A1");
    const engine::Ref<BouncingArrow4Boost> arrow = BouncingArrow4Boost::Instance();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(BouncingArrow4Boost::Instance(), arrow);
    EXPECT_FALSE(arrow->object().isActiveSelf());

    const engine::Object& button = *engine::findObject("ButtonsPanel/AdBoostButton/Button");
    // One button height up from the button: at y 50 with height 40 it gives y 90.
    const engine::Vec2 aboveTheButton = button.worldPosition() + engine::Vec2{0, button.size().y};
    EXPECT_EQ(arrow->object().worldPosition(), aboveTheButton);

    arrow->SetActive(true);
    EXPECT_TRUE(arrow->object().isActiveSelf());
    arrow->reset();
    EXPECT_FALSE(arrow->object().isActiveSelf());
}

} // namespace
} // namespace game
