/*
 * Checks small interface components that sit together in one scene: entrances, loops, followers,
 * tabs, scroll buttons, a name field, markers and sounds. The fixture opens the scene before each
 * test, so the components are already running and timed checks count from there. at() finds
 * objects below the canvas, and timesPlayed() counts a clip in the mixer's history. The marker
 * tests make their own markers, one of them with a watcher on the button that notes a flag while
 * the marker is being added.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Mixer.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/ui/decor/Box.h"
#include "game/ui/decor/MakeGradient.h"
#include "game/ui/widgets/Notifier.h"
#include "game/ui/widgets/ScrollViewSystem.h"
#include "game/ui/widgets/UIFX.h"
#include "game/ui/widgets/VivivAzor.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// Notes, whenever a child arrives, whether a marker was being made just then.
class MarkerWatch : public engine::Component {
public:
    static void describe(engine::Binding<MarkerWatch>& /*bind*/) {}
    // The flag has to be read here, at the moment the child arrives; once the marker is made it is
    // down again.
    void onChildrenChanged() override { seen.push_back(Notifier::instantiating); }

    std::vector<bool> seen;
};

ENGINE_COMPONENT(MarkerWatch);

class SmallBehaviours : public support::GameTest {
protected:
    SmallBehaviours() { open("SmallBehaviours"); }

    static engine::Object& at(std::string_view path) { return engine::getObject("Canvas").child(path); }
    static auto timesPlayed(std::string_view clip) {
        return std::ranges::count(engine::mixer().history(), clip, &engine::Mixer::Played::clip);
    }
};

TEST_F(SmallBehaviours, EntrancesEndExactlyAtRest) {
    // Both entrances must be under way at first, so that the later checks show an arrival. Those
    // compare exactly, without a tolerance, so the last step has to set the resting values
    // themselves.
    EXPECT_LT(at("Plopper").scale().x, 1);
    EXPECT_GT(at("Faller").position().x, 1500);
    wait(3.2);
    EXPECT_EQ(at("Plopper").scale(), engine::Vec2(2));
    EXPECT_EQ(at("Faller").position(), engine::Vec2(30, 40));
    EXPECT_EQ(at("Faller").scale(), engine::Vec2(1));
    EXPECT_EQ(timesPlayed("effects/plop"), 1);
}

TEST_F(SmallBehaviours, LoopsComeRoundAgain) {
    // A second apart the bouncer stands at opposite ends, -20 and 20, while the swish is back at
    // 50. The tolerances allow for where the frames happen to fall.
    wait(0.5);
    EXPECT_NEAR(at("Bouncer").position().y, -20, 3);
    EXPECT_NEAR(at("Swish").position().x, 50, 8);
    wait(1);
    EXPECT_NEAR(at("Bouncer").position().y, 20, 3);
    EXPECT_NEAR(at("Swish").position().x, 50, 8);
}

TEST_F(SmallBehaviours, FollowersFollow) {
    const float moonBefore = at("Sky/Moon").worldPosition().y;
    at("Sky").setY(100);
    // The followers take up the new place when a frame runs, so the moon is measured after one.
    frames();
    EXPECT_FLOAT_EQ(at("Sky/Moon").worldPosition().y - moonBefore, 50);
    EXPECT_EQ(at("Original/Copy").get<engine::Image>().sprite().name(), "hat");
    EXPECT_EQ(at("Chest/Glow").position().y, 50);

    at("Chest").get<Box>().OnBoxOpenedEvent();
    EXPECT_FALSE(at("Chest/Lid").isActive());
}

TEST_F(SmallBehaviours, DressersDoTheirWorkAtTheStart) {
    // Which tip is shown is left open; the check is that a single one stays active.
    EXPECT_EQ(std::ranges::count_if(at("Tips").children(), [](const auto& tip) { return tip->isActive(); }), 1);
    EXPECT_EQ(at("Earth/Tile").get<engine::Image>().color(), engine::Color(1, 0, 0));
    EXPECT_EQ(at("Shelf").get<engine::Grid>().cellSize(), engine::Vec2(300, 80));
    EXPECT_EQ(engine::getComponent<engine::Canvas>("Canvas").sortingOrder(), 0);
}

TEST_F(SmallBehaviours, ACoverPassesItsTapOn) {
    play("tap Cover");
    EXPECT_TRUE(at("Drawer").isActive());
}

TEST_F(SmallBehaviours, APictureGoesGreyAGradientFadesOutAndAFigureMatchesThePlayer) {
    auto& picture = at("Earth/Crust").get<engine::Image>();
    UIFX::GreyScale(picture);
    EXPECT_EQ(picture.saturation(), 0);

    const auto& fade = at("Fade").get<MakeGradient>();
    // The colour runs from red to blue while the alpha falls from 1 to 0, so the far end is fully
    // transparent.
    EXPECT_EQ(fade.gradient(0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(fade.gradient(1), engine::Color(0, 0, 1, 0));

    for (const int profilePicture : {0, 1}) {
        PlayerProfileController::changeProfilePicture(profilePicture, true);
        engine::Object& figure = at("Figure");
        // Switched off and on again so that the figure looks at the profile anew; changing the
        // picture alone is not relied on.
        figure.setActive(false);
        figure.setActive(true);
        EXPECT_TRUE(figure.get<engine::Animator>().getBool(profilePicture == 0 ? "Male" : "Female")) << profilePicture;
    }
}

TEST_F(SmallBehaviours, ANameTakesEveryScriptButNoEmoji) {
    play("tap Name\nwait 0.1");
    EXPECT_FALSE(at("Name/Placeholder").isActive());
    // ☀ lies in the same basic range as 李, so dropping characters beyond that range would not be
    // enough. The sign ^ and the combining accent go too, while + and € stay.
    play("type \"Zoë 李+€😀☀^\u0301\"");
    EXPECT_EQ(at("Name").get<engine::InputField>().text(), "Zoë 李+€");
}

TEST_F(SmallBehaviours, AHeldButtonScrollsAndTwoCancelOut) {
    const auto& list = at("List").get<engine::ScrollView>();
    // The buttons are held by setting their flag, with no pointer involved. Ten frames of Down
    // bring the list to 0.9; in the next ten Down is still held while Up pulls the other way, so
    // it stays there.
    at("Down").get<ScrollButton>().isDown = true;
    frames(10);
    at("Up").get<ScrollButton>().isDown = true;
    frames(10);
    EXPECT_NEAR(list.verticalPosition(), 0.9, 0.001);
}

TEST_F(SmallBehaviours, OnlyTheLastTabChosenIsLit) {
    // Weapon is chosen twice with Outfit in between, so a tab must light again after it has lost
    // its mark.
    play("tap Tabs/Weapon\ntap Tabs/Outfit\ntap Tabs/Weapon\nwait 0.2");
    EXPECT_TRUE(at("Tabs/Weapon/Selected").isActive());
    EXPECT_FALSE(at("Tabs/Outfit/Selected").isActive());
}

TEST_F(SmallBehaviours, MarkersSitAtTheCornerOrAbove) {
    engine::Object& button = at("Hidden");
    const auto placeOf = [&](Notifier::NOTIFIERSTYLE style) {
        // Measured from the button's lower corner in world space, so the result does not depend on
        // where the button stands.
        return Notifier::InstantiateAsync(button, style, 0.6f).child("Place").worldPosition() - button.worldRect().min;
    };
    EXPECT_LT(glm::distance(placeOf(Notifier::NOTIFIERSTYLE::ExclamationMark), {90, 36}), 0.01);
    EXPECT_LT(glm::distance(placeOf(Notifier::NOTIFIERSTYLE::Arrow), {50, 48}), 0.01);
}

TEST_F(SmallBehaviours, AMarkerIsBeingMadeOnlyUntilItIsThere) {
    // The watcher sits on the button itself, because the marker becomes the button's child and
    // that is what wakes it.
    auto& watch = at("Hidden").add<MarkerWatch>();
    Notifier::InstantiateAsync(watch.object(), Notifier::NOTIFIERSTYLE::ExclamationMark, 0.5f);
    EXPECT_EQ(watch.seen, std::vector{true});
    EXPECT_FALSE(Notifier::instantiating);

    // The list still holds the entry from the first call, so this marker adds the second one.
    Notifier::InstantiateAsync(watch.object(), 1, Notifier::NOTIFIERSTYLE::Arrow);
    EXPECT_EQ(watch.seen, (std::vector{true, false})) << "the second form does not raise it";
}

TEST_F(SmallBehaviours, TheSoundPlayerKeepsQuietWhenTheSoundIsOff) {
    // Played once with the sound on to show that the clip reaches the history at all; the count
    // must then stay at 1.
    VivivAzor::getInstance()->PlayAudio("Winning");
    engine::mixer().setSoundOn(false);
    VivivAzor::getInstance()->PlayAudio("Winning");
    EXPECT_EQ(timesPlayed("effects/win"), 1);
}

} // namespace
} // namespace game
