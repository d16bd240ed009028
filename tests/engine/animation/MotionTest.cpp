/*
 * Checks the arithmetic of motion: easings, keyed curves, tweens and constraints. The first two
 * are plain calculations; tweens and constraints need a world whose frames are stepped, and their
 * expected values follow from its step of a sixtieth of a second and from the scales in the scene.
 */
#include "engine/animation/Constraint.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "engine/base/EnumNames.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using MotionTest = support::WorldTest;

TEST_F(MotionTest, EasingsRunFromZeroToOneWithoutJumps) {
    constexpr int steps = 2000;
    for (const Ease kind : enumValues<Ease>()) {
        // Step jumps by design, so it cannot meet the limit of 0.02 between neighbouring samples.
        if (kind == Ease::Step) continue;
        for (float step = 0; step < steps; ++step) {
            ASSERT_NEAR(ease(kind, step / steps), ease(kind, (step + 1) / steps), 0.02) << enumName(kind);
        }
    }
}

TEST_F(MotionTest, ACurveEasesTowardsEachKeyAndIsLevelBeyondThem) {
    const Curve curve = Curve::parse("1: 10; 3 inQuad: 50; 4 step: 0");
    // At time 2 the second span is half done: inQuad gives 0.25, so 10 + 0.25 * 40 = 20. A step
    // key holds the old value until its own time, hence 50 at 3.9.
    const std::pair<float, float> expected[] = {{0, 10}, {2, 20}, {3.9f, 50}, {4, 0}, {9, 0}};
    for (const auto& [time, value] : expected)
        EXPECT_EQ(curve.evaluate(time), value) << time;
    EXPECT_EQ(Curve::parse("outQuad").evaluate(0.5f), 0.75f);
}

TEST_F(MotionTest, ATweenBeginsAtOnceAndEndsExactly) {
    auto& owner = loadXml(R"(<Object name="Owner"/>)").holder().child("Owner").add<Component>();
    std::vector<float> shown;
    owner.run(tween(0.04, [&](float share) { shown.push_back(share); }));
    // The routine runs up to its first wait inside run, before a frame passes.
    EXPECT_EQ(shown, std::vector{0.0f});

    frames(10);
    // 0.04 s takes three frames: the shares are 0, about 0.42, about 0.83, and 1 in place of 1.25.
    // The other frames add nothing.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown.back(), 1);
}

TEST_F(MotionTest, ConstraintsWeighTheSourcesThatAreLeft) {
    Object& stage = loadXml(R"(
        <Object name="Stage" scale="2">
          <Object name="Left" position="0 100"/>
          <Object name="Right" position="100 100"/>
          <Object name="Tag"><FollowConstraint source="Left" offset="0 10"/></Object>
          <Object name="Arrow"><AimConstraint source="Right" angle="90"/></Object>
        </Object>)")
                        .holder()
                        .child("Stage");
    stage.get<FollowConstraint>("Tag").addSource(stage.child("Right"), 3);
    frames();
    // Weights 1 and 3 give x = 75. The offset is in world units, so the stage's scale of 2 halves
    // it to 5.
    EXPECT_EQ(stage.child("Tag").position(), Vec2(75, 105));
    // Right lies at 45 degrees, less the angle of 90.
    EXPECT_NEAR(stage.child("Arrow").rotation(), -45, 0.01);

    stage.child("Right").destroy();
    frames(2);
    EXPECT_EQ(stage.child("Tag").position(), Vec2(0, 105));
}

} // namespace
} // namespace engine
