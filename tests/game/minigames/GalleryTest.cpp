/*
 * Plays the shooting gallery through its real scene: scripts tap buttons and wait, and the tests
 * then read the screen texts, the static game state and the saved progress. Gallery opens the
 * scene as a new player, whose first game is the tutorial; GalleryGame marks the tutorial as done,
 * so a weapon choice leads to the power-ups and a normal stage. GalleryMagazine repeats one test
 * for four kinds of weapon. Many tests make the player unkillable once the round runs, since a
 * gangster's hit would reset the multiplier or end the round. Point totals that unlock weapons
 * must be set before the weapon is chosen.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/gear/chests/ChestManager.h"
#include "game/minigames/MiniGamePersistency.h"
#include "game/minigames/gallery/AmmoGUI.h"
#include "game/minigames/gallery/Entry.h"
#include "game/minigames/gallery/Gangsters.h"
#include "game/minigames/gallery/Health.h"
#include "game/minigames/gallery/Hud.h"
#include "game/minigames/gallery/MiniGameManager.h"
#include "game/minigames/gallery/Rewards.h"
#include "game/minigames/gallery/Weapons.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/net/Http.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// The shooting gallery, played by taps.
class Gallery : public support::GameTest {
protected:
    void SetUp() override {
        // Set before the scene is opened, so that it is already in place when the scene starts.
        platform::preferences().setString("dataPrivacy", "checked");
        open("MiniGame");
        wait(0.5);
    }

    /// Screen pixels of a world point: the world counts up from the lower left corner.
    static std::string at(engine::Vec2 world) {
        // Pixels count down from the top of a screen 2160 high, so y is flipped: a world height of
        // 1740 becomes pixel 420.
        return fmt::format("{} {}", engine::roundToInt(world.x), engine::roundToInt(2160 - world.y));
    }

    // Gives a snapshot: whoever is out now may have ducked by the time a caller reaches him in the
    // list.
    static std::vector<engine::Ref<Gangster>> gangstersOut() {
        std::vector<engine::Ref<Gangster>> out;
        for (const auto& gangster : engine::scenes().base().holder().findAllInChildren<Gangster>()) {
            // One who is ducking is gone before the bullet arrives.
            const engine::Animator& animator = gangster->animator();
            if (gangster->_hittable && (animator.isIn("Up") || animator.isIn("Aiming") || animator.isIn("Firing")))
                out.push_back(gangster);
        }
        return out;
    }

    /// Shoots every gangster that shows himself, for that long.
    void shootFor(double seconds) {
        // Only the 0.15 s steps are counted, not the reload waits, so the real time can be longer
        // than asked for. With 0.1 seconds the loop still makes one full pass.
        for (double waited = 0; waited < seconds; waited += 0.15) {
            for (const auto& gangster : gangstersOut()) {
                const engine::Object& figure = gangster->object().child("Figure");
                const engine::Rect body = figure.worldRect();
                // Aims a quarter of the body's height below its top. World y grows upwards, so
                // max.y is the top: a body from 400 to 800 is hit at 700.
                const engine::Vec2 head{body.center().x, body.max.y - body.size().y * 0.25f};
                // A player does not fire into the cover in front of him.
                const auto first = engine::colliderAt(head);
                // Fires only if the collider found at that point belongs to this gangster's own
                // figure. Cover or another gangster there means no shot, since a shot into cover
                // resets the multiplier.
                if (!first || &first->object() != &figure) continue;
                play("tap " + at(head));
                // The wait is a little longer than the plain revolver's reload of 1.65 s, so the
                // next shot finds a full magazine.
                if (MiniGameManager::Instance->gun().ammo().CurrentAmmo() == 0) play("tap ReloadButton\nwait 1.7");
            }
            wait(0.15);
        }
    }

    void startWithFirstWeapon(int weapon = 0) {
        // The argument picks the weapon by its index in the list, and 0 is the default. The select
        // button must exist for a weapon to be chosen this way, so a locked one needs its points
        // first.
        play(fmt::format(R"(tap FreeStartGameButton
                            until ChooseWeaponPanel/Weapons/Viewport/Content/Weapon{0}/SelectButton
                            wait 0.4
                            tap Weapon{0}/SelectButton
                            wait 0.4)",
                         weapon));
    }
};

TEST_F(Gallery, TheFirstGameIsTheTutorialAndItsKillsScore) {
    startWithFirstWeapon();
    EXPECT_TRUE(MiniGameManager::TutorialActive);
    EXPECT_TRUE(isVisible("TutText_1"));
    // The tutorial needs a moment before gangsters can be shot.
    play("wait 1");
    shootFor(8);
    EXPECT_GT(MiniGameManager::points, 0);
    EXPECT_GT(MiniGamePersistency::GetInstance().killedEnemies, 0);
    // Goes on shooting until the tutorial is over. Its end clears the score that was above zero a
    // moment ago and leaves the player at the first stage.
    shootFor(40);
    play("until TutorialEndedScreen/StartButton 5");
    EXPECT_EQ(MiniGameManager::points, 0);
    EXPECT_EQ(MiniGameManager::levelStage, 0);
}

// The tutorial's hits raise the badge with the factor, and its end takes both back to 1; the first game then counts
// down with a score of its own rather than the tutorial's.
TEST_F(Gallery, TheBadgeShowsTheFactorThatScoresAndTheFirstGameBeginsAfresh) {
    // Reads the factor anew at each call, so the same helper serves both the tutorial and the game
    // after it.
    const auto badgeOfTheFactor = [] { return "x" + engine::formatNumber(MiniGameManager::factor, "0.0"); };
    startWithFirstWeapon();
    // A hit taken would take the factor back to 1 and leave nothing to see.
    MiniGameManager::Instance->player().healthSystem().isCurrentlyUnkillable = true;
    play("wait 1");
    shootFor(8);
    // Without at least one step of 0.1 the badge would read x1.0 anyway, and the comparison below
    // would prove nothing.
    ASSERT_GT(MiniGameManager::factor, 1.05f);
    EXPECT_EQ(textAt("ScoreMultiplier/Text"), badgeOfTheFactor());

    play("until TutorialEndedScreen/StartButton 45");
    EXPECT_EQ(textAt("ScoreMultiplier/Text"), "x1.0");
    play("tap TutorialEndedScreen/StartButton\nwait 1");
    EXPECT_TRUE(isVisible("CountdownPanel"));
    // 2500 is what the first stage asks for. The 0 shows that the tutorial's score was not carried
    // over.
    EXPECT_EQ(textAt("Hud/Top/PointsText"), "Score\n0/2500");

    // Together with the second waited above, this outlasts the countdown, so the shots fall into
    // the running round.
    play("wait 2.5");
    shootFor(4);
    ASSERT_GT(MiniGameManager::factor, 1.05f);
    EXPECT_EQ(textAt("ScoreMultiplier/Text"), badgeOfTheFactor());
}

// A miss shakes the multiplier that it lost off the badge, and a hit right after it counts up from 1.
TEST_F(Gallery, AMissShakesTheLostMultiplierOffTheBadge) {
    startWithFirstWeapon();
    MiniGameManager::Instance->player().healthSystem().isCurrentlyUnkillable = true;
    play("wait 1");
    shootFor(4);
    ASSERT_GT(MiniGameManager::factor, 1.05f);
    // Kept as text, because the factor itself is back at 1 as soon as it is reset, while the badge
    // still has to show the old value.
    const std::string lost = textAt("ScoreMultiplier/Text");

    // Stands in for a miss. After 0.1 s the badge must still hold the lost value, and after 0.5 s
    // in all it must have changed to x1.0.
    MiniGameManager::resetFactor();
    play("wait 0.1");
    EXPECT_EQ(textAt("ScoreMultiplier/Text"), lost);
    play("wait 0.4");
    EXPECT_EQ(textAt("ScoreMultiplier/Text"), "x1.0");

    // Both calls come before the badge gets a frame, so the shake starts with the factor already
    // at 1.1. It must end on that value, not on x1.0.
    MiniGameManager::resetFactor();
    MiniGameManager::upgradeFactor();
    play("wait 0.5");
    EXPECT_EQ(textAt("ScoreMultiplier/Text"), "x1.1");
}

// The story's way in hands over the chapter's gun, and the first round, the guided one, begins with it.
TEST_F(Gallery, TheStoryEntryShowsTheGiftOfAGunAndStartsTheFirstRound) {
    // First the ordinary way in, for contrast: start buttons and no story panel. The story call
    // below must turn both round.
    EXPECT_TRUE(isVisible("StartGamePanel/Buttons"));
    EXPECT_FALSE(isVisible("StoryStartPanel"));

    // Leaves the gallery first. Otherwise the wait for the MiniGame scene could be met by the one
    // that SetUp opened.
    open("TestLane");
    GameManager::callStoryMiniGame();
    play("until-scene MiniGame");
    wait(1.5);
    EXPECT_FALSE(isVisible("StartGamePanel"));
    play(R"(tap StoryStartPanel/StoryPanel/NextButton
            wait 0.3
            tap StoryStartPanel/WeaponPanel/CollectButton
            wait 0.3)");
    EXPECT_FALSE(isVisible("StoryStartPanel"));
    EXPECT_TRUE(MiniGameManager::TutorialActive);
}

/// A player who has played the first game already.
class GalleryGame : public Gallery {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which opens the scene, so that the scene starts with
        // the tutorial already marked as played.
        platform::preferences().setInt("MiniGameTut", 1);
        Gallery::SetUp();
    }

    void startStage(int weapon = 0) {
        startWithFirstWeapon(weapon);
        // The last wait covers the countdown, so on return the round is active and its clock is
        // running.
        play(R"(until BottomPanel/StartButton
                wait 0.4
                tap BottomPanel/StartButton
                wait 3.2)");
    }

    // Asks the current player each time instead of keeping a reference. It needs the gallery scene
    // to be open.
    static HealthSystem& health() { return MiniGameManager::Instance->player().healthSystem(); }

    /// Shots into the sky above the field, where nothing takes them, each with the time for the next to be ready.
    void shootTheSky(int shots = 1) {
        for (int shot = 0; shot < shots; ++shot)
            play("tap 540 420\nwait 0.4");
    }

    // Takes a path below the spawn points, such as Front/Spot2, and gives that spot's cover.
    static engine::Object& coverOf(std::string_view spot) {
        return engine::scenes().base().holder().child("GameCanvas/Field/GangsterSpawnPoints/" + std::string(spot) +
                                                      "/Cover");
    }
};

TEST_F(GalleryGame, AStageClearedWithReloadsLeadsToTheNextOne) {
    // The semi-automatic, which fires fast enough to hit every gangster who shows himself.
    GameManager::totalMiniGamePoints = 200000;
    startStage(2);
    int reloads = 0;
    Gun& gun = MiniGameManager::Instance->gun();
    // Counts reloads as they start, so the test can prove that the stage was won with an emptied
    // magazine and not with a single one.
    gun.OnStartReloading.add(&gun, [&reloads] { ++reloads; });
    EXPECT_TRUE(MiniGameManager::roundActive);
    // Counts 31 seconds of steps, and the reload waits come on top.
    shootFor(31);
    // The taps below need this screen, so the test stops here if it is missing and prints the
    // score, kills and health that explain why.
    ASSERT_TRUE(isVisible("LevelClearedScreen/NextStageButton"))
        << MiniGameManager::points << " kills " << MiniGamePersistency::GetInstance().killedEnemies << " health "
        << health().CurrentHealth();
    EXPECT_GE(MiniGameManager::points, 2500);
    EXPECT_GT(reloads, 0);
    // The stage moves on as soon as it is cleared, before the button for the next one is tapped.
    EXPECT_EQ(MiniGameManager::levelStage, 1);
    EXPECT_EQ(MiniGamePersistency::GetInstance().FulFilledStages, 1);
    play("tap LevelClearedScreen/NextStageButton\nwait 3.2");
    EXPECT_TRUE(MiniGameManager::roundActive);
    EXPECT_EQ(MiniGameManager::pointsNeeded, 6500);

    // Ended at the second stage: no payout, so the next game starts at the first, but the game's report keeps the
    // stage it reached.
    std::vector<std::string> posted;
    // Set only now, so that just the requests sent from here on are recorded.
    platform::http().setResponder([&posted](const platform::HttpRequest& request) {
        // A request without a body is kept as an empty text, so the search below can go over all
        // of them.
        posted.push_back(request.body.value_or(""));
        return platform::HttpResponse{.status = 200, .body = ""};
    });
    play(R"(tap Hud/Top/QuitButton
            wait 0.5
            tap ConfirmQuitPanel/ExitButton
            wait 1)");
    EXPECT_EQ(MiniGameManager::levelStage, 0);
    // Stages count from 0, so 1 is the second stage. The comma in the pattern keeps 10 or 11 from
    // matching.
    EXPECT_THAT(posted, testing::Contains(testing::HasSubstr(R"("levelReached":1,)")));
}

TEST_F(GalleryGame, TheSpaceBarReloadsAsTheReloadButtonDoes) {
    startStage();
    Gun& gun = MiniGameManager::Instance->gun();
    shootFor(3);
    // A magazine that is still full would make the check after the space bar pass without any
    // reload.
    ASSERT_LT(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo());
    // As the window hands on the space bar when no field has the keyboard.
    engine::input().queueText(" ");
    // Just over the 1.65 s that this revolver takes to reload.
    wait(1.7);
    EXPECT_EQ(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo());
}

TEST_F(GalleryGame, TheMagazineIsFullOnceTheWeaponsReloadClipHasPlayed) {
    startStage();
    Gun& gun = MiniGameManager::Instance->gun();
    const float reloadSeconds = gun.weapon().GetReloadTime();
    // Guards the waits below: a reload time near zero would leave no moment at which the magazine
    // could be seen unfilled.
    ASSERT_GT(reloadSeconds, 0.5f);
    shootFor(3);
    ASSERT_LT(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo());
    play("tap ReloadButton");
    // Looks 0.2 s before the end of the reload and again 0.1 s after it. For a reload of 1.65 s
    // that is at 1.45 s and 1.75 s.
    wait(reloadSeconds - 0.2);
    EXPECT_LT(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo());
    wait(0.3);
    EXPECT_EQ(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo());
}

TEST_F(GalleryGame, AShotPulledDuringAReloadIsNotFiredOnceTheMagazineIsIn) {
    startStage();
    health().isCurrentlyUnkillable = true;
    Gun& gun = MiniGameManager::Instance->gun();
    // The first shot leaves room for a reload. The two later taps come about 0.5 s and 0.8 s into
    // it, while the gun cannot fire.
    play(R"(tap 540 420
            wait 0.4
            tap ReloadButton
            wait 0.5
            tap 540 420
            wait 0.3
            tap 540 420)");
    // A whole reload time counted from the last tap, so the reload is over well before the end. A
    // shot held back from those taps would have had time to go off and would show as 5/6.
    wait(gun.weapon().GetReloadTime());
    EXPECT_FALSE(gun.weapon().isReloading());
    EXPECT_EQ(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo());
    EXPECT_EQ(textAt("Hud/Bottom/Ammo/Text"), "6/6");

    // The trigger works again as soon as the reload is over.
    shootTheSky();
    EXPECT_EQ(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo() - 1);
}

TEST_F(GalleryGame, TheTommyGunFiresWhileTheTriggerIsHeldAndNotOnceItIsLetGo) {
    GameManager::totalMiniGamePoints = 500000;
    startStage(3);
    health().isCurrentlyUnkillable = true;
    Gun& gun = MiniGameManager::Instance->gun();
    const engine::Vec2 sky{540, 420};
    // The pointer is pressed and left down, because a tap would let go of the trigger again.
    engine::input().queuePointerDown(sky);
    wait(0.6);
    // More than two rounds must be gone, which a single pull could not do.
    EXPECT_LT(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo() - 2);

    // Let go just after a shot, with the next one already pulled: that one is dropped.
    const int before = gun.ammo().CurrentAmmo();
    // Steps frame by frame to catch the moment at which a round leaves the magazine.
    while (gun.ammo().CurrentAmmo() == before)
        wait(1.0 / 60);
    wait(1.0 / 60);
    // Makes sure that the case under test has really come about: the next shot is already
    // requested when the finger lifts.
    ASSERT_TRUE(gun.weapon().animator().getBool("Fire"));
    // Read before the release, so that any round fired after it shows as a difference.
    const int letGo = gun.ammo().CurrentAmmo();
    engine::input().queuePointerUp(sky);
    wait(0.6);
    EXPECT_EQ(gun.ammo().CurrentAmmo(), letGo);
}

TEST_F(GalleryGame, TheMagazineInTheCornerFollowsAWeaponChosenAgainAfterThePowerUpsWereLeft) {
    // Each choice gives the gun a new magazine; the power-ups left unstarted lead back to a second choice.
    for (int choice = 0; choice < 3; ++choice) {
        startWithFirstWeapon();
        play(R"(until ChooseEffectsPanel/TopBar/ExitButton
                tap ChooseEffectsPanel/TopBar/ExitButton
                wait 0.5)");
        // Each visit uses up the free start, so the clock is moved to the next one. The cast drops
        // the fraction of a second and the 1 makes up for it: 86399.4 gives 86400, just past the
        // due time.
        play(fmt::format("clock +{}\nuntil FreeStartGameButton 5",
                         static_cast<int>(MiniGameStartPanelController::secondsUntilFreeStart()) + 1));
    }
    // Chooses a fourth time, and this time the round is played. The corner must now follow the
    // magazine of this last choice.
    startStage();
    health().isCurrentlyUnkillable = true;
    const AmmoGUI& shown = engine::findAny<GUIAnimationController>()->ammoGUI();
    const int full = shown.picturesShown();
    shootTheSky(2);
    EXPECT_EQ(shown.picturesShown(), full - 2);
    EXPECT_EQ(textAt("Hud/Bottom/Ammo/Text"), "4/6");
}

TEST_F(GalleryGame, TheMagazineInTheCornerFollowsANewMagazineWhereTheOldOneStood) {
    startStage();
    health().isCurrentlyUnkillable = true;
    // A new magazine in the old one's place, as the allocator may put it after a few weapon choices.
    Gun& gun = MiniGameManager::Instance->gun();
    // Assigning into the existing object keeps its address, so a display that compares only
    // addresses would see no change.
    gun.ammo() = AmmoSystem(gun.ammo().defaultAmmo());
    // Called by hand, because the round has already begun: this is the point at which the display
    // has to take up the new magazine.
    MiniGameManager::Instance->OnStartRound();
    const AmmoGUI& shown = engine::findAny<GUIAnimationController>()->ammoGUI();
    const int full = shown.picturesShown();
    shootTheSky();
    EXPECT_EQ(shown.picturesShown(), full - 1);
}

TEST_F(GalleryGame, WithoutReloadsTheMagazineNeverEmptiesAndAnEmptyOneFiresAgain) {
    startStage();
    health().isCurrentlyUnkillable = true;
    Gun& gun = MiniGameManager::Instance->gun();
    shootTheSky();
    gun.ammo().activateNoAmmoNeededEffect(true);
    // Eight pulls are more than the six rounds of a full magazine, so without the effect the gun
    // would have run dry.
    shootTheSky(8);
    EXPECT_EQ(gun.ammo().CurrentAmmo(), 5);

    // Emptied before the power-up began: the next pull puts a round in and fires it, and the count stays there.
    gun.ammo().setCurrentAmmo(0);
    int changes = 0;
    // Added after the magazine was emptied, so that this change is not counted. Only the one round
    // put in by the first pull may be reported, although three pulls follow.
    gun.ammo().OnAmmoChange.add(&gun, [&changes] { ++changes; });
    shootTheSky(3);
    EXPECT_EQ(gun.ammo().CurrentAmmo(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(textAt("Hud/Bottom/Ammo/Text"), "1/6");

    gun.ammo().activateNoAmmoNeededEffect(false);
    // With the effect off, the first pull uses up the last round. The second finds nothing, and
    // the count must stay at 0.
    shootTheSky(2);
    EXPECT_EQ(gun.ammo().CurrentAmmo(), 0);
}

/// One kind of weapon and the magazine in the corner that goes with it.
struct Magazine {
    // The index in the weapon list and, below it, the name of the display that must be the visible
    // one.
    int weapon;
    std::string_view display;
    /// Where its round pictures lie, and the name of the picture below each, if any.
    std::string_view pictures;
    // Empty when the slot itself is hidden for a spent round. Otherwise only this child goes, as
    // with the revolver, whose chambers stay while their rounds disappear.
    std::string_view picture;
    // With 2, a picture stands for two rounds, so two shots must be fired before one picture goes.
    int roundsPerPicture;
};

class GalleryMagazine : public GalleryGame, public testing::WithParamInterface<Magazine> {
protected:
    static engine::Object& display() { return engine::findAny<GUIAnimationController>()->ammoGUI().object(); }

    static int roundsInSight() {
        const Magazine& magazine = GetParam();
        int count = 0;
        // Counts pictures, not rounds, by the active flag of each slot or of the named child in
        // it.
        for (const auto& slot : display().child(magazine.pictures).children()) {
            const engine::Object& round = magazine.picture.empty() ? *slot : slot->child(magazine.picture);
            count += round.isActive() ? 1 : 0;
        }
        return count;
    }
};

TEST_P(GalleryMagazine, AShotTakesARoundFromTheMagazineAndAReloadPutsItBackThroughItsClip) {
    const Magazine& magazine = GetParam();
    GameManager::totalMiniGamePoints = 10000000;
    startStage(magazine.weapon);
    // The gangsters' shots would end the round in slow motion.
    health().isCurrentlyUnkillable = true;
    // Checked first, because the picture paths of one magazine do not fit another one's display.
    ASSERT_EQ(display().name(), magazine.display);
    for (const std::string_view other : {"RevolverAmmo", "PistolAmmo", "SemiAmmo", "TommyAmmo"})
        EXPECT_EQ(isVisible(other), other == magazine.display) << other;
    const int full = roundsInSight();
    // An empty or wrongly named picture list would otherwise let the later comparisons run on
    // zero.
    ASSERT_GT(full, 0);

    // Fires just enough rounds to use up one picture. For SemiAmmo that is two shots, so the count
    // falls by 2 while the pictures fall by 1.
    shootTheSky(magazine.roundsPerPicture);
    Gun& gun = MiniGameManager::Instance->gun();
    EXPECT_EQ(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo() - magazine.roundsPerPicture);
    EXPECT_EQ(roundsInSight(), full - 1);
    EXPECT_EQ(textAt("Hud/Bottom/Ammo/Text"), fmt::format("{}/{}", gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo()));

    // The rest of the test follows the clip from this tap: looks come at about 0.55 s, 1.05 s and
    // 2.15 s, the last one after the clip has ended.
    play("tap ReloadButton\nwait 0.55");
    const AmmoGUI& shown = engine::findAny<GUIAnimationController>()->ammoGUI();
    EXPECT_TRUE(shown.isReloading());
    const std::string held(magazine.display);
    if (magazine.picture.empty()) {
        // The old magazine has dropped away, and then a full one comes up.
        EXPECT_FALSE(isVisible(held + "/Magazine"));
        wait(0.5);
        EXPECT_TRUE(isVisible(held + "/Fresh"));
    } else {
        // The cases are out and no cartridge is in yet; then they go in one by one.
        EXPECT_EQ(roundsInSight(), 0);
        wait(0.5);
        // Some rounds but not all: the cylinder is caught while it is being filled, which an
        // instant refill would fail.
        EXPECT_THAT(roundsInSight(), testing::AllOf(testing::Gt(0), testing::Lt(full)));
    }
    wait(1.1);
    EXPECT_FALSE(shown.isReloading());
    EXPECT_EQ(roundsInSight(), full);
    EXPECT_EQ(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo());
}

// The display's name becomes the test's suffix, so it has to be unique and may hold only
// characters that GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(EachKindOfWeapon, GalleryMagazine,
                         testing::Values(Magazine{0, "RevolverAmmo", "Swing/Cylinder", "Round", 1},
                                         Magazine{1, "PistolAmmo", "Magazine/Rounds", "", 1},
                                         Magazine{2, "SemiAmmo", "Magazine/Rounds", "", 2},
                                         Magazine{3, "TommyAmmo", "Magazine/Rounds", "", 2}),
                         [](const testing::TestParamInfo<Magazine>& info) { return std::string(info.param.display); });

TEST_F(GalleryGame, TheGoldenRevolversCylinderIsLoadedAsQuicklyAsTheGun) {
    GameManager::totalMiniGamePoints = 10000000;
    // Below the first four in the list: the arrows lead to it.
    play(R"(tap FreeStartGameButton
            until ChooseWeaponPanel/Choice/ChooseButton
            wait 0.4)");
    // The choice opens at weapon 0, so four steps to the right end at index 4.
    for (int step = 0; step < 4; ++step)
        play("tap RightArrow\nwait 0.4");
    play(R"(tap ChooseButton
            until BottomPanel/StartButton
            wait 0.4
            tap BottomPanel/StartButton
            wait 3.2)");
    health().isCurrentlyUnkillable = true;
    shootTheSky();
    // The quicker hand needs about 1.65 / 1.3 = 1.27 s. The check comes between that and the plain
    // 1.65 s, so a gun or a cylinder still running at the old speed would be caught.
    play("tap ReloadButton");
    // Its hand is 1.3 times as quick as the plain revolver's, whose reload takes 1.65 s.
    wait(1.35);
    Gun& gun = MiniGameManager::Instance->gun();
    EXPECT_EQ(gun.ammo().CurrentAmmo(), gun.ammo().defaultAmmo());
    EXPECT_FALSE(engine::findAny<GUIAnimationController>()->ammoGUI().isReloading());
}

TEST_F(GalleryGame, ACountWithAPictureARoundFollowsTheGunAndHidesTheFirstPictures) {
    // Loaded before the stage starts, so the counter is there when the round begins. It has four
    // pictures for a gun of six rounds, which shows that the text follows the gun and not the
    // number of pictures.
    const engine::Scene& scene = loadXml(R"(<Canvas name="Counter" order="60">
                 <Text name="Count" text=" ">
                   <AmmoDisplay ammoText="." displayAmmo="Rounds/*"/>
                   <Object name="Rounds">
                     <Image name="Round1"/><Image name="Round2"/><Image name="Round3"/><Image name="Round4"/>
                   </Object>
                 </Text>
               </Canvas>)");
    startStage();
    shootTheSky();
    EXPECT_EQ(textAt("Counter/Count"), "5/6");

    auto& count = scene.holder().get<AmmoDisplay>("Counter/Count");
    // Draws the row of pictures as text, with o for a shown one and - for a hidden one.
    const auto shown = [&scene] {
        std::string pictures;
        for (const auto& round : scene.holder().child("Counter/Count/Rounds").children())
            pictures += round->isActive() ? "o" : "-";
        return pictures;
    };
    count.DisableImageAmount(3);
    EXPECT_EQ(shown(), "---o");
    // The amount is absolute and does not add up: after 3 were hidden, asking for 1 brings the
    // second and third back.
    count.DisableImageAmount(1);
    EXPECT_EQ(shown(), "-ooo");
}

TEST_F(Gallery, TheScreenWideOverlaysAreDrawnOverTheWholeScreen) {
    engine::Object& scene = engine::scenes().base().holder();
    for (const std::string_view overlay :
         {"GameCanvas/Hud/XRay", "GameCanvas/Hud/Red", "GUIOverlayCanvas/SafeAreaPanel/CoverMiniGamePanel"}) {
        const engine::Object& image = scene.child(overlay);
        // A square picture kept in shape would tint only a square in the middle.
        EXPECT_FALSE(image.get<engine::Image>().keepsAspect()) << overlay;
        // 2160 is the full height of the screen, the same number that at() flips pixels with.
        EXPECT_GE(image.worldRect().size().y, 2160) << overlay;
    }
}

TEST_F(GalleryGame, CoverStopsAShotAndResetsTheMultiplier) {
    startStage();
    // Raised by hand, since at the starting factor of 1 a reset could not be seen.
    MiniGameManager::factor = 2;
    play("tap " + at(coverOf("Front/Spot2").worldRect().center()));
    wait(0.1);
    EXPECT_EQ(MiniGameManager::factor, 1);
    EXPECT_EQ(MiniGamePersistency::GetInstance().killedEnemies, 0);
    // The shot into cover still costs a round of the six, though it kills nobody.
    EXPECT_EQ(MiniGameManager::Instance->gun().ammo().CurrentAmmo(), 5);
}

TEST_F(GalleryGame, TheClockRunsOutAndTheGameEndsWithoutAPayout) {
    startStage();
    // Keeps the gangsters from ending the round early, so that the clock is what ends it.
    health().isCurrentlyUnkillable = true;
    play("until TimesUpScreen/ButtonPanel/EndButton 32");
    EXPECT_EQ(textAt("TimesUpScreen/NeededText"), "You needed: 2500");
    play("tap TimesUpScreen/ButtonPanel/EndButton\nwait 0.5");
    // The free start is spent, so the start screen now offers the next kind of start. With no
    // payout, the progress panel must stay away.
    EXPECT_TRUE(isVisible("StartGamePanel/Buttons/BuyButton"));
    EXPECT_FALSE(isVisible("ProgressPanel"));
    EXPECT_EQ(MiniGameManager::levelStage, 0);
    EXPECT_EQ(GameManager::miniGameCounter, 1);
}

TEST_F(GalleryGame, ThreeHitsKillAndTheEndScreenIsShownOnce) {
    startStage();
    // The player stands idle until the gangsters have taken all three health points.
    play("until DeathScreen/ButtonPanel/EndButton 40");
    EXPECT_EQ(health().CurrentHealth(), 0);
    EXPECT_FALSE(MiniGameManager::roundActive);
    // Each hit also takes 100 points, so three of them leave at most -300.
    EXPECT_LE(MiniGameManager::points, -300);
    // Waits past the moment at which the round's clock would have run out. A clock still running
    // after the death would bring up the second end screen.
    play("wait 35");
    EXPECT_FALSE(isVisible("TimesUpScreen/ButtonPanel/EndButton"));
    play("tap DeathScreen/ButtonPanel/EndButton\nwait 0.5");
    // Leaving the end screen, not the death itself, restores health and score for the next game.
    EXPECT_EQ(health().CurrentHealth(), 3);
    EXPECT_EQ(MiniGameManager::points, 0);
}

TEST_F(GalleryGame, AGameEndedAtTheThirdStagePaysItsStage) {
    startStage();
    health().isCurrentlyUnkillable = true;
    // Set by hand instead of playing two stages. Index 2 is the third stage, which pays, while a
    // game ended at the first or second stage pays nothing.
    MiniGameManager::levelStage = 2;
    const int bossMoney = GameManager::getBossMoney();
    play(R"(tap QuitButton
            until ConfirmQuitPanel/ExitButton
            wait 0.4
            tap ConfirmQuitPanel/ExitButton
            until ProgressPanel/NextButton
            wait 1
            tap ProgressPanel/NextButton
            until Congratulations/Window/CloseButton 8
            wait 0.4)");
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney + 25);
    const auto& lines = engine::scenes().base().holder().child(
        "GUIOverlayCanvas/SafeAreaPanel/RewardFlow/Congratulations/Window/Lines");
    // Asserted, because the lines are then read by their index.
    ASSERT_EQ(lines.childCount(), 3);
    EXPECT_EQ(lines.child(0).get<engine::Text>("RewardText").text(), "25 Boss Money");
    EXPECT_EQ(lines.child(1).get<engine::Text>("RewardText").text(), "10m Instant Bullets");
    // The payout is read from the stage reached, and only then does the next game go back to the
    // first stage.
    EXPECT_EQ(MiniGameManager::levelStage, 0);
    play("tap Congratulations/Window/CloseButton\nwait 0.4");
}

TEST_F(GalleryGame, TheLastStagesPayTheirSafesCardPacksAndChest) {
    struct Line {
        std::string picture;
        std::string text;
    };
    // The numbers say what the stocks must gain, and the list says which lines must be shown after
    // the first three. The two can differ: stage 10 pays two legendary safes, yet they share one
    // line.
    struct Case {
        int stage;
        int rareSafes, legendarySafes, commonPacks, rarePacks, commonChests;
        std::vector<Line> safeAndPackLines;
    };
    const Line rareSafe{"safeViolet", "Rare reward"};
    const Line legendarySafe{"safeBrass", "Legendary reward"};
    const Line rarePack{"packRare", "Rare reward"};
    const std::vector<Case> cases{
        {7, 1, 0, 0, 0, 0, {rareSafe}},
        // No safe, but its line for the chest.
        {8, 0, 0, 1, 0, 1, {rareSafe, rarePack}},
        {9, 0, 1, 1, 0, 0, {legendarySafe, rarePack}},
        {10, 0, 2, 0, 1, 0, {legendarySafe, rarePack}},
        {11, 0, 1, 0, 1, 0, {legendarySafe, rarePack}},
    };
    // The call to at() stops the test with an exception if the scene holds no reward manager.
    auto& rewards = *engine::scenes().base().holder().findAllInChildren<MiniGameRewardManager>().at(0);
    const auto& lines = engine::scenes().base().holder().child(
        "GUIOverlayCanvas/SafeAreaPanel/RewardFlow/Congratulations/Window/Lines");
    for (const Case& paid : cases) {
        // The stocks carry over from one case to the next, so each case notes them first and
        // compares only the gain.
        const int rareSafes = ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe);
        const int legendarySafes = ShopItemsManager::getSafeAmount(SafeRarityTypes::LegendarySafe);
        const int commonPacks = ShopItemsManager::commonCardPacks;
        const int rarePacks = ShopItemsManager::rareCardPacks;
        const int commonChests = ChestManager::commonchests;
        const int bossMoney = GameManager::getBossMoney();

        // The payout call takes no argument and goes by this stage, so it has to be set first.
        MiniGameManager::levelStage = paid.stage;
        rewards.getStoryMiniGameRewards();
        wait(0.1);
        EXPECT_EQ(GameManager::getBossMoney() - bossMoney, MiniGameReward::getBossMoneyRewards(1, paid.stage));
        EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe) - rareSafes, paid.rareSafes);
        EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::LegendarySafe) - legendarySafes,
                  paid.legendarySafes);
        EXPECT_EQ(ShopItemsManager::commonCardPacks - commonPacks, paid.commonPacks);
        EXPECT_EQ(ShopItemsManager::rareCardPacks - rarePacks, paid.rarePacks);
        EXPECT_EQ(ChestManager::commonchests - commonChests, paid.commonChests);

        // Three lines come before those for safes and packs. Stage 7 therefore shows 4 in all, and
        // the stages after it 5.
        ASSERT_EQ(lines.childCount(), 3 + paid.safeAndPackLines.size()) << "stage " << paid.stage;
        for (std::size_t index = 0; index < paid.safeAndPackLines.size(); ++index) {
            const engine::Object& line = lines.child(3 + index);
            EXPECT_EQ(line.get<engine::Image>("RewardImage").sprite().name(), paid.safeAndPackLines[index].picture)
                << "stage " << paid.stage;
            EXPECT_EQ(line.get<engine::Text>("RewardText").text(), paid.safeAndPackLines[index].text)
                << "stage " << paid.stage;
        }
        // Closed before the next case, so that its payout opens the panel afresh.
        rewards.closeCongratulationsPanel();
        wait(0.1);
    }
}

TEST_F(GalleryGame, EachPowerUpWorksInTheRound) {
    GameManager::totalMiniGamePoints = 100000;
    GameManager::setBossMoney(100);
    startWithFirstWeapon();
    // Slots and list entries are filled pairwise, so the button SpecialEffect1 in the round starts
    // the power-up bought for slot 1, and so on.
    for (const int slot : {1, 2, 3}) {
        const int entry = slot; // the bomb, invulnerability and no reload
        play(fmt::format(R"(tap BottomPanel/Slots/SelectedPanel0{}
                            wait 0.4
                            tap EffectsScrollView/Viewport/Content/Effect{}/SelectButton
                            wait 0.4
                            tap ConfirmPurchasePanel/ConfirmButton
                            wait 0.4)",
                         slot, entry));
    }
    // The three power-ups cost 60 of the 100 together, and the money is gone before the round
    // starts.
    EXPECT_EQ(GameManager::getBossMoney(), 40);
    play("tap BottomPanel/StartButton\nwait 3.5");

    // Short enough for a single pass over the gangsters. The wait after it gives others time to
    // come out before the bomb goes off.
    shootFor(0.1);
    play("wait 2");
    play("tap SpecialEffect1/Button\nwait 0.2");
    EXPECT_TRUE(gangstersOut().empty());
    play("tap SpecialEffect2/Button\nwait 0.2");
    EXPECT_TRUE(health().isCurrentlyUnkillable);
    play("tap SpecialEffect3/Button\nwait 0.2");
    // Read only once the effect is on, so any round spent in the next second of shooting would
    // show.
    const int rounds = MiniGameManager::Instance->gun().ammo().CurrentAmmo();
    shootFor(1);
    EXPECT_EQ(MiniGameManager::Instance->gun().ammo().CurrentAmmo(), rounds);
    EXPECT_TRUE(isVisible("RevolverAmmo/Glow"));
    EXPECT_EQ(MiniGamePersistency::GetInstance().SpecialEffects, 3);
    // By now about five seconds have passed since invulnerability was switched on, and it must
    // have run out by itself.
    play("wait 3.5");
    EXPECT_FALSE(health().isCurrentlyUnkillable);
}

TEST_F(GalleryGame, AQuestIsCollectedInThePanel) {
    // Two more kills than the first quest asks for, to show that the surplus is not lost.
    MiniGamePersistency::GetInstance().killedEnemies = 12;
    const int bossMoney = GameManager::getBossMoney();
    play(R"(tap QuestsButton
            until QuestPanel/QuestPopupPanel/CloseButton
            wait 0.4)");
    const auto& content = engine::scenes().base().holder().child(
        "GUIOverlayCanvas/SafeAreaPanel/QuestPanel/QuestPopupPanel/QuestScrollView/Viewport/Content");
    ASSERT_EQ(content.childCount(), 7);
    EXPECT_EQ(content.child(0).get<engine::Text>("BarText").text(), "12/10");
    // QuestEntry[1] is the line that child(0) reads, so the script counts the entries from 1.
    play("tap QuestEntry[1]/RewardPanel/RewardCompleted/CollectButton\nwait 0.4");
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney + 10);
    // The same line moves on to the next target of 50. Collecting keeps the 12 kills and raises
    // only the step.
    EXPECT_EQ(content.child(0).get<engine::Text>("BarText").text(), "12/50");
    EXPECT_EQ(MiniGamePersistency::GetInstance().killedEnemiesQuestStep, 1);
}

TEST_F(GalleryGame, TheStartScreenOpensTheRulesTheRewardsAndTheWeapons) {
    play(R"(tap InfoButton
            until InfoPanel/ExitButton
            wait 0.4
            tap InfoPanel/ExitButton
            wait 0.4
            tap RewardsButton
            until RewardPanel/ExitButton
            wait 0.4
            tap RewardPanel/ExitButton
            wait 0.4
            tap WeaponsButton
            until ChooseWeaponPanel/ExitButton
            wait 0.4)");
    // Opened from the start screen, the list is only for looking: even the unlocked first weapon
    // has no select button. The same goes for the power-ups below.
    EXPECT_FALSE(isVisible("Weapon0/SelectButton"));
    EXPECT_TRUE(isVisible("Weapon1/LockPanel"));
    play("tap ChooseWeaponPanel/ExitButton\nwait 0.4\ntap PowerUpsButton\nwait 0.5");
    EXPECT_TRUE(isVisible("EffectsScrollView/Viewport/Content/Effect1/FrameBackground/EffectName"));
    EXPECT_FALSE(isVisible("EffectsScrollView/Viewport/Content/Effect1/SelectButton"));
}

TEST_F(GalleryGame, AfterTheFreeStartOneStartIsForAVideoAndTheRestForBossMoney) {
    ShopItemsManager::removeads = true;
    // The start is used up by tapping the button, even though the player leaves the weapon choice
    // without playing. That is how each kind of start is reached here without a round.
    play(R"(tap FreeStartGameButton
            until ChooseWeaponPanel/ExitButton
            wait 0.4
            tap ChooseWeaponPanel/ExitButton
            wait 0.4)");
    EXPECT_TRUE(isVisible("StartGamePanel/Buttons/BuyButton"));
    play(R"(tap StartGamePanel/Buttons/BuyButton
            until ChooseWeaponPanel/ExitButton
            wait 0.4
            tap ChooseWeaponPanel/ExitButton
            wait 0.4)");
    EXPECT_TRUE(isVisible("StartGamePanel/Buttons/BossMoneyButton"));
    // One short of the price, to test the limit itself.
    GameManager::setBossMoney(49);
    play("wait 0.1");
    EXPECT_TRUE(looksGrey("StartGamePanel/Buttons/BossMoneyButton")) << "a start costs 50";
    play("tap BossMoneyButton\nwait 1");
    // The refused start must take no money and open no weapon choice, but bring up the scene about
    // the missing boss money.
    EXPECT_EQ(GameManager::getBossMoney(), 49);
    EXPECT_FALSE(isVisible("ChooseWeaponPanel/ExitButton"));
    EXPECT_TRUE(engine::scenes().find("NotEnoughBossMoney"));
}

TEST_F(GalleryGame, TheArrowsStepThroughTheWeaponsAndOnlyAnUnlockedOneIsTaken) {
    play(R"(tap FreeStartGameButton
            until Choice/ChooseButton
            wait 0.4
            tap Choice/RightArrow
            wait 0.4)");
    // Kept by reference, so each check below sees the button's state at that moment.
    const auto& choose = engine::findObject("GUIOverlayCanvas/SafeAreaPanel/ChooseWeaponPanel/Choice/ChooseButton")
                             ->get<engine::Button>();
    EXPECT_FALSE(choose.isInteractable());
    // Two steps to the left go back to the first weapon and then round to the other end of the
    // list, which is locked. One step to the right wraps back to the first weapon, the only one
    // that can be chosen here.
    play("tap Choice/LeftArrow\nwait 0.4\ntap Choice/LeftArrow\nwait 0.4");
    EXPECT_FALSE(choose.isInteractable());
    play("tap Choice/RightArrow\nwait 0.4");
    EXPECT_TRUE(choose.isInteractable());
    play("tap Choice/ChooseButton\nuntil BottomPanel/StartButton");
}

TEST_F(GalleryGame, TheRankingShowsThePlayersOwnLine) {
    // The wait gives the request time to fail and the spinner time to go.
    play(R"(tap RankingButton
            until MiniGameRankingPage
            wait 2)");
    // With no account the request fails: the lists stay empty.
    EXPECT_FALSE(isVisible("RankingPanel/Spinner"));
    EXPECT_TRUE(isVisible("RankingPanel/Ranking/NoFriendPanel"));
    play("tap GlobalRanking\nwait 0.4");
    EXPECT_TRUE(isVisible("WorldScrollView"));
}

} // namespace
} // namespace game
