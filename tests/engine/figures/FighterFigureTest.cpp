/*
 * Plays a fighter figure's clips through its animator and checks that the child objects the fight
 * waits for do appear, even when other triggers or states interfere. Each clip is put in place of
 * the one that a state plays, its tracks are checked, and a trigger then starts it. The figure is
 * shared by all rounds of a loop, so each round relies on the one before having come to rest.
 */
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

namespace {

using namespace engine;

/// The fight waits for a figure's muzzle and throwing hand, so a clip that never shows them would hang it.
class FighterFigureTest : public support::WorldTest {
protected:
    FighterFigureTest() { frames(); }

    // Gives up after 60 frames, so a clip that never shows the child fails the test instead of
    // hanging it.
    bool showsSoon(std::string_view child) {
        for (int frame = 0; frame < 60; ++frame) {
            frames();
            if (figure.child(child).isActive()) return true;
        }
        return false;
    }

    Object& figure = instantiate("figures/fighters/BrunoTessaro");
    // Declared after the figure because members are initialised in that order and this one is
    // taken from it.
    Animator& animator = figure.get<Animator>();
};

TEST_F(FighterFigureTest, EveryAttackFiresEvenUnderFire) {
    for (const char* clip : {"figures/pistol:Attack", "figures/longGun:Shotgun", "figures/longGun:TommyGun"}) {
        SCOPED_TRACE(clip);
        animator.overrideClip("Capo_Attack", clip);
        animator.checkTracks();
        animator.setTrigger("Attack");
        frames(2);
        // Raised two frames into the attack, so that the hit and the step back arrive before the
        // shot and could cut it off.
        animator.setTrigger("TakeDamage");
        animator.setTrigger("StepBack");
        EXPECT_TRUE(showsSoon("Muzzle"));
        wait(1);
        EXPECT_TRUE(animator.isIn("Capo_Idle"));
        EXPECT_FALSE(figure.child("Muzzle").isActive());
    }
}

TEST_F(FighterFigureTest, EveryAbilityIsReleasedEvenWhenStunned) {
    animator.setBool("IsStunned", true);
    for (const char* clip : {"figures/abilities:Shoot", "figures/abilities:Throw", "figures/abilities:Rally"}) {
        SCOPED_TRACE(clip);
        wait(1.5);
        // Stops the test here if the figure has not come back to being stunned, since an ability
        // started from another state would prove nothing.
        ASSERT_TRUE(animator.isIn("Stunned"));
        animator.overrideClip("Capo_Ability", clip);
        animator.checkTracks();
        animator.setTrigger("Ability");
        EXPECT_TRUE(showsSoon("StartTransform"));
        EXPECT_TRUE(figure.child("Muzzle").isActive());
    }
}

TEST_F(FighterFigureTest, FallenFighterLiesUntilRevived) {
    animator.setBool("KnockedOut", true);
    wait(2);
    EXPECT_FLOAT_EQ(figure.child("Body").rotation(), 90);

    // Both changes are made before any time passes, so the animator sees the trigger and the
    // cleared flag together.
    animator.setTrigger("Revive");
    animator.setBool("KnockedOut", false);
    wait(1);
    EXPECT_TRUE(animator.isIn("Capo_Idle"));
    EXPECT_FLOAT_EQ(figure.child("Body").rotation(), 0);
}

} // namespace
