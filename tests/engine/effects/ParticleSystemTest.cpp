/*
 * Builds particle systems from markup and checks how many particles live, where they are and when
 * the system ends, by letting game time pass between the checks.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/base/Random.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public support::WorldTest {
protected:
    // Returns a weak kind of reference, which turns empty once the system's object is destroyed.
    static Ref<ParticleSystem> make(const std::string& attributes) {
        const std::string xml = "<Object name='Sparks'><ParticleSystem " + attributes + "/></Object>";
        return loadXml(xml).holder().find<ParticleSystem>("Sparks");
    }
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstAndEndsItself) {
    const auto sparks = make("rate='10' bursts='0: 5; 0.5: 20' lifetime='2' destroyWhenDone='true'");
    wait(0.25);
    // The burst at 0 gives 5 and the rate of 10 gives 2 by now. A second later both bursts make 25
    // and the rate only about 10 more, as emission has stopped and nothing has yet reached its
    // lifetime of 2.
    EXPECT_EQ(sparks->particleCount(), 7);
    wait(1);
    EXPECT_NEAR(sparks->particleCount(), 35, 1);
    wait(2);
    EXPECT_FALSE(sparks);
}

TEST_F(ParticleSystemTest, LeavesTheGamesChanceAlone) {
    random().seed(5);
    const auto sparks = make("rate='1000' loop='true' prewarm='true' limit='40' colors='#FF0000, #00FF00'");
    EXPECT_EQ(sparks->particleCount(), 40);
    // The next value must be the first that seed 5 gives, so filling the system may not draw from
    // the game's generator.
    EXPECT_EQ(random().value(), Random(5).value());
}

TEST_F(ParticleSystemTest, ParticlesInTheWorldStayBehindAndFall) {
    const auto sparks = make("playOnEnable='false' worldSpace='true' speed='0' gravity='200' lifetime='5'");
    sparks->emit(1);
    sparks->object().setX(300);
    wait(1);
    // The bounds are relative to the object, which moved 300 to the right after the particle was
    // emitted. A fall of one second at 200 is 200 / 2 = 100, with some room for the size of the
    // time steps.
    EXPECT_NEAR(sparks->paintedBounds().center().x, -300, 0.1);
    EXPECT_NEAR(sparks->paintedBounds().center().y, -100, 6);
}

} // namespace
} // namespace engine
