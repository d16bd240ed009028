/*
 * Checks the rules of a fight one by one, then plays a thousand random fights to see that they
 * hold together. The first tests build a single fighter or a small board with exact figures: how a
 * hit is reduced, who is aimed at, whom an area ability reaches and how a fight is decided.
 * RandomFights draws both sides from one seeded generator and records everyone's health each
 * second, so that a replay of a seed can be compared number by number. A dead fighter is told by a
 * health of exactly -1.
 */
#include "BattleTest.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Random.h"
#include "game/fight/abilities/PassiveAbilityCalculator.h"

namespace game {
namespace {

using FightRules = BattleTest;
using Positions = std::vector<int>;
using Passive = PassiveAbility::PassiveAbilityType;

constexpr auto shot = Fighter::DamageSource::AutoAttackDamage;

Positions positionsOf(const CapoFields& fields) {
    Positions positions;
    for (const auto& field : fields)
        positions.push_back(field->position);
    return positions;
}

/// A burn that outlasts any health of these tests in one round.
void setAlight(Fighter& victim, Fighter& by) {
    ActiveAbility molotov(ActiveAbilityObject{AbilityType::Molotov});
    victim.BurnCapo(true, molotov, 1e6, by);
}

TEST_F(FightRules, AHitPassesArmorThenShieldThenHealth) {
    struct Case {
        double armor, shield, hit, healthLeft, shieldLeft;
    };
    // Armor is a percentage and counts only from -50 to 50: at 70 a hit of 40 still does 20, at
    // -80 it does 60. It comes before the shield: with armor 50 and shield 10, 40 becomes 20, and
    // 10 of that reaches health, leaving 90. The other order would leave 85. A hit that takes
    // health to exactly 0 kills, hence -1.
    for (const Case& row : {Case{0, 0, 40, 60, 0},
                            {10, 0, 40, 64, 0},
                            {70, 0, 40, 80, 0},
                            {-30, 0, 40, 48, 0},
                            {-80, 0, 40, 40, 0},
                            {0, 50, 80, 70, 0},
                            {0, 100, 60, 100, 40},
                            {50, 10, 40, 90, 0},
                            {0, 20, 0, 100, 20},
                            {0, 0, 100, -1, 0},
                            {0, 10, 500, -1, 0}}) {
        CapoFighter fighter(capoOf(100, 0));
        fighter.armor = row.armor;
        fighter.setShield(row.shield);
        fighter.TakeDamage(row.hit, false, shot);
        EXPECT_DOUBLE_EQ(fighter.currentHealth, row.healthLeft) << row.armor << " " << row.shield << " " << row.hit;
        EXPECT_DOUBLE_EQ(fighter.shield, row.shieldLeft);
    }
}

TEST_F(FightRules, ALastStandHoldsOnceAndTheDeadAreNotHealed) {
    CapoFighter fighter(capoOf(30, 0));
    fighter.AddBuffEffect(BuffType::LastStand);
    fighter.TakeDamage(50, false, shot);
    EXPECT_TRUE(fighter.isAlive());
    EXPECT_FALSE(fighter.capoCanAttack());

    // The last stand is spent by the hit of 50, so even 1 point now kills. Healing must then leave
    // the mark of -1 alone, or the dead would count as living again.
    fighter.TakeDamage(1, false, shot);
    fighter.HealCapo(20);
    EXPECT_EQ(fighter.currentHealth, -1);
}

TEST_F(FightRules, EachTypeOfGearMultipliesItsOwnStat) {
    for (const auto type : engine::enumValues<GearCard::GearCardType>()) {
        Capo capo = capoOf(1000, 100, AbilityType::Heal);
        GearCard& card = *capo.gearCards.emplace_back(std::make_shared<GearCard>());
        card.gearCardType = type;
        card.level = 3;
        const auto factorFor = [&](auto raised) { return type == raised ? card.getGearCardFactor() : 1; };
        // With a factor of 1 the comparisons below could not tell a raised stat from an untouched
        // one.
        ASSERT_GT(card.getGearCardFactor(), 1);

        CapoFighter fighter(capo);
        EXPECT_DOUBLE_EQ(fighter.firepower, 100 * factorFor(GearCard::GearCardType::Weapon));
        EXPECT_DOUBLE_EQ(fighter.currentHealth, 1000 * factorFor(GearCard::GearCardType::Outfit));
        EXPECT_DOUBLE_EQ(fighter.activeAbility->GetEffectDamage(100),
                         300 * factorFor(GearCard::GearCardType::Accessory));
    }
}

TEST_F(FightRules, TheTargetIsAcrossElseTheNearestAndTheLowerFirst) {
    struct Case {
        std::size_t attacker;
        std::vector<std::size_t> opponents;
        std::size_t target;
    };
    // The second row is a draw at distance 1, which goes to the lower position. In the third,
    // position 3 is one step away and 0 is two, so the nearer wins although it is higher.
    for (const Case& row : {Case{2, {1, 2, 3}, 2}, {2, {1, 3}, 1}, {2, {0, 3}, 3}, {0, {4}, 4}}) {
        clearBoard();
        addFriend(row.attacker, capoOf(100, 1));
        for (const std::size_t position : row.opponents)
            addEnemy(position, capoOf(100, 1));
        begin();
        EXPECT_EQ(friends[row.attacker]->capoToAttack.get(), &enemyAt(row.target));
    }
}

TEST_F(FightRules, AnAreaAbilityReachesTheSlotsAroundItsFirstTarget) {
    // Keyed by the count asked for, then by the slot of the first target, which heads each list.
    // Order matters as well as membership, and near the edge fewer slots may be reached than asked
    // for: a count of 4 from slot 0 gives three.
    const std::map<int, std::vector<Positions>> reach{
        {3, {{0, 1}, {1, 0, 2}, {2, 1, 3}, {3, 2, 4}, {4, 3}}},
        {4, {{0, 1, 2}, {1, 0, 2, 3}, {2, 1, 3, 0}, {3, 2, 4, 1}, {4, 3, 2}}},
        {5, {{0, 1, 2}, {1, 0, 2, 3}, {2, 1, 3}, {3, 2, 4}, {4, 3}}},
    };
    for (std::size_t position = 0; position < 5; ++position) {
        addFriend(position, capoOf(100, 1));
        addEnemy(position, capoOf(100, 1));
    }
    begin();
    for (const auto& [count, byCentre] : reach) {
        for (std::size_t centre = 0; centre < 5; ++centre)
            EXPECT_EQ(positionsOf(battle->board.getCaposAffectedByAttackAbility(*friends[centre], count)),
                      byCentre[centre]);
    }
    kill(enemyAt(1));
    // The dead one at 1 drops out and nobody takes his place, although slot 4 is alive: 2, 1, 3, 0
    // becomes 2, 3, 0.
    EXPECT_EQ(positionsOf(battle->board.getCaposAffectedByAttackAbility(*friends[2], 4)), (Positions{2, 3, 0}));
}

TEST_F(FightRules, ARoundIsSimultaneousSoAMutualKillIsATie) {
    addFriend(0, capoOf(100, 100));
    addEnemy(0, capoOf(100, 100));
    begin();
    pass(1);
    EXPECT_FALSE(battle->isOver());
    // The first round falls in the frame after the full second. Each shot is enough to kill, so if
    // one were settled before the other, there would be a winner.
    pass(step);
    EXPECT_TRUE(battle->isTie());
}

TEST_F(FightRules, DodgedShotsEarnNothingAndCriticalOnesHitTwice) {
    addFriend(0, capoOf(1000, 50)).critChance = 100;
    addEnemy(0, capoOf(1000, 0));
    begin();
    playRounds(1);
    EXPECT_EQ(enemyAt(0).currentHealth, 900);
    EXPECT_EQ(SquadAbilities::abilityPoints, 10);

    enemyAt(0).dodgeChance = 100;
    playRounds(3);
    EXPECT_EQ(enemyAt(0).currentHealth, 900);
    EXPECT_EQ(SquadAbilities::abilityPoints, 10);
}

TEST_F(FightRules, AShotAtOneWhoHasBurntToDeathIsWasted) {
    addFriend(0, capoOf(1000, 10));
    setAlight(addEnemy(0, capoOf(50, 0)), friendAt(0));
    addEnemy(1, capoOf(50, 0));
    begin();
    playRounds(2);
    EXPECT_EQ(enemyAt(1).currentHealth, 50);
    playRounds(1);
    EXPECT_EQ(enemyAt(1).currentHealth, 40);
}

TEST_F(FightRules, ALastStandThatOutlivesTheOtherSideWins) {
    addFriend(0, capoOf(50, 10)).AddBuffEffect(BuffType::LastStand);
    // The burn has to decide this: shots of 10 could not fell 50 health within two seconds, while
    // the enemy's shot of 100 uses up the last stand.
    setAlight(addEnemy(0, capoOf(50, 100)), friendAt(0));
    begin();
    pass(2);
    EXPECT_EQ(battle->board.getGameWinningCapo().get(), &friendAt(0));
}

TEST_F(FightRules, PassivesCompoundAndFollowTheReceiversLevel) {
    Capo giver = capoOf(1000, 1000);
    giver.passiveAbility = {Passive::Firepower};
    addFriend(0, giver);
    addFriend(1, giver);
    addFriend(2, capoOf(1000, 1000)).level = 20;
    addEnemy(0, giver);
    begin();
    EXPECT_EQ(friendAt(0).firepower, 1020);
    // At level 20 one gift is worth about 6.1 percent, and two multiplied give 1125, where two
    // added would give about 1121. At the default level the two ways cannot be told apart, as both
    // come to 1020.
    EXPECT_EQ(friendAt(2).firepower, 1125);
    EXPECT_EQ(enemyAt(0).firepower, 1000);

    struct Case {
        Passive passive;
        int level;
        double Fighter::* stat;
        double value;
    };
    for (const Case& row : {Case{Passive::CritChance, 20, &Fighter::critChance, 6},
                            {Passive::DodgeChance, 5000, &Fighter::dodgeChance, 27},
                            {Passive::DamageReduction, 12, &Fighter::armor, 0},
                            {Passive::DamageReduction, 13, &Fighter::armor, 1},
                            {Passive::Health, 20, &Fighter::currentHealth, 1.061e12},
                            {Passive::AbilityPoints, 1, &Fighter::abilityPointGeneration, 0.04}}) {
        CapoFighter fighter(capoOf(1e12, 0));
        fighter.level = row.level;
        PassiveAbilityCalculator::increaseCapoStatsForPassiveAbilitiy(fighter, {row.passive});
        EXPECT_NEAR(fighter.*row.stat, row.value, row.value / 1000) << engine::enumName(row.passive);
    }
}

class RandomFights : public BattleTest {
protected:
    // Needs an enum numbered from 0 without gaps, and a range that leaves out its upper bound,
    // since the number of values is itself no value.
    template <class Enum>
    static Enum anyOf() {
        return static_cast<Enum>(engine::random().range(0, static_cast<int>(engine::enumValues<Enum>().size())));
    }

    static Capo anyCapo() {
        Capo capo = capoOf(engine::random().range(1500, 6000), engine::random().range(150, 600));
        capo.fullName = engine::random().guid();
        capo.level = engine::random().range(1, 200);
        return capo;
    }

    static Capo anyFriend() {
        Capo capo = anyCapo();
        capo.activeAbilityObject = {anyOf<AbilityType>(), engine::random().range(1, 4)};
        capo.passiveAbility = {anyOf<Passive>()};
        auto& card = *capo.gearCards.emplace_back(std::make_shared<GearCard>());
        const auto type = anyOf<GearAbility::GearAbilityType>();
        // This comparison and the one for sustains go by the order in which the enum lists its
        // values, so moving a value there changes which gear is drawn with which effect.
        const bool harms = type <= GearAbility::GearAbilityType::DamageOnDeath;
        card.gearAbility = std::make_shared<GearAbility>(
            type, 0.1, engine::random().range(1, 3), anyOf<GearAbility::GearTriggerType>(), 0.5,
            harms ? GearAbility::GearEffect::Damage : GearAbility::GearEffect::Buff);
        // Given every round, these could keep a fighter standing for ever; no card does so.
        const bool sustains = type >= GearAbility::GearAbilityType::ShieldAllCapos;
        if (sustains && card.gearAbility->trigger == GearAbility::GearTriggerType::PerRound) card.gearAbility = nullptr;
        return capo;
    }

    /// The fight told in numbers: everyone's health after each second.
    std::vector<double> playSeed(int seed) {
        clearBoard();
        // Seeded before the first draw. Every later draw takes the next number in turn, so adding,
        // removing or moving one changes the fight that belongs to each seed.
        engine::random().seed(static_cast<std::uint64_t>(seed));
        ActiveAbility::isFree = false;
        for (std::size_t position = 0; position < 5; ++position) {
            // Slot 2 always gets a friend and slot 1 always an enemy, so neither side can start
            // empty.
            if (position == 2 || engine::random().chance(0.7)) addFriend(position, anyFriend());
            if (position != 1 && engine::random().chance(0.3)) continue;

            Capo enemy = anyCapo();
            constexpr std::array bossAbilities{AbilityType::ShotgunShot, AbilityType::FlashGrenade,
                                               AbilityType::Molotov};
            enemy.activeAbilityObject = {bossAbilities.at(position % 3)};
            engine::random().chance(0.4) ? addBoss(position, enemy) : addEnemy(position, anyCapo());
        }
        begin();

        std::vector<double> story;
        for (int second = 0; second < 600 && !battle->isOver(); ++second) {
            pass(1);
            for (const auto& field : battle->board.allFields()) {
                if (field->fighter().isCapoFriendly && engine::random().chance(0.5))
                    battle->squad.useAbilityIfPossible(*field);
                story.push_back(field->fighter().currentHealth);
            }
        }
        return story;
    }
};

TEST_F(RandomFights, AThousandAllEndAndEachRepeatsWhateverCameBefore) {
    constexpr int fights = 1000;
    std::map<int, std::vector<double>> stories;
    int won = 0;
    for (int seed = 1; seed <= fights; ++seed) {
        stories[seed] = playSeed(seed);
        ASSERT_TRUE(battle->isOver()) << "seed " << seed;
        ASSERT_TRUE(std::ranges::all_of(stories[seed], [](double health) { return health >= 0 || health == -1; }))
            << "seed " << seed;
        won += !battle->isTie() && battle->board.getGameWinningCapo()->isCapoFriendly;
    }
    EXPECT_GT(won, fights / 10);
    EXPECT_LT(won, fights * 9 / 10);

    // Replayed in the opposite order, so that nearly every fight now follows a different one.
    // Anything left over in static state or in the generator would make a story differ from the
    // first telling.
    for (int seed = fights; seed >= 1; --seed)
        ASSERT_EQ(playSeed(seed), stories[seed]) << "seed " << seed;
}

} // namespace
} // namespace game
