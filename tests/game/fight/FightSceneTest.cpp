/*
 * Drives the fight scene as a player would and compares what it shows with what the battle and the
 * managers hold. A typical test reaches a chapter, prepares a mode, places capos, starts the game
 * and then lets time run with wait or frames, while play carries out short scripts of taps and
 * waits. Results are read from fighters, from named objects on the screen and from static managers
 * and preferences. Those managers and preferences are shared by all parts of the game, so a test
 * that repeats itself in one body puts back what it changed.
 */
#include "FightSceneTest.h"

#include "engine/animation/Animator.h"
#include "engine/base/EnumNames.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/DrawList.h"
#include "game/capos/cards/CapoCard.h"
#include "game/fight/FightSceneController.h"
#include "game/fight/abilities/BossFightManager.h"
#include "game/fight/display/CapoCover.h"
#include "game/fight/display/effects/FightsystemFX.h"
#include "game/fight/display/effects/FightsystemFX_Directed.h"
#include "game/fight/display/effects/GodModeEffect.h"
#include "game/fight/lineups/EnemyCapo.h"
#include "game/fight/results/EventResultPanel.h"
#include "game/fightmodes/bars/FightSceneTopNavBarController.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/profile/PlayerProfileController.h"
#include "platform/net/Http.h"
#include "support/Pages.h"

#include <set>

namespace game {
namespace {

using FightScene = FightSceneTest;

TEST_F(FightScene, EveryClassWinsTheFirstFightWithItsAbilityTappedDuringThePause) {
    for (const auto capoClass : {Capo::CapoClass::Fighter, Capo::CapoClass::Tank, Capo::CapoClass::Buffer}) {
        SCOPED_TRACE(engine::enumName(capoClass));
        open("FightSystemScene");
        CapoManager::setPlayerCapoClass(capoClass);
        FightSceneController::initFirstFight();
        place(*CapoManager::getPlayerCapo(), 0);
        manager().startGame(false);
        // Long enough for three rounds, which must earn the 30 points that the ability needs.
        wait(3.2);
        ASSERT_GE(SquadAbilities::abilityPoints, 30);

        FightManager::stopFight();
        // Tapped while the fight is stopped: the fall below 30 shows that a use is accepted and
        // paid for then too.
        play("wait 5\ntap SkillBarEntry/Button");
        EXPECT_LT(SquadAbilities::abilityPoints, 30);
        manager().startFight();
        wait(0.5);
        // 3.2 and 0.5 seconds of fighting are still short of the fourth round. Had the five
        // seconds of the pause counted, there would be more.
        EXPECT_EQ(manager().battle()->getAmountOfRounds(), 3);
        wait(3.5);
        const double healthLead = fighter(true, 0).currentHealth - fighter(false, 0).currentHealth;
        // The enemy starts with 1900 health and 190 firepower. Seven rounds of shots alone leave
        // the player maxHealth - 7 * 190 and the enemy 1900 - 7 * firepower, and this is the
        // difference of the two. A greater lead must therefore come from the ability.
        const double leadOfSevenPlainRounds =
            fighter(true, 0).maxHealth - 1900 + 7 * (fighter(true, 0).firepower - 190);
        EXPECT_GT(healthLead, leadOfSevenPlainRounds);
        EXPECT_TRUE(fighter(true, 0).buffEffects.empty() && fighter(false, 0).debuffEffects.empty());

        play("until TutorialPanelFightScene\nwait 0.4\ntap TutorialPanelFightScene/Button\nuntil-scene Scene_A1");
        EXPECT_EQ(platform::preferences().getInt("FirstStart"), 3);
        EXPECT_EQ(StoryQuestManager::chapterCounter, 0);
        // The win has moved the first start on to 3. Both values go back to 0, so the next class
        // begins at the first fight again.
        TutorialSettings::SetInt("A1", 0);
        platform::preferences().setInt("FirstStart", 0);
    }
}

// The scene reads ahead the ground that it lays under the board as it opens, which its file leaves to it, and no
// other: not the ladder's, which only the hub shows, and none where it lays none, as where it goes on to the business.
TEST_F(FightScene, ReadsAheadTheGroundThatItOpensOnAndNoOther) {
    const std::string ladders = support::pageOf(FightManager::backdropOf(FightModes::FunFight));
    const auto isAGround = [](const std::string& page) { return page.find("/places/fight/") != std::string::npos; };
    struct Case {
        std::string name;
        int tutorialStep;
        int firstStart;
        bool laysAGround;
        bool showsTheLadder;
    };
    for (const auto& [name, tutorialStep, firstStart, laysAGround, showsTheLadder] :
         {Case{"the profile to create", 0, 1, true, false}, Case{"the first fight", 0, 2, true, false},
          Case{"the hub", TutorialSettings::finishedStep, 2, true, true}, Case{"nothing yet", 0, 0, false, false},
          Case{"the first business", 0, 3, false, false}}) {
        SCOPED_TRACE(name);
        TutorialSettings::SetInt(firstSceneId, tutorialStep);
        platform::preferences().setInt("FirstStart", firstStart);
        // Empties the list of pages asked for earlier, so that what is taken below belongs to this
        // opening.
        engine::pagesAhead().take();
        const engine::SceneRequest opening = engine::scenes().load("FightSystemScene");
        frames(1);
        ASSERT_TRUE(opening.isDone());
        // Handed over to the frames that draw them, once the scene has taken the place of the last.
        const std::vector<std::string> asked = engine::pagesAhead().takeDrawn([](const std::string&) { return true; });
        wait(0.5);
        const engine::Ref<engine::Object> ground = engine::findObject("GameCanvas/Grid/Background(Clone)");

        ASSERT_EQ(ground != nullptr, laysAGround);
        if (!ground) {
            EXPECT_EQ(std::ranges::count_if(asked, isAGround), 0);
            continue;
        }
        const std::string page = support::pageOf(ground->get<engine::Image>().sprite().address());
        EXPECT_THAT(asked, testing::Contains(page));
        // Exactly one for the hub, so its page is not asked for twice either. The zeros also show
        // that the ground of the first two cases is not the ladder's.
        EXPECT_EQ(std::ranges::count(asked, ladders), showsTheLadder ? 1 : 0);
    }
}

TEST_F(FightScene, EveryClassWinsTheFirstFightAndAtLevelThreeTheFirstStageWithNoAbility) {
    // Settles a fight without the display: a battle of its own is built on the scene's slots and
    // moved on by whole seconds. Nothing here uses an ability, so shots and passive effects
    // decide. A tie counts as no win, and is ruled out before the winner is asked for.
    const auto wins = [](FightModes mode, const std::vector<Capo>& squad) {
        prepare(mode);
        for (const Capo& capo : squad)
            place(capo, manager().getNextFreeCapoFieldIndex(true));
        Battle battle(manager().slots(true), manager().slots(false));
        while (!battle.isOver())
            battle.update(1);
        return !battle.isTie() && battle.board.getGameWinningCapo()->isCapoFriendly;
    };
    const Capo helper = *CapoCatalogue::find("Bowler Bob");
    for (const auto capoClass : {Capo::CapoClass::Fighter, Capo::CapoClass::Tank, Capo::CapoClass::Buffer}) {
        SCOPED_TRACE(engine::enumName(capoClass));
        CapoManager::setPlayerCapoClass(capoClass);
        platform::preferences().setString("CapoClass", engine::enumName(capoClass));
        FightLevelManager::resetData();
        Capo player = *CapoManager::getPlayerCapo();
        EXPECT_TRUE(wins(FightModes::StoryFight, {player}));
        EXPECT_FALSE(wins(FightModes::FunFight, {player, helper}));

        player.level = 3;
        // Setting the level alone leaves the old figures, so the stats are worked out again. The
        // player is a copy, and the manager's own capo keeps his level.
        player.refreshStats();
        EXPECT_TRUE(wins(FightModes::FunFight, {player, helper}));
    }
}

TEST_F(FightScene, AShotgunAttackShowsSixLinesAndItsClipCanAskForMore) {
    prepare(FightModes::StoryFight);
    place(*CapoCatalogue::find("Bowler Bob"), 0);
    engine::Object& slot = manager().slot(true, 0).object();
    const auto lines = [&] { return slot.findAllInChildren<FightsystemFX_Directed>().size(); };
    fighter(true, 0).getFighterDisplayController()->AutoAttack(fighter(false, 0).getFighterDisplayController());
    wait(0.4);
    EXPECT_EQ(lines(), 6u);
    // The message goes to everything below the slot, as a clip's own event would, and adds 14
    // lines to the 6 already there.
    slot.sendDown("TriggerSuperShotgunShot");
    EXPECT_EQ(lines(), 20u);
}

TEST_F(FightScene, TheCameraFollowsTheStandingAndGlidesBackAfterwards) {
    reachChapter(2);
    prepare(FightModes::StoryFight);
    const engine::Object& camera = engine::getObject("Main Camera");
    const engine::Vec2 resting = camera.position();
    // Huge health and no firepower keep the fight going for the whole three seconds, with nobody
    // falling to his shots.
    place(playerWith(1e6, 0), 2);
    manager().startGame(false);
    wait(3);
    EXPECT_GT(camera.position().x, resting.x + 50);

    manager().resetScene();
    frames(1);
    // One frame after the reset the camera must still be on its way; being at rest already would
    // mean that it had jumped.
    EXPECT_NE(camera.position(), resting);
    wait(3);
    EXPECT_NEAR(camera.position().x, resting.x, 0.01);
}

TEST_F(FightScene, WhoDealsMoreThanHeTakesStepsForwardAndTheOtherBack) {
    reachChapter(0);
    prepare(FightModes::StoryFight);
    const Capo stronger = plainPlayerWith(1e6, 300);
    place(stronger, 0);
    const auto stanceX = [](bool friendly) {
        return fighter(friendly, 0).getFighterDisplayController()->child("Stance").worldPosition().x;
    };
    const float friendAt = stanceX(true);
    const float enemyAt = stanceX(false);
    // Makes the signs below independent of which side stands on the left. Both figures should move
    // the same way, the stronger forward and the weaker back.
    const float towardsTheEnemy = enemyAt > friendAt ? 1.f : -1.f;

    manager().startGame(false);
    wait(2.5);
    ASSERT_TRUE(FightManager::fightActive);
    EXPECT_GT((stanceX(true) - friendAt) * towardsTheEnemy, 0);
    EXPECT_GT((stanceX(false) - enemyAt) * towardsTheEnemy, 0) << "the enemy gives ground";
}

TEST_F(FightScene, AHealthBarJumpsWhileItsBackCatchesUp) {
    prepare(FightModes::StoryFight);
    Fighter& enemy = fighter(false, 0);
    const engine::Object& bar = enemy.getFighterDisplayController()->child("Stance/PersonalGUI/HealthBar");
    const auto fill = [&](std::string_view layer) { return bar.get<engine::Image>(layer).fillAmount(); };
    // Half of 1900 is gone, so the front shows 0.5. The shield of 190 adds a tenth: (950 + 190) /
    // 1900 = 0.6, which is also where the back layer comes to rest.
    enemy.TakeDamage(950, false, Fighter::DamageSource::AutoAttackDamage);
    enemy.setShield(190);
    frames(2);
    EXPECT_FLOAT_EQ(fill("FillFront"), 0.5f);
    EXPECT_FLOAT_EQ(fill("FillShield"), 0.6f);
    EXPECT_GT(fill("FillBack"), 0.9f);
    wait(2.1);
    EXPECT_FLOAT_EQ(fill("FillBack"), 0.6f);
}

TEST_F(FightScene, ALadderWinPaysLeadsOnAndSurvivesARestart) {
    reachChapter(1);
    prepare(FightModes::FunFight);
    fight(true, "VictoryLoopPanel");
    EXPECT_EQ(textAt("Reward01/AmountText"), "4");
    EXPECT_FALSE(isVisible("Reward03"));

    play("tap ContinueButton");
    EXPECT_FALSE(isVisible("VictoryLoopPanel"));
    // The enemies of the next stage already stand on the board once the panel is closed.
    EXPECT_EQ(fighter(false, 1).maxHealth, 2400);

    // What is read after this must have been saved, as the level, the bullets and the win are all
    // expected to come back.
    restart();
    open("FightSystemScene");
    EXPECT_EQ(FightLevelManager::level, 2);
    EXPECT_EQ(BulletManager::bullets, 4);
    EXPECT_EQ(GameManager::fightsWon, 1);
}

TEST_F(FightScene, TheFirstLadderLossIsConsoledAndTheNextOffersARetry) {
    reachChapter(1);
    prepare(FightModes::FunFight);
    fight(false, "TutorialPanelDefeatFightScene");
    play("tap TutorialPanelDefeatFightScene/Button");
    EXPECT_EQ(BulletManager::bullets, 50);

    prepare(FightModes::FunFight);
    fight(false, "DeathPanel");
    // Still the 50 of the first loss: the consolation is paid once, though both losses count in
    // the row.
    EXPECT_EQ(BulletManager::bullets, 50);
    EXPECT_EQ(StoryQuestManager::funFightsLostInARow, 2);
    play("wait 2"); // the arrow flies in after a pause
    EXPECT_TRUE(isVisible("UpgradeCapoButton/TutArrowParent/Arrow/Flight/Arrow"));
    play("tap TryAgainButton");
    // The same stage is set up again, with its first enemy back at full health.
    EXPECT_EQ(fighter(false, 0).currentHealth, 2300);

    fight(false, "DeathPanel");
    play("tap UpgradeCapoButton\nuntil-scene CapoInventory");
    EXPECT_FALSE(isVisible("DeathPanel"));

    // The squad selection is filled again as the inventory closes, with what was won there.
    CapoManager::AddNewCapoToOwnedList(CapoCatalogue::find("Bowler Bob"));
    play("wait 1\ntap CapoInventoryPanel/TopNav/ExitButton\nwait 0.5");
    EXPECT_EQ(SelectCapoPanelController::inScene().object().findAllInChildren<CapoCard>().size(), 2u);
    EXPECT_FALSE(platform::preferences().hasKey("FightActive"));
}

TEST_F(FightScene, EachFightIsReportedUnderItsOwnIdWithTheAbilitiesUsedInIt) {
    std::vector<engine::Json> abilityUses;
    std::vector<engine::Json> fightReports;
    // Stands in for the server: it sorts the reports by the end of their address, keeps the data
    // of each and answers with success.
    platform::http().setResponder([&](const platform::HttpRequest& request) {
        const auto data = [&request] { return engine::Json::parse(request.body.value()).at("Data"); };
        if (request.url.ends_with("ActiveAbilityEventrTrackingStreamCorvado")) abilityUses.push_back(data());
        if (request.url.ends_with("FightSystemNewEventTrackingCorvado")) fightReports.push_back(data());
        return platform::HttpResponse{.status = 200, .body = "{}"};
    });
    reachChapter(2);

    prepare(FightModes::FunFight);
    const Capo caster = playerWith(1e15, 1e15);
    place(caster, 0);
    manager().startGame(false);
    SquadAbilities::setAbilityPoints(100);
    play("wait 0.4\ntap SkillBarEntry/Button\nuntil VictoryLoopPanel\nwait 0.4");

    prepare(FightModes::FunFight);
    fight(false, "DeathPanel");
    // The responder holds references to the two lists of this test. It is taken out before the
    // first ASSERT, which could leave the test early and let the lists go while requests still
    // arrive.
    platform::http().setResponder({});

    ASSERT_EQ(abilityUses.size(), 1u);
    ASSERT_EQ(fightReports.size(), 2u);
    const engine::Json& won = fightReports[0];
    const engine::Json& lost = fightReports[1];
    EXPECT_EQ(abilityUses[0]["abilityName"], engine::enumName(caster.activeAbilityObject->activeAbilityType));
    EXPECT_EQ(abilityUses[0]["fightId"], won["fightId"]);
    // The length of a GUID written with its hyphens.
    EXPECT_EQ(won["fightId"].asString().size(), 36u);
    EXPECT_NE(lost["fightId"], won["fightId"]);

    EXPECT_EQ(won["fightWon"], true);
    EXPECT_EQ(won["battleType"], "FunFight");
    EXPECT_EQ(won["stage"], 1);
    EXPECT_EQ(won["totalAbilitiesUsed"], 1);
    EXPECT_EQ(won["capoName1"], caster.fullName);
    EXPECT_EQ(lost["fightWon"], false);
    // The win before it has moved the ladder on by one stage.
    EXPECT_EQ(lost["stage"], 2);
    EXPECT_EQ(lost["totalAbilitiesUsed"], 0);
}

TEST_F(FightScene, ATiePaysNothingAndTheBackKeyLeavesIt) {
    reachChapter(0);
    prepare(FightModes::StoryFight);
    // Both sides fall in the second round: 380 health against 190 firepower, and 1900 against 950.
    const Capo equal = plainPlayerWith(380, 950);
    place(equal, 0);
    manager().startGame(false);
    play("until TiePanel\nwait 0.5\nback\nwait 0.1");
    EXPECT_FALSE(isVisible("TiePanel"));
    EXPECT_EQ(GameManager::fightsWon + GameManager::fightsLost, 0);
    EXPECT_EQ(StoryQuestManager::chapterCounter, 0);
    EXPECT_EQ(FightLevelManager::currentFightMode, FightModes::None);
}

TEST_F(FightScene, BeatingAChaptersBossesOpensTheNext) {
    reachChapter(5);
    prepare(FightModes::StoryFight);
    const int bossMoney = GameManager::getBossMoney();
    place(playerWith(1e6, 1000), 2);
    manager().startGame(false);

    // Gathered four times a second, because a debuff that has ended is no longer in the list when
    // the fight is over. The set must match exactly, so any other kind fails as well.
    std::set<DebuffType> suffered;
    while (FightManager::fightActive) {
        for (const DebuffEffect& debuff : fighter(true, 2).debuffEffects)
            suffered.insert(debuff.debuffEffectType);
        wait(0.25);
    }
    EXPECT_EQ(suffered, (std::set{DebuffType::Stun, DebuffType::Burn}));
    // The chapter does not change with the last blow but in the two seconds after it, so both
    // moments are checked.
    EXPECT_EQ(StoryQuestManager::chapterCounter, 5);
    wait(2.1);
    EXPECT_EQ(StoryQuestManager::chapterCounter, 6);
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney + 50);
    EXPECT_EQ(ShopItemsManager::goldenSafes, 1);
    EXPECT_TRUE(FightManager::storyFightFinished);
}

TEST_F(FightScene, ABossesBarShowsHisOwnPointsAndGoesWithHim) {
    reachChapter(5);
    prepare(FightModes::StoryFight);
    int bossSlot = 0;
    while (bossSlot < CapoField::perSide && !fighter(false, bossSlot).isCapoBoss())
        ++bossSlot;
    ASSERT_LT(bossSlot, CapoField::perSide);
    Fighter& boss = fighter(false, bossSlot);
    const engine::Object& bar = boss.getFighterDisplayController()->child("Stance/PersonalGUI/AbilityBar");
    const auto shown = [&] { return bar.get<engine::Image>("FillFront").fillAmount(); };
    const double needed = BossFightManager::GetCostForAbilityType(boss.activeAbility->activeAbilityType);
    EXPECT_EQ(shown(), 0);

    // With 1 firepower against the boss and 1e9 health of his own, he lets the boss live and fire
    // within the thirty seconds allowed.
    place(playerWith(1e9, 1), 2);
    manager().startGame(false);
    bool charged = false;
    bool emptiedByFiring = false;
    for (int step = 0; step < 120 && !emptiedByFiring; ++step) {
        wait(0.25);
        ASSERT_FLOAT_EQ(shown(), static_cast<float>(boss.getAbilityPoints() / needed));
        // Looks at charged as it was before this sample. An empty bar therefore counts only after
        // a filled one, and the empty bar at the start does not pass for a use.
        emptiedByFiring = charged && shown() == 0;
        charged = charged || shown() > 0;
    }
    EXPECT_TRUE(emptiedByFiring);

    boss.TakeDamage(1e12, false, Fighter::DamageSource::CapoAbility);
    frames(2);
    EXPECT_FALSE(bar.isActiveSelf());
}

TEST_F(FightScene, AHeistMovesOnWhenItsRewardIsCollected) {
    reachChapter(8);
    prepare(FightModes::Heist);
    fight(true, "VictoryPanel");
    // The points are credited with the win itself, before the reward is collected.
    EXPECT_EQ(HeistManager::totalHeistPoints, HeistManager::getHeistReward());
    play("tap VictoryPanel/CollectButton");
    EXPECT_EQ(HeistManager::currentHeistPoints, 1);
}

TEST_F(FightScene, TheEventScoreCountsUpBeforeTheBonusAndTheTotal) {
    prepare(FightModes::StoryFight);
    fighter(false, 0).currentHealth = 900;
    engine::instantiate("RankingResultPanel", FightSceneController::overlay())
        .get<EventResultPanel>()
        .FillResultPanel({18, 3}, true, manager().slot(false, 0).fighter().currentHealth,
                         manager().slot(false, 0).fighter().maxHealth);
    wait(1);
    // The total must wait for the score to count up. It ends at 38, which is 20 above the score.
    EXPECT_FALSE(isVisible("TotalCounter/ScoreText"));
    wait(4.5);
    EXPECT_EQ(textAt("ScoreCounter/ScoreText"), "+18");
    EXPECT_EQ(textAt("TotalCounter/ScoreText"), "38");
}

TEST_F(FightScene, EveryAbilityShowsAndLeavesNothingBehind) {
    reachChapter(2);
    const auto effectsOnBoard = [] { return engine::getObject("Grid").findAllInChildren<FightsystemFX>().size(); };
    for (const AbilityType type : engine::enumValues<AbilityType>()) {
        SCOPED_TRACE(engine::enumName(type));
        prepare(FightModes::StoryFight);
        Capo caster = playerWith(1e5, 100);
        caster.activeAbilityObject = {type};
        place(caster, 1);
        place(playerWith(1e5, 100), 0);
        place(playerWith(1e5, 100), 4);
        manager().startGame(false);
        // One of the squad has to be dead, or Revive would refuse and no use would be counted.
        fighter(true, 0).TakeDamage(1e9, false, Fighter::DamageSource::CapoAbility);
        SquadAbilities::setAbilityPoints(100);
        play("wait 0.4\ntap SkillBarEntry[2]/Button");
        EXPECT_EQ(manager().battle()->squad.totalAbilitiesUsed, 1);
        EXPECT_GT(effectsOnBoard(), 0u);

        wait(7);
        EXPECT_FALSE(fighter(true, 1).getFighterDisplayController()->coverObject);
        // The bomb has no end of its own within the wait: it goes off when its planter dies.
        // Killing him here lets its effect play out before the board is checked.
        if (type == AbilityType::RemoteBomb)
            fighter(true, 1).TakeDamage(1e9, false, Fighter::DamageSource::CapoAbility);
        frames(1);
        // Stops the shots, so that no new effects appear while the last ones run out.
        FightManager::stopFight();
        wait(2.5);
        EXPECT_EQ(effectsOnBoard(), 0u);
    }
}

TEST_F(FightScene, ASkillBarEntryTellsWhenItsAbilityCanBeFiredAndWhyNot) {
    reachChapter(2);
    prepare(FightModes::StoryFight);
    place(playerWith(1e5, 100), 0);
    manager().startGame(false);
    wait(0.4);
    Fighter& capo = fighter(true, 0);
    const engine::Object& entry = engine::getObject("SkillBarEntry(Clone)");
    const auto canTap = [&] { return entry.get<engine::Button>("Button").isInteractable(); };
    const auto cooldown = [&] { return entry.get<engine::Image>("CooldownFill").fillAmount(); };
    EXPECT_FALSE(canTap()) << "too few points";
    EXPECT_EQ(textAt("SkillBarEntry/FightPanel/AvailablePoints/PointsText"),
              std::to_string(capo.activeAbility->getAbilityCostsForAbilityCostType()));

    SquadAbilities::setAbilityPoints(100);
    // The entry takes up a change when a frame is drawn, so each change is followed by frames
    // before it is read.
    frames(2);
    EXPECT_TRUE(canTap());
    capo.stunCapoFighter(AbilityType::FlashGrenade, fighter(false, 0));
    frames(2);
    EXPECT_FALSE(canTap());
    EXPECT_TRUE(isVisible("SkillBarEntry/StunMark"));
    capo.endStunCapoFighter();
    frames(2);
    EXPECT_FALSE(isVisible("SkillBarEntry/StunMark"));

    play("tap SkillBarEntry/Button\nwait 0.2");
    EXPECT_FALSE(canTap()) << "cooling down";
    // Kept to show that the fill runs down from nearly full, not up: a second later it must be
    // smaller.
    const float justFired = cooldown();
    EXPECT_GT(justFired, 0.5f);
    wait(1);
    EXPECT_LT(cooldown(), justFired);

    capo.TakeDamage(1e9, false, Fighter::DamageSource::CapoAbility);
    frames(2);
    EXPECT_TRUE(isVisible("SkillBarEntry/DeathMark"));
    EXPECT_FALSE(canTap());
}

TEST_F(FightScene, ACoverTakesWholeHitsUntilItHasCollapsed) {
    prepare(FightModes::StoryFight);
    Fighter& covered = fighter(false, 0);
    const auto hit = [&](double damage) { covered.TakeDamage(damage, false, Fighter::DamageSource::GearAbility); };
    covered.armor = 50;
    covered.SetCover(300);
    const auto& cover = covered.getFighterDisplayController()->coverObject->object();
    const auto& clip = cover.get<engine::Animator>();
    EXPECT_TRUE(clip.isIn("Unseen"));
    frames(1);
    EXPECT_TRUE(clip.isIn("Spawn"));
    hit(120);
    covered.SetCover(900);
    // The cover takes the 120 unreduced by armor: 300 - 120 = 180. The second SetCover changes
    // nothing while one is standing, so the share in the clip is 180 / 300 = 0.6.
    EXPECT_EQ(covered.getFighterDisplayController()->coverObject->health(), 180);
    EXPECT_FLOAT_EQ(clip.getFloat("HP"), 0.6f);
    wait(0.5);
    EXPECT_NEAR(cover.child("Sandbags/Worn").get<engine::Image>().color().a, 0.5, 0.01);

    // The first of these hits exceeds the 180 left, yet the 70 over do not reach the fighter. The
    // second strikes a cover already beaten but not yet collapsed, and is swallowed too.
    hit(250);
    hit(250);
    EXPECT_EQ(covered.currentHealth, 1900);
    wait(1);
    hit(200);
    // The cover is gone, so armor counts again: half of 200 comes off the full 1900.
    EXPECT_EQ(covered.currentHealth, 1800);
}

TEST_F(FightScene, TheStarsOfAStunStunTheFigureWhileTheyStand) {
    prepare(FightModes::StoryFight);
    Fighter& stunned = fighter(false, 0);
    engine::Object& slot = manager().slot(false, 0).object();
    const auto figure = [&] {
        return stunned.getFighterDisplayController()
            ->child("Stance/Sprites")
            .child(0)
            .get<engine::Animator>()
            .getBool("IsStunned");
    };
    const auto stars = [&] {
        return std::ranges::count_if(slot.findAllInChildren<FightsystemFX>(), &FightsystemFX::isStunStars);
    };
    wait(0.5);

    // Stars of their own, from no stun of the fight, and their end.
    auto& loose = engine::instantiate("fight/effects/abilities/FX_Stars", slot).get<FightsystemFX>();
    frames(1);
    EXPECT_TRUE(figure());
    loose.SelfDestruct();
    // No frame runs in between, so the figure must be released by the call that ends the stars.
    EXPECT_FALSE(figure());

    // A stun renewed keeps its stars, and its end takes those of every other stun too.
    stunned.stunCapoFighter(AbilityType::FlashGrenade, fighter(false, 0));
    stunned.stunCapoFighter(AbilityType::Bazooka, fighter(false, 0));
    wait(0.5);
    stunned.stunCapoFighter(AbilityType::FlashGrenade, fighter(false, 0));
    wait(0.5);
    EXPECT_TRUE(figure());
    // Two causes, two sets of stars: the second flash grenade adds none.
    EXPECT_EQ(stars(), 2);
    stunned.endStunCapoFighter();
    wait(0.5);
    EXPECT_FALSE(figure());
    EXPECT_EQ(stars(), 0);
}

TEST_F(FightScene, AGrenadeLandsOnTheLivingEvenIfItsThrowerFallsFirst) {
    reachChapter(1);
    prepare(FightModes::StoryFight);
    const Capo thrower = plainPlayerWith(1e5, 100);
    place(thrower, 0);
    // Keeps the squad alive after the thrower falls, and does no damage of his own that would blur
    // the figures.
    place(playerWith(1e5, 0), 4);
    manager().startGame(false);
    fighter(false, 0).TakeDamage(1e9, false, Fighter::DamageSource::DamageOverTime);
    SquadAbilities::setAbilityPoints(100);
    manager().battle()->squad.useAbilityIfPossible(manager().slot(true, 0));
    // Worked out while the thrower still stands. He is killed in the next line with the grenade in
    // the air, and the throw must keep its full value.
    const double damage = 1.5 * fighter(true, 0).firepower;
    fighter(true, 0).TakeDamage(1e9, false, Fighter::DamageSource::CapoAbility);
    // Less than a second, so no round has been fired and the grenade is the sole cause of the
    // loss.
    wait(0.9);
    EXPECT_EQ(fighter(false, 2).currentHealth, 2600 - damage);
}

TEST_F(FightScene, EachGearAbilityHasItsPopUp) {
    prepare(FightModes::StoryFight);
    const auto display = fighter(false, 0).getFighterDisplayController();
    // Asks for every pop-up without a frame in between. The badge must still be there after 10
    // seconds and gone by 12.
    for (const auto type : engine::enumValues<GearAbility::GearAbilityType>())
        display->InstantiateGearAbility(type, GearAbility::GearEffect::Buff);
    wait(10);
    EXPECT_TRUE(isVisible("GearAbilityPopUp/Badge"));
    wait(2);
    EXPECT_FALSE(isVisible("GearAbilityPopUp/Badge"));
}

TEST_F(FightScene, TheUnkillableArmorFliesApartAtItsEnd) {
    const engine::Ref<GodModeEffect> armor =
        engine::instantiate("GodModeEffect", FightSceneController::overlay()).get<GodModeEffect>();
    const engine::Object& plate = armor->child("Parts/Plate");
    wait(1);
    const float height = plate.position().y;
    armor->EndEffect();
    wait(0.2);
    EXPECT_GT(plate.position().y, height + 50);
    wait(5);
    // The reference turns false once the object is destroyed. The plate went with it and must not
    // be read any more.
    EXPECT_FALSE(armor);
}

} // namespace
TEST_F(FightScene, TheTopBarNamesTheSquadByTheNicknameNotByTheCapo) {
    PlayerProfileController::changeNickName("Ida", false);
    // Writes the bar's text again, now that the profile holds the new name.
    FightSceneTopNavBarController::inScene().SetPlayerNameText();
    EXPECT_EQ(textAt("TopNavBar/PlayerNameText"), "Ida");
}

TEST_F(FightScene, AFallenFighterLiesGoneAndHisGravestoneStandsWhereHeStood) {
    reachChapter(5);
    prepare(FightModes::StoryFight);
    place(playerWith(1e9, 1e5), 2);
    manager().startGame(false);
    while (FightManager::fightActive)
        wait(0.25);
    // Gives the fall, the fading and the gravestone time to finish after the last blow.
    wait(1.5);
    for (int position = 0; position < 5; ++position) {
        if (!manager().slot(false, position).capoOnField) continue;
        Fighter& enemy = fighter(false, position);
        const auto display = enemy.getFighterDisplayController();
        const engine::Object& figure = display->child("Stance/Sprites").child(0);
        const engine::Object& gravestone = display->child("Gravestone");
        SCOPED_TRACE(enemy.capoName + (enemy.isCapoBoss() ? " (boss)" : "") + std::to_string(enemy.currentHealth));
        EXPECT_TRUE(figure.get<engine::Animator>().isIn("KnockedOut"));
        EXPECT_NEAR(figure.child("Body").get<engine::CanvasGroup>().alpha(), 0, 0.01);
        EXPECT_TRUE(gravestone.isActive());
        // Measured against the stance, which shifts in the course of a fight, and not against the
        // slot. A gravestone left at the starting place would be too far off.
        EXPECT_NEAR(gravestone.worldPosition().x, display->stance().worldPosition().x, 1);
        EXPECT_NEAR(gravestone.worldPosition().y, display->stance().worldPosition().y, 1);
        if (enemy.isCapoBoss()) EXPECT_FALSE(display->child("Stance/PersonalGUI/AbilityBar").isActiveSelf());
    }
}

// On a full board, with bosses among the rivals, each fighter's firepower stands well apart from the health bars of the
// fighters in front of and behind him.
TEST_F(FightScene, AFirepowerTagKeepsClearOfTheOtherFightersHealthBars) {
    constexpr float room = 16;
    for (int bosses = 0; bosses <= 3; ++bosses) {
        prepare(FightModes::StoryFight);
        // Puts a chosen line-up in place of the one that prepare set, with the given number of
        // bosses in it.
        manager().placeEnemies(fullLineUp(bosses, {1e6, 100, true}, {1e6, 100}), FightModes::StoryFight);
        for (int position = 0; position < CapoField::perSide; ++position)
            place(playerWith(1e6, 100), position);
        frames(2);

        for (const bool friendly : {true, false}) {
            for (int one = 0; one < CapoField::perSide; ++one) {
                const engine::Object& tag =
                    fighter(friendly, one).getFighterDisplayController()->child("Stance/Firepower");
                // Grows the tag by the room on all four sides, so an overlap below means too close
                // and not just covered.
                const engine::Rect around{tag.worldRect().min - room, tag.worldRect().max + room};
                for (int other = 0; other < CapoField::perSide; ++other) {
                    if (other == one) continue;
                    const engine::Object& bar =
                        fighter(friendly, other).getFighterDisplayController()->child("Stance/PersonalGUI/HealthBar");
                    // The label may stick out of the bar, so both together count as the space
                    // taken.
                    const engine::Rect shown = bar.worldRect().united(bar.child("Label").worldRect());
                    EXPECT_FALSE(around.overlaps(shown))
                        << bosses << " bosses: the tag on field " << one << " by the bar on field " << other
                        << (friendly ? "" : " of the rivals");
                }
            }
        }
    }
}

TEST_F(FightScene, ASquadFiringEveryAbilityAtThreeBossesTakesFortyDrawCallsAtMost) {
    // So much that nobody falls during the 300 frames, which would thin out the picture and lower
    // the count.
    constexpr double health = 1e12;
    manager().placeEnemies(fullLineUp(3, {health, 100, true}, {health, 100}), FightModes::StoryFight);
    for (const char* name :
         {"Rocco Valtieri", "Evil Enzo", "Denise \"Shotgun\" Fullmer", "Rusty Kalnik", "Steve Moneta"}) {
        Capo capo = *CapoCatalogue::find(name);
        capo.maxHealth = health;
        place(capo, manager().getNextFreeCapoFieldIndex(true));
    }
    manager().startGame(false);

    // Shots, auras and crosshairs overlap from one fighter to the next, so each change of page among them is a call.
    engine::DrawList list;
    std::size_t mostCalls = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Refilled before every frame, so points never hold an ability back and each is used again
        // as soon as the battle allows it.
        SquadAbilities::setAbilityPoints(SquadAbilities::maxAmountOfAbilityPoints);
        for (const auto& slot : manager().slots(true))
            manager().battle()->squad.useAbilityIfPossible(*slot);
        frames();
        engine::stage().draw(list, {540, 1080});
        // Keeps the worst frame, as the limit is for the peak and not for the average.
        mostCalls = std::max(mostCalls, list.batches().size());
    }
    EXPECT_LE(mostCalls, 40u);
}

} // namespace game
