/*
 * Plays fixture controllers on a small door and checks the poses, events, parameters and faults
 * that come out. The tests set parameters or swap the controller, let frames pass, then read the
 * leaf's position and the notes that events left on the bell. The expected numbers rest on steps
 * of a sixtieth of a second and on the contents of the fixture files, so a change to either moves
 * them. The last test writes random looping clips and compares the pose with the moment that the
 * animator reports.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"

#include "engine/base/Strings.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/scenefile/Assets.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <fmt/format.h>
#include <rapidcheck/gtest.h>

namespace engine {
namespace {

// Receives what animations do to a component: tracks write its bound fields, and events call note.
class Doorbell : public Component {
public:
    static void describe(Binding<Doorbell>& bind) { ENGINE_BIND(loudness, tune, note); }

    void note(const std::string& what) {
        notes.push_back(what);
        // Runs inside the event call, after the note is kept, so a test can change the animator
        // while it is still calling events.
        if (onNote) onNote();
    }

    std::vector<std::string> notes;
    std::function<void()> onNote;
    float loudness = 0;
    std::string tune;
};

ENGINE_COMPONENT(Doorbell);

using Notes = std::vector<std::string>;

class AnimatorTest : public support::WorldTest {
protected:
    // Has to stay the first member: the references below are initialised from it, in the order of
    // declaration.
    Object& door = loadXml(R"(
        <Object name="Door">
          <Animator controller="fixtures/door"/>
          <Doorbell/>
          <Object name="Leaf" position="20 0"><Object name="Light" active="false"/></Object>
        </Object>)")
                       .holder()
                       .child("Door");
    Animator& animator = door.get<Animator>();
    Doorbell& bell = door.get<Doorbell>();
    Object& leaf = door.child("Leaf");
};

TEST_F(AnimatorTest, MovesFromTheRestPoseCallsItsEventsAndFadesBack) {
    animator.setBool("Open", true);
    animator.setTrigger("Unheard");
    // The first frame enters the state at time 0, so 31 frames show 30 steps, half a second. The
    // leaf is then halfway along its offset of 100: 20 + 50 = 70.
    frames(31);
    EXPECT_NEAR(leaf.position().x, 70, 0.1);
    EXPECT_NEAR(leaf.get<CanvasGroup>().alpha(), 0.5, 0.01);
    EXPECT_NEAR(animator.currentState().normalizedTime, 0.5, 0.01);

    wait(1);
    EXPECT_TRUE(animator.isIn("Ajar"));
    EXPECT_TRUE(leaf.child("Light").isActive());
    EXPECT_EQ(bell.notes, (Notes{"start", "open"}));

    animator.setBool("Open", false);
    frames(31);
    EXPECT_NEAR(leaf.position().x, 70, 0.1);
    wait(1);
    EXPECT_EQ(leaf.position().x, 20);
    EXPECT_FALSE(leaf.child("Light").isActive());
}

TEST_F(AnimatorTest, AnOffsetFollowsWhereCodePutsTheObject) {
    animator.setBool("Open", true);
    frames(10);
    leaf.setX(500);
    wait(1);
    // The offset of 100 is added to the 500 set in mid-clip, not to the 20 where the leaf began.
    EXPECT_EQ(leaf.position().x, 600);

    leaf.setX(7);
    animator.setInt("Visitors", 1);
    frames(3);
    EXPECT_EQ(leaf.position().x, 7) << "a clip that has ended writes no more";
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndALoopLeavesAtItsEnd) {
    animator.setTrigger("Knock");
    frames(5);
    // Knock alone does not open the transition; it stays pending until Visitors allows it, and is
    // used up then.
    EXPECT_TRUE(animator.isIn("Shut"));

    animator.setInt("Visitors", 3);
    wait(1.1);
    EXPECT_FALSE(animator.getBool("Knock"));
    animator.setInt("Visitors", 0);
    wait(0.3);
    // The condition for staying is gone, yet the state holds until its current round is over.
    EXPECT_TRUE(animator.isIn("Crowded"));
    wait(0.2);
    EXPECT_TRUE(animator.isIn("Shut"));
    EXPECT_EQ(bell.notes, Notes(3, "push"));
}

TEST_F(AnimatorTest, TheLastEventIsCalledAtAnyFrameRate) {
    // At one frame per second a single step can leap over the end of a state, and the event there
    // must still be called, exactly once. The notes are cleared for each rate because the bell is
    // shared by them all.
    for (int framesPerSecond = 1; framesPerSecond <= 240; ++framesPerSecond) {
        bell.notes.clear();
        animator.play("Ajar");
        animator.setTrigger("Slam");
        while (!animator.isIn("Shut"))
            world().step(1.0 / framesPerSecond);
        ASSERT_EQ(bell.notes, Notes{"slam"}) << framesPerSecond;
    }
}

TEST_F(AnimatorTest, SpeedsMultiplyAndUnscaledIgnoresTheTimeScale) {
    animator.setFloat("Pace", 2);
    animator.setSpeed(0.25f);
    animator.play("Opening");
    clock().setTimeScale(0);
    frames(10);
    EXPECT_EQ(animator.currentState().normalizedTime, 0);

    animator.setUnscaled(true);
    // 60 unscaled frames are one second, and the speeds multiply to 2 * 0.25 = 0.5, so half of the
    // one-second clip has played. The length of 0.5 is that second divided by Pace alone; with the
    // animator's own speed it would be 2.
    frames(60);
    EXPECT_NEAR(animator.currentState().normalizedTime, 0.5, 0.01);
    EXPECT_EQ(animator.currentState().length, 0.5f);
}

// Switches the object on at the very end of a frame. The Ref is taken by value, as a coroutine
// outlives the call that started it and a reference to the argument would dangle.
Routine activateLate(Ref<Object> object) {
    co_await endOfFrame();
    object->setActive(true);
}

TEST_F(AnimatorTest, ReactivationStartsAnewAndIsPosedBeforeItIsDrawn) {
    animator.setController("fixtures/drop");
    wait(2);
    door.setActive(false);
    // The bell sits on the door that was just switched off, so the routine must be of the kind
    // that goes on while its object is inactive.
    bell.runUntilDestroyed(activateLate(door));
    frames();
    ASSERT_TRUE(door.isActive());
    // The clip starts over at 50 within the frame of the activation, with no frame shown in the
    // old pose.
    EXPECT_EQ(leaf.position().y, 50);

    animator.setController("fixtures/door");
    // Swapping the controller puts the leaf back to its rest height at once, before a frame
    // passes.
    EXPECT_EQ(leaf.position().y, 0);
    animator.setBool("Open", true);
    wait(2);
    door.setActive(false);
    door.setActive(true);
    frames();
    // Open was true before the door went off, yet the machine is back in its first state.
    EXPECT_TRUE(animator.isIn("Shut"));
    EXPECT_EQ(leaf.position().x, 20);
}

TEST_F(AnimatorTest, AnOverriddenClipDrivesBoundFields) {
    animator.overrideClip("Opening", "fixtures/drop");
    animator.setBool("Open", true);
    // 15 steps after entry, a quarter of a second, bring the loudness to 2.5.
    frames(16);
    EXPECT_NEAR(bell.loudness, 2.5, 0.01);
    EXPECT_EQ(bell.tune, "ding");
    frames(30);
    EXPECT_EQ(bell.tune, "7");
    EXPECT_NEAR(leaf.position().y, -6.25, 0.01);
    // The events of the replaced clip go with it.
    EXPECT_TRUE(bell.notes.empty());
}

TEST_F(AnimatorTest, AnExtendedFileKeepsTheRestOfItsBase) {
    animator.setController("fixtures/trapdoor");
    EXPECT_EQ(animator.controllerName(), "trapdoor");
    animator.setBool("Open", true);
    wait(1.2);
    EXPECT_NEAR(bell.loudness, 10, 0.2);
    ASSERT_TRUE(animator.isIn("Ajar"));

    animator.setBool("Open", false);
    // Two ways out of Ajar are now open: the base's on Open, which fades, and the one on Knock,
    // which cuts.
    animator.setTrigger("Knock");
    frames();
    EXPECT_FALSE(animator.isFading()) << "the extending file's transition comes first";
    EXPECT_EQ(leaf.position().x, 120) << "the state keeps its pose";
}

TEST_F(AnimatorTest, BlendsAndLayersAddUp) {
    animator.setController("fixtures/mixed");
    animator.setFloat("Blend", 2);
    frames();
    EXPECT_EQ(leaf.position().y, 60);

    animator.setLayerWeight(animator.layerIndex("Lift"), 0.5f);
    frames();
    // The layer adds its weighted 500 to the 60 below it instead of replacing it.
    EXPECT_EQ(leaf.position().y, 560);

    animator.setFloat("Blend", 3, 0.5f);
    // Given a time, the call moves the value only part of the way: one frame of 1/60 s against 0.5
    // s covers about a thirtieth of the gap from 2 to 3.
    EXPECT_NEAR(animator.getFloat("Blend"), 2.033, 0.001);
}

TEST_F(AnimatorTest, SurvivesAnEventThatSwapsItsControllerAndATargetThatDies) {
    // The swap happens while the old controller is still calling its event. The leaf then dies
    // under the new clip, whose track on the bell must run on to 10.
    bell.onNote = [this] { animator.setController("fixtures/drop"); };
    animator.setBool("Open", true);
    leaf.destroyAfter(0.5);
    wait(2);
    EXPECT_EQ(bell.loudness, 10);
}

TEST_F(AnimatorTest, WhatIsMissingIsAFaultWithItsLine) {
    animator.setController("fixtures/astray");
    frames();
    animator.play("Flying");

    const std::string reported = takeFaults();
    for (const char* expected : {"astray.xml:2", "Nowhere", "astray.xml:4", "nobody", "Flying"}) {
        EXPECT_TRUE(contains(reported, expected)) << expected << " in " << reported;
    }
    EXPECT_FALSE(contains(reported, "Perhaps"));
}

// What an animator tells of the moment of its loop is where its pose stands, in every frame of the loop, the frame
// that a round ends in too: the screen's check sweeps a bouncing mark's loop from that moment.
RC_GTEST_FIXTURE_PROP(AnimatorTest, ThePoseStandsWhereTheToldMomentOfItsLoopPutsIt, ()) {
    // Every case's clip has a name of its own, as the animator keeps each clip that it read, and all go with the run.
    static const support::TemporaryFolder folder;
    static int made = 0;
    addAssetRoot(folder.path());

    // Keys at steps of a twentieth of a second, as the game's own clips have them.
    const int keys = *rc::gen::inRange(2, 5);
    std::string track = fmt::format("0: {}", *rc::gen::inRange(-150, 151));
    float time = 0;
    for (int key = 1; key < keys; ++key) {
        time += static_cast<float>(*rc::gen::inRange(2, 13)) * 0.05f;
        track += fmt::format("; {} linear: {}", time, *rc::gen::inRange(-150, 151));
    }
    const std::string address = fmt::format("loops/{}", ++made);
    folder.write(fmt::format("animations/{}.xml", address),
                 fmt::format(R"(<Animation loop="true"><Track path="Leaf" offsetX="{}"/></Animation>)", track));
    animator.setController(address);
    // Read before the first frame, as later positions already contain an offset.
    const float rest = leaf.position().x;
    RC_LOG() << "keys " << track << '\n';

    for (int frame = 1; frame <= 150; ++frame) {
        frames();
        const std::vector<Animator::Playing> playing = animator.playingClips();
        RC_ASSERT(playing.size() == 1U);
        // Works out the offset afresh from the clip at the reported moment, so a pose and a moment
        // that are one frame apart at the wrap show up.
        const float offset = playing.front().clip->tracks.front().valueAt(playing.front().seconds, {}).numbers[0];
        RC_LOG() << "frame " << frame << " at " << playing.front().seconds << '\n';
        RC_ASSERT(std::abs(leaf.position().x - (rest + offset)) < 0.01f);
    }
}

} // namespace
} // namespace engine
