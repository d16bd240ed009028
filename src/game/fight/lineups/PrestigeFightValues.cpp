/*
 * Builds the gang for a business's territory fight. The scene id yields a letter and a digit,
 * which choose the business and the city table, and the prestige number picks one of that
 * business's rows. Health and firepower are divided by the skill factors, so a larger factor makes
 * a weaker gang.
 */
#include "game/fight/lineups/PrestigeFightValues.h"

#include "game/fight/CapoField.h"
#include "game/fight/lineups/FightTables.h"
#include "game/progression/skills/SkillTreeManager.h"

#include <array>

namespace game::PrestigeFightValues {
namespace {

enum Column : std::size_t { Business = 0, Bosses = 3, NormalHealth, BossHealth, NormalFirepower, BossFirepower };

constexpr std::array cityTables{"NYPremisesExport", "ChicagoPremisesExport", "HollywoodPremisesExport",
                                "LVPremisesExport", "MiamiPremisesExport"};

/// The first of the signs that the id holds, or the fallback.
char firstIn(std::string_view sceneId, std::string_view signs, char fallback) {
    // The order of the signs decides, not the order in the id: with "BDEF", an id that holds D
    // before B still gives B.
    const std::size_t found = signs.find_first_of(sceneId);
    return found == std::string_view::npos ? fallback : signs[found];
}

const engine::CsvRow& rowOf(std::string_view sceneId, int prestigeNumber) {
    const char letter = firstIn(sceneId, "BDEF", 'A');
    // Digit 3 gives index 2. An id without 1 to 4 gives '5' and so index 4, the last table.
    const auto city = static_cast<std::size_t>(firstIn(sceneId, "1234", '5') - '1');

    std::vector<const engine::CsvRow*> rows;
    for (const engine::CsvRow& row : FightTables::table(cityTables.at(city))) {
        if (row.text(Business).find(letter) != std::string::npos) rows.push_back(&row);
    }
    // Prestiges past the last row stay on it, and negative ones use the first. A letter that no
    // row holds makes at() throw.
    return *rows.at(std::min(static_cast<std::size_t>(std::max(prestigeNumber, 0)), rows.size() - 1));
}

} // namespace

LineUp getEnemyCaposForSceneAndPrestige(std::string_view sceneId, int prestigeNumber) {
    const double divisor = SkillTreeManager::getSkillFactor(SkillItemType::PrestigeFightingPower__19_50__33) *
                           SkillTreeManager::getSkillFactor(SkillItemType::PrestigeFightingPower__10__28);
    const engine::CsvRow& row = rowOf(sceneId, prestigeNumber);
    const EnemyCapo boss{row.number(BossHealth) / divisor, row.number(BossFirepower) / divisor, true};
    const EnemyCapo normal{row.number(NormalHealth) / divisor, row.number(NormalFirepower) / divisor};

    const int bosses = row.integer(Bosses);
    // Any count outside 1 to 3, 0 included, gives a full side of bosses.
    return bosses >= 1 && bosses <= 3 ? fullLineUp(bosses, boss, normal) : LineUp(CapoField::perSide, boss);
}

} // namespace game::PrestigeFightValues
