/*
 * Gives battle tests a board of slots and a clock they move by hand. A test places fighters, calls
 * begin() to build the battle over both sides, and then advances it by seconds or by rounds. The
 * helpers that advance the battle or fire an ability use it unchecked, so begin() has to come
 * first.
 */
#pragma once

#include "game/fight/fighters/BossFighter.h"
#include "game/fight/fighters/CapoFighter.h"
#include "game/fight/rules/Battle.h"
#include "support/GameTest.h"

namespace game {

/// Ten bare slots: fights with no scene and no pictures.
class BattleTest : public support::GameTest {
protected:
    /// A power of two, so that seconds add up exactly.
    static constexpr double step = 0.125;

    BattleTest() {
        engine::Object& board = engine::scenes().create("Board").createRoot("Board");
        for (CapoFields* side : {&friends, &enemies}) {
            for (int position = 0; position < CapoField::perSide; ++position) {
                side->emplace_back(board.createChild("Slot").add<CapoField>())->position = position;
            }
        }
    }

    static Capo capoOf(double health, double firepower, std::optional<AbilityType> ability = {}) {
        Capo capo;
        capo.maxHealth = health;
        capo.firepower = firepower;
        if (ability) capo.activeAbilityObject = {*ability};
        return capo;
    }

    // The capo is taken by value, so marking it as friendly does not alter the caller's own.
    Fighter& addFriend(std::size_t position, Capo capo) {
        capo.isCapoFriendly = true;
        friends.at(position)->place(std::make_shared<CapoFighter>(capo));
        return friendAt(position);
    }

    Fighter& addEnemy(std::size_t position, const Capo& capo) {
        enemies.at(position)->place(std::make_shared<CapoFighter>(capo));
        return enemyAt(position);
    }

    Fighter& addBoss(std::size_t position, const Capo& capo) {
        enemies.at(position)->place(std::make_shared<BossFighter>(capo));
        return enemyAt(position);
    }

    Fighter& friendAt(std::size_t position) const { return friends.at(position)->fighter(); }
    Fighter& enemyAt(std::size_t position) const { return enemies.at(position)->fighter(); }

    void begin() { battle.emplace(friends, enemies); }

    void clearBoard() {
        // The battle goes first, while the fighters it was built over are still in their slots.
        // The braces below copy the two lists, but their entries still refer to the same slots.
        battle.reset();
        for (const CapoFields& side : {friends, enemies}) {
            for (const auto& field : side)
                field->clear();
        }
    }

    /// Whole seconds end just before a round.
    void pass(double seconds) {
        // One second is 8 updates, and a part of a step counts as a whole one: 0.2 seconds run 2
        // updates. Updates go on even when the battle is over.
        for (double passed = 0; passed < seconds; passed += step)
            battle->update(step);
    }

    void playRounds(int count) {
        // Counts from the current round: at round 3, a count of 2 plays up to round 5, or until
        // the battle ends.
        const int last = battle->getAmountOfRounds() + count;
        while (battle->getAmountOfRounds() < last && !battle->isOver())
            battle->update(step);
    }

    bool fire(std::size_t position) {
        // Sets the points instead of adding to them, so what earlier abilities cost does not
        // matter.
        SquadAbilities::setAbilityPoints(100);
        return battle->squad.useAbilityIfPossible(*friends.at(position));
    }

    static void kill(Fighter& fighter) { fighter.TakeDamage(1e9, false, Fighter::DamageSource::CapoAbility); }

    CapoFields friends;
    CapoFields enemies;
    // Declared after the slots, so it is destroyed before them.
    std::optional<Battle> battle;
};

} // namespace game
