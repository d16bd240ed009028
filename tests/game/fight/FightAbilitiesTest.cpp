/*
 * Plays short fights on a board of fighters and checks by exact figures what abilities and gear do
 * to health, armor, shield, firepower and ability points. A test lines up the fighters, begins the
 * battle, lets an ability go through fire and then moves time on with pass or playRounds. Wounds,
 * gear and second casters are put in place before the battle begins. The points sit in the static
 * SquadAbilities::abilityPoints, one pool for the whole squad.
 */
#include "BattleTest.h"
#include "engine/base/EnumNames.h"

namespace game {
namespace {

using enum AbilityType;

/// Three against three, each with 10,000 health and 100 firepower. The squad is wounded, and its middle one acts.
class FightAbilities : public BattleTest {
protected:
    // Clears the board first, so one test can line up repeatedly. Half health leaves room for
    // healing and puts the squad exactly at the share of 0.5 from which the gear thresholds are
    // counted. The battle is not begun here, so a caller can still add or swap fighters.
    void lineUp(const Capo& actor) {
        clearBoard();
        for (std::size_t position = 0; position < 3; ++position) {
            addFriend(position, position == 1 ? actor : capoOf(10000, 100)).currentHealth = 5000;
            addEnemy(position, capoOf(10000, 100));
        }
    }

    void start(AbilityType ability) {
        lineUp(capoOf(10000, 100, ability));
        begin();
    }

    // Returns a reader, not a number. The fighter is looked up at each call, so a table built
    // before the battle still reads whoever stands there in the current line-up.
    auto health(bool friendly, std::size_t position) {
        return [=, this] { return (friendly ? friendAt(position) : enemyAt(position)).currentHealth; };
    }
    auto stat(bool friendly, std::size_t position, double Fighter::* value) {
        return [=, this] { return (friendly ? friendAt(position) : enemyAt(position)).*value; };
    }
};

TEST_F(FightAbilities, EachTakesEffectAndEnds) {
    // One value that the ability moves: just after its use, and after six rounds, of which each takes 100 from
    // everyone.
    struct Case {
        AbilityType ability;
        std::function<double()> value;
        double atOnce;
        double afterSixRounds;
    };
    const auto aimsAtCaster = [this] { return enemies[0]->capoToAttack.get() == &friendAt(1) ? 1.0 : 0.0; };
    // Six plain rounds cost 600, and the rest of each second figure is the ability's work.
    // Molotov: 10000 - 600 - 180 of burning = 9220. Bazooka: the friend at 2 loses 400, as the
    // stunned rival across from him misses two shots. ShieldTriple: 150 of the 600 is absorbed.
    // HealOverTime: 200 at once and 600 later make up for all that the rounds take.
    const std::vector<Case> cases{
        {SingleTargetShot, health(false, 1), 9700, 9100},
        {SuperSingleTargetShot, health(false, 1), 9450, 8850},
        {DamageLowestHealth, health(false, 0), 9700, 9100},
        {ShotgunShot, health(false, 2), 9820, 9220},
        {DamageGrenade, health(false, 2), 9850, 9250},
        {Bazooka, health(false, 2), 9900, 9300},
        {Bazooka, health(true, 2), 5000, 4600},
        {FlashGrenade, health(true, 0), 5000, 4600},
        {Molotov, health(false, 0), 10000, 9220},
        {SelfShield, stat(true, 1, &Fighter::shield), 300, 0},
        {ShieldTriple, health(true, 2), 5000, 4550},
        {Taunt, aimsAtCaster, 1, 0},
        {Taunt, health(true, 1), 5000, 3950},
        {DamageReflection, health(false, 1), 10000, 9300},
        {Heal, health(true, 1), 5300, 4700},
        {HealOverTime, health(true, 1), 5200, 5200},
        {DamageReduction, stat(true, 0, &Fighter::armor), 15, 0},
        {FirepowerBuff, stat(true, 2, &Fighter::firepower), 200, 100},
        {IncreaseDamageTaken, stat(false, 2, &Fighter::armor), -15, 0},
        {Lifesteal, health(true, 0), 5000, 4550},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(engine::enumName(row.ability));
        start(row.ability);
        ASSERT_TRUE(fire(1));
        // A thrown one lands in the frame after its use, and so begins a frame later.
        pass(step);
        EXPECT_DOUBLE_EQ(row.value(), row.atOnce);
        playRounds(6);
        EXPECT_DOUBLE_EQ(row.value(), row.afterSixRounds);
        for (const auto& field : battle->board.allFields())
            EXPECT_TRUE(field->fighter().buffEffects.empty() && field->fighter().debuffEffects.empty());
    }
}

TEST_F(FightAbilities, ARemoteBombGoesOffWhenItsPlanterDiesButNotOnTheCleansed) {
    start(RemoteBomb);
    fire(1);
    // Half a second and one more frame stay short of the first round, so the 250 missing from
    // enemy 0 below is the bomb's alone.
    pass(0.5);
    EXPECT_EQ(enemyAt(0).currentHealth, 10000);

    enemyAt(2).CleanseAllDebuffs();
    kill(friendAt(1));
    pass(step);
    EXPECT_EQ(enemyAt(0).currentHealth, 9750);
    EXPECT_EQ(enemyAt(2).currentHealth, 10000);
}

TEST_F(FightAbilities, CleanseFreesTheStunnedWhoCannotFireThemselves) {
    start(Cleanse);
    friendAt(1).stunCapoFighter(FlashGrenade, enemyAt(0));
    EXPECT_FALSE(fire(1));

    friendAt(1).endStunCapoFighter();
    friendAt(0).stunCapoFighter(FlashGrenade, enemyAt(0));
    EXPECT_TRUE(fire(1));
    EXPECT_TRUE(friendAt(0).capoCanAttack());
}

TEST_F(FightAbilities, ReviveNeedsSomeoneDeadAndSkipsThoseWhoAreBack) {
    lineUp(capoOf(10000, 100, Revive));
    // Has half the firepower of the other reviver, so the health given tells who revived whom: 4 *
    // 100 = 400 and 4 * 50 = 200.
    addFriend(3, capoOf(10000, 50, Revive));
    begin();
    EXPECT_FALSE(fire(1));

    kill(friendAt(0));
    kill(friendAt(2));
    pass(step);
    fire(1);
    fire(3);
    EXPECT_EQ(friendAt(2).currentHealth, 400);
    EXPECT_EQ(friendAt(0).currentHealth, 200);
}

TEST_F(FightAbilities, TwoOfOneKindEachEndInTheirOwnTime) {
    lineUp(capoOf(10000, 100, DamageReduction));
    addFriend(2, capoOf(10000, 100, DamageReduction));
    begin();
    fire(1);
    pass(1);
    fire(2);
    friendAt(2).firepower = 900;
    // Now 3.5 seconds after the first use and 2.5 after the second: exactly one use's 15 is in
    // force. A second later it is gone as well, and the changed firepower has left no remainder in
    // the armor.
    pass(2.5);
    EXPECT_DOUBLE_EQ(friendAt(1).armor, 15);
    pass(1);
    EXPECT_DOUBLE_EQ(friendAt(1).armor, 0);
}

TEST_F(FightAbilities, AUseCostsPointsAndStartsACooldown) {
    start(Heal);
    playRounds(1);
    EXPECT_EQ(SquadAbilities::abilityPoints, 12);
    EXPECT_FALSE(battle->squad.useAbilityIfPossible(*friends[1]));

    // The 12 points just refused a use, yet 70 remain after this one, so fire raises the pool
    // before it tries.
    EXPECT_TRUE(fire(1));
    EXPECT_EQ(SquadAbilities::abilityPoints, 70);
    // At 12 points a round the pool would pass 100, so it is capped there. With points to spare,
    // the refusal below can come only from the cooldown, which ends within the next half second.
    pass(7.5);
    EXPECT_EQ(SquadAbilities::abilityPoints, 100);
    EXPECT_FALSE(fire(1));
    pass(0.5);
    EXPECT_TRUE(fire(1));
}

TEST_F(FightAbilities, LevelsAddTargetsOrAmountAndBoostsLastAsTheySay) {
    ActiveAbility aimed({SingleTargetShot, 3});
    aimed.increaseGearBonus(1.1);
    EXPECT_DOUBLE_EQ(aimed.GetEffectDamage(100), 3 * 100 * 1.1 * 1.6);
    EXPECT_EQ(ActiveAbility({DamageReflection, 2}).duration, 2);
    EXPECT_EQ(ActiveAbility({DamageReduction, 3}).getCaposAffectedForAbilityType(), 3);

    ActiveAbility grenade({DamageGrenade, 3});
    EXPECT_EQ(grenade.getCaposAffectedForAbilityType(), 5);
    grenade.ActivateIncreasedAbilityDamage(false);
    grenade.IncreaseEffectPower(1);
    // Reading the damage uses up the boost: the first call gives 150 doubled, the second plain
    // 150. At level 3 the amount is still 1.5 times the firepower, since this ability's levels add
    // targets instead.
    EXPECT_EQ(grenade.GetEffectDamage(100), 300);
    EXPECT_EQ(grenade.GetEffectDamage(100), 150);
}

TEST_F(FightAbilities, ABossFiresAfterEnoughHits) {
    for (const auto [ability, hits] : {std::pair{ShotgunShot, 4}, {Molotov, 5}, {FlashGrenade, 6}}) {
        lineUp(capoOf(10000, 100));
        addBoss(1, capoOf(10000, 100, ability));
        begin();
        // Compares with the exact cost of the rounds so far, so either a debuff or any extra loss
        // of health counts as the boss having fired.
        const auto isUntouched = [this] {
            return friendAt(0).debuffEffects.empty() &&
                   friendAt(0).currentHealth == 5000 - 100 * battle->getAmountOfRounds();
        };
        playRounds(hits - 1);
        pass(0.5);
        EXPECT_TRUE(isUntouched());
        playRounds(1);
        pass(0.5);
        EXPECT_FALSE(isUntouched()) << engine::enumName(ability);
        EXPECT_EQ(enemyAt(1).getAbilityPoints(), 0);
    }
}

TEST_F(FightAbilities, EachGearAbilityFiresOnItsTriggerAndAgainInTheNextFight) {
    using Gear = GearAbility::GearAbilityType;
    using enum GearAbility::GearTriggerType;
    using enum GearAbility::GearEffect;
    constexpr int one = 1;
    constexpr int all = 5;
    struct Case {
        GearAbility gear;
        std::function<double()> value;
        /// After two rounds. A wearer of a death's gear is killed before them.
        double expected;
    };
    const auto pool = [] { return SquadAbilities::abilityPoints; };
    const auto cost = [this] { return friendAt(1).activeAbility->getAbilityCostsForAbilityCostType(); };
    const auto twoUses = [this] {
        return friendAt(1).activeAbility->GetEffectDamage(100) + friendAt(1).activeAbility->GetEffectDamage(100);
    };
    const auto afterKill = [this] { return kill(friendAt(1)), friendAt(1).currentHealth; };
    // The fields are type, amount, number of capos, trigger, health share and effect.
    // BonusFirepowerPerRound: 100 * 1.1 * 1.1 = 121. ShieldAllCapos: a tenth of 10000, less two
    // shots, leaves 800. ShieldAtHp at 0.48 comes with the second shot, 4800 of 10000, and so is
    // still whole at 1000. HealCapos at 0.5 applies from the outset: 5000 + 1000 - 200 = 5800.
    const std::vector<Case> cases{
        {{Gear::InstantBonusDamage, 0, one, Start, 0, Damage}, health(false, 1), 9500},
        {{Gear::DamageOnDeath, 0, all, Death, 0, Damage}, health(false, 2), 4800},
        {{Gear::InstantBonusFirepower, 0.5, all, Start, 0, Buff}, stat(true, 0, &Fighter::firepower), 150},
        {{Gear::BonusFirepowerPerRound, 0.1, one, PerRound, 0, Buff}, stat(true, 1, &Fighter::firepower), 121},
        {{Gear::BonusFirepowerAtHp, 0.5, one, HpReached, 0.49, Buff}, stat(true, 1, &Fighter::firepower), 150},
        {{Gear::ShieldAllCapos, 0.1, all, Start, 0, Shield}, stat(true, 2, &Fighter::shield), 800},
        {{Gear::ShieldAtHp, 0.1, one, HpReached, 0.48, Shield}, stat(true, 1, &Fighter::shield), 1000},
        {{Gear::ShieldOnDeath, 0.1, one, Death, 0, Shield}, stat(true, 0, &Fighter::shield), 800},
        {{Gear::HealCapos, 0.1, all, HpReached, 0.5, Buff}, health(true, 2), 5800},
        {{Gear::LastStand, 0, one, Start, 0, Buff}, afterKill, 0},
        {{Gear::DoubleAbilityDamage, 1, one, Start, 0, Buff}, twoUses, 900},
        {{Gear::IncreasedAbilityDamage, 1, one, Start, 0, Buff}, twoUses, 1200},
        {{Gear::IncreasedAbilityPoints, 1, one, Start, 0, Buff}, pool, 28},
        {{Gear::AbilityPointsAtDeath, 0.5, one, Death, 0, Buff}, pool, 66},
        {{Gear::NoAbilityCost, 0, one, Start, 0, Buff}, cost, 0},
    };
    for (const Case& row : cases) {
        Capo wearer = capoOf(10000, 100, SingleTargetShot);
        // The wearer is copied into both fights but the card and its ability are shared pointers,
        // so a trigger left marked as spent by the first fight would show up in the second.
        wearer.gearCards.emplace_back(std::make_shared<GearCard>())->gearAbility =
            std::make_shared<GearAbility>(row.gear);
        for (int fight = 1; fight <= 2; ++fight) {
            lineUp(wearer);
            // Keeps any factor of the card itself out of the sums, which count from a firepower of
            // 100.
            friendAt(1).firepower = 100;
            begin();
            if (row.gear.trigger == Death) kill(friendAt(1));
            playRounds(2);
            EXPECT_DOUBLE_EQ(row.value(), row.expected)
                << engine::enumName(row.gear.gearAbilityType) << " in fight " << fight;
        }
    }
}

} // namespace
} // namespace game
