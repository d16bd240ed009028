/*
 * Keeps the occupied slots of both sides and works out who shoots at whom. Kills are first
 * collected in two lists, one for auto attacks and one for abilities, and recording one changes no
 * aim. Separate calls later empty these lists and let the fighters concerned search again. A
 * search that finds no living opponent names the winner, and a last-stand check does so for those
 * who cannot shoot. The ability queries only read the board and return lists of slots.
 */
#include "game/fight/rules/FightBoard.h"

#include "game/fight/fighters/Fighter.h"

namespace game {
namespace {

/// By the first target's position, for three, four and five targets. Five do not always reach further than four.
const std::vector<int> neighbours[CapoField::perSide][3] = {
    {{1}, {1, 2}, {1, 2}}, {{0, 2}, {0, 2, 3}, {0, 2, 3}}, {{1, 3}, {1, 3, 0}, {1, 3}}, {{2, 4}, {2, 4, 1}, {2, 4}},
    {{3}, {3, 2}, {3}},
};

bool holdsLiving(const engine::Ref<CapoField>& field) {
    return field->fighter().isAlive();
}

// A position off the board, such as -1, matches no slot and gives null, so callers need no bounds
// check.
engine::Ref<CapoField> livingAt(int position, const CapoFields& fields) {
    const auto found = std::ranges::find_if(fields, [=](const auto& field) { return field->position == position; });
    return found != fields.end() && holdsLiving(*found) ? *found : nullptr;
}

CapoFields living(CapoFields fields) {
    std::erase_if(fields, std::not_fn(holdsLiving));
    return fields;
}

CapoFields occupied(CapoFields fields) {
    std::erase_if(fields, [](const auto& field) { return !field->capoOnField; });
    return fields;
}

// The first target leads the list. A neighbour who is dead or missing is skipped, not replaced by
// someone further away, so fewer than `count` may come back.
CapoFields getAllCaposAffected(engine::Ref<CapoField> first, const CapoFields& fields, int count) {
    if (!first) return {};
    CapoFields affected{first};
    for (const int position : FightBoard::getAllCapoFieldPositionsAffected(first->position, count)) {
        if (const auto neighbour = livingAt(position, fields)) affected.push_back(neighbour);
    }
    return affected;
}

} // namespace

// Empty slots go first, because the searches below ask each slot for its fighter. `bothSides`
// copies `friends.fields`, so `friends` must stay declared before it.
FightBoard::FightBoard(CapoFields friendlySlots, CapoFields enemySlots)
    : friends{occupied(std::move(friendlySlots)), {}}, enemies{occupied(std::move(enemySlots)), {}},
      bothSides(friends.fields) {
    bothSides.insert(bothSides.end(), enemies.fields.begin(), enemies.fields.end());
    for (const auto& field : bothSides) {
        if (const auto opponent = getOpponentFieldToAttack(*field)) field->setCapoToAttack(*opponent);
        field->fighter().startFight(*this);
    }
}

const CapoFields& FightBoard::getCaposFromEnemyTeam(const Fighter& fighter) const {
    return getCapoFields(!fighter.isCapoFriendly);
}

// A side without any fighters counts as wiped out too.
bool FightBoard::isWipedOut(bool friendly) const {
    return std::ranges::none_of(getCapoFields(friendly), holdsLiving);
}

bool FightBoard::AtLeastOneCapoDead() const {
    return !std::ranges::all_of(friends.fields, holdsLiving);
}

// Searches outwards: from position 2 it tries 2, 1, 3, 0 and 4.
engine::Ref<CapoField> FightBoard::getOpponentFieldToAttack(const CapoField& field) const {
    const CapoFields& opponents = getCaposFromEnemyTeam(field.fighter());
    for (int distance = 0; distance < CapoField::perSide; ++distance) {
        if (const auto lower = livingAt(field.position - distance, opponents)) return lower;
        if (const auto higher = livingAt(field.position + distance, opponents)) return higher;
    }
    return nullptr;
}

// Only the first fighter to find nobody becomes the winner; later searches leave him in place.
void FightBoard::searchTargetToAttack(CapoField& field) {
    Fighter& fighter = field.fighter();
    if (fighter.HasDebuffOfType(DebuffType::Taunted)) fighter.endBeingTauntedAnimation();

    if (const auto opponent = getOpponentFieldToAttack(field))
        field.setCapoToAttack(*opponent);
    else if (!winnerCapo)
        winnerCapo = fighter;
}

void FightBoard::addAutoAttackKill(CapoField& killer, Fighter& victim) {
    caposKilledOtherCapoInRound.emplace_back(killer);
    addToDied(victim);
}

void FightBoard::addToDied(Fighter& victim) {
    (victim.isCapoFriendly ? friends : enemies).died.emplace_back(victim);
}

// The list is emptied before the loop, so each kill is handled once. A killer who has died in the
// meantime is dropped and looks for no one.
void FightBoard::findNewTargetsForCapos() {
    for (const auto& killer : living(std::exchange(caposKilledOtherCapoInRound, {})))
        searchTargetToAttack(*killer);
}

// Ability victims enter `died` only here, so `getLastDiedCapos` does not know them before this
// call. Opponents who aim at someone else keep their target.
void FightBoard::checkForNewTargetAfterCapoWasKilledByAbility() {
    for (const auto& victim : std::exchange(caposDiedFromAbility, {})) {
        addToDied(*victim);
        for (const auto& opponent : living(getCaposFromEnemyTeam(*victim))) {
            if (opponent->capoToAttack == victim) searchTargetToAttack(*opponent);
        }
    }
}

void FightBoard::checkForLastStandWin() {
    // Equal answers mean that both sides still stand or both are gone. Past this line exactly one
    // side lives, so `survivors` is not empty and `front()` is valid.
    if (winnerCapo || isWipedOut(true) == isWipedOut(false)) return;

    const CapoFields survivors = living(bothSides);
    const auto isHeld = [](const auto& field) { return field->fighter().currentHealth == 0; };
    if (std::ranges::all_of(survivors, isHeld)) winnerCapo = survivors.front()->fighter();
}

// With the enemy at 2 dead, a caster at 2 gets 1 as the centre. A count of 4 then asks for 0, 2
// and 3, and reaches 1, 0 and 3.
CapoFields FightBoard::getCaposAffectedByAttackAbility(const CapoField& caster, int count) const {
    return getAllCaposAffected(getOpponentFieldToAttack(caster), getCaposFromEnemyTeam(caster.fighter()), count);
}

CapoFields FightBoard::getCaposAffectedByBuffAbility(CapoField& caster, int count) const {
    return getAllCaposAffected(caster, friends.fields, count);
}

// Compares health points, not the share of the maximum. The sort is stable, so equals stay in
// board order, and it works on a copy.
CapoFields FightBoard::getLowestHealthEnemies(const CapoField& caster, int count) const {
    CapoFields weakest = living(getCaposFromEnemyTeam(caster.fighter()));
    std::ranges::stable_sort(weakest, {}, [](const auto& field) { return field->fighter().currentHealth; });
    if (std::ssize(weakest) > count) weakest.resize(static_cast<std::size_t>(count));
    return weakest;
}

CapoFields FightBoard::getLastDiedCapos(const CapoField& caster, int count) const {
    const Side& side = caster.fighter().isCapoFriendly ? friends : enemies;
    CapoFields fallen;
    for (auto victim = side.died.rbegin(); victim != side.died.rend() && std::ssize(fallen) < count; ++victim) {
        // Someone who was revived is still listed among the dead, but is passed over here.
        if ((*victim)->isAlive()) continue;
        const auto holdsVictim = [&](const auto& field) { return field->capoOnField.get() == victim->get(); };
        std::ranges::copy_if(side.fields, std::back_inserter(fallen), holdsVictim);
    }
    return fallen;
}

// Below 3 there are no neighbours, so only the centre is hit. Larger counts are capped: 9 becomes
// 5 and picks the last column, 5 - 3 = 2.
std::vector<int> FightBoard::getAllCapoFieldPositionsAffected(int centre, int count) {
    constexpr int fewest = 3;
    if (count < fewest) return {};
    return neighbours[std::clamp(centre, 0, CapoField::perSide - 1)][std::min(count, CapoField::perSide) - fewest];
}

} // namespace game
