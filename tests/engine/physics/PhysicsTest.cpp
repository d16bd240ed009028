/*
 * Checks point lookup, ray casts, contacts and body motion against one yard of simple shapes. The
 * fixture loads the yard anew for each test. Points are written in the yard's own space and turned
 * into world space before a query.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class PhysicsTest : public support::WorldTest {
protected:
    std::string nameAt(Vec2 point) const {
        const Ref<Collider> found = colliderAt(yard.toWorld().point(point));
        return found ? found->name() : "nothing";
    }

    Object& yard = loadXml(R"(
        <Object name="Yard">
          <Object name="Plank" size="400 20" rotation="90"><BoxCollider/></Object>
          <Object name="Barrel" position="40 0"><CircleCollider radius="50"/></Object>
          <Object name="Ramp" position="200 0"><PolygonCollider points="0 -50; 100 -50; 100 50"/></Object>
          <Object name="Brick"><Body gravity="100" mass="2" asleep="true"/></Object>
        </Object>)")
                       .holder()
                       .child("Yard");
};

TEST_F(PhysicsTest, APointFindsTheTopmostShape) {
    // Barrel covers x from -10 to 90 and the turned Plank -10 to 10, so both hold the origin and
    // the later sibling wins.
    EXPECT_EQ(nameAt({0, 0}), "Barrel");
    EXPECT_EQ(nameAt({0, 150}), "Plank");
    EXPECT_EQ(nameAt({85, 45}), "nothing");
    EXPECT_EQ(nameAt({290, 0}), "Ramp");
    EXPECT_EQ(nameAt({210, 0}), "nothing");

    yard.get<Collider>("Barrel").setEnabled(false);
    EXPECT_EQ(nameAt({0, 0}), "Plank");
}

TEST_F(PhysicsTest, RaysMeetTheNearestFirstAndContactsOverlap) {
    // The ray ends at x = 50. It meets Ramp at 300 and Barrel at 90, which is 310 away, while
    // Plank's side at 10 is out of reach. The direction's length of 5 does not scale the distance.
    const std::vector<RayHit> hits = castRay(yard.toWorld().point({400, 0}), {-5, 0}, 350);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].collider->name(), "Ramp");
    EXPECT_NEAR(hits[1].distance, 310, 0.1);

    EXPECT_EQ(yard.get<Collider>("Barrel").contacts(), std::vector{yard.find<Collider>("Plank")});
}

TEST_F(PhysicsTest, ABodyHangsUntilItIsPushed) {
    Object& brick = yard.child("Brick");
    frames(10);
    EXPECT_EQ(brick.position(), Vec2(0));

    brick.get<Body>().addForce({1000, 0});
    brick.get<Body>().setAngularVelocity(90);
    frames(60);
    // The push is brief: a lasting 1000 on mass 2 would carry the brick 250 in the one second that
    // 60 frames make. Gravity gives 100 / 2 = 50 down in that time.
    EXPECT_NEAR(brick.position().x, 10, 0.01);
    EXPECT_NEAR(brick.position().y, -50, 0.01);
    EXPECT_NEAR(brick.rotation(), 90, 0.01);
}

} // namespace
} // namespace engine
