#pragma once

#include "game/fight/CapoField.h"

namespace game {

/// The occupied slots of one fight: who aims at whom, whom an ability reaches, who has fallen and who has won.
class FightBoard : public engine::Mortal {
public:
    /// Each side's slots in board order; empty ones are left out.
    FightBoard(CapoFields friendlySlots, CapoFields enemySlots);

    const CapoFields& getCapoFields(bool friendly) const { return friendly ? friends.fields : enemies.fields; }
    const CapoFields& getCaposFromEnemyTeam(const Fighter& fighter) const;
    /// The player's side first.
    const CapoFields& allFields() const { return bothSides; }
    bool isWipedOut(bool friendly) const;
    bool AtLeastOneCapoDead() const;
    /// The first fighter who was left with nobody to shoot at.
    engine::Ref<Fighter> getGameWinningCapo() const { return winnerCapo; }

    // Targets of the auto attacks

    /// The living slot straight across, else the nearest, the lower position first.
    engine::Ref<CapoField> getOpponentFieldToAttack(const CapoField& field) const;
    void searchTargetToAttack(CapoField& field);
    void addAutoAttackKill(CapoField& killer, Fighter& victim);
    void addCapoKilledFromAbility(Fighter& victim) { caposDiedFromAbility.emplace_back(victim); }
    /// Only a killer turns away. Others who aim at his victim find out with their next shot.
    void findNewTargetsForCapos();
    void checkForNewTargetAfterCapoWasKilledByAbility();
    /// Those held at 0 health cannot shoot, so they would never find out that they have won.
    void checkForLastStandWin();

    // The slots that an ability reaches, `count` of them at most

    CapoFields getCaposAffectedByAttackAbility(const CapoField& caster, int count) const;
    CapoFields getCaposAffectedByBuffAbility(CapoField& caster, int count) const;
    CapoFields getLowestHealthEnemies(const CapoField& caster, int count) const;
    CapoFields getLastDiedCapos(const CapoField& caster, int count) const;
    /// The positions around `centre`, in the order in which they are hit.
    static std::vector<int> getAllCapoFieldPositionsAffected(int centre, int count);

private:
    struct Side {
        CapoFields fields;
        /// In the order of their deaths. One who is hit again is listed again.
        std::vector<engine::Ref<Fighter>> died;
    };

    void addToDied(Fighter& victim);

    Side friends;
    Side enemies;
    CapoFields bothSides;
    CapoFields caposKilledOtherCapoInRound;
    std::vector<engine::Ref<Fighter>> caposDiedFromAbility;
    engine::Ref<Fighter> winnerCapo;
};

} // namespace game
