/*
 * Turns the card table into skills and icons, and works out from the live tree which card of a
 * lane may be learned next. The order of the rows matters, because unlearned() hands the cards
 * over in it and isLearnable() walks the tree from front to back.
 */
#include "game/progression/skills/SkillTreeCards.h"

#include "engine/base/CsvTable.h"
#include "engine/base/EnumNames.h"
#include "engine/scenefile/Assets.h"

namespace game {

namespace SkillTreeCards {
namespace {

// These are column positions, so their order has to match the table's.
enum Column : std::size_t { Name, Lane, Type, Business, Icon };

const engine::CsvTable& table() {
    static const engine::CsvTable cards = engine::readTable("progression/SkillTree.csv");
    return cards;
}

} // namespace

SkillTreeManager::Skills unlearned() {
    SkillTreeManager::Skills skills;
    for (const engine::CsvRow& row : table()) {
        // The level stays at its default of 0. A type or lane that has no enumerator makes value()
        // throw.
        skills.set(row.text(Name), {.skillItem = engine::parseEnum<SkillItemType>(row.text(Type)).value(),
                                    .sceneID = row.text(Business),
                                    .skillColor = engine::parseEnum<SkillColors>(row.text(Lane)).value()});
    }
    return skills;
}

const std::string& iconOf(const std::string& cardName) {
    for (const engine::CsvRow& row : table()) {
        if (row.text(Name) == cardName) return row.text(Icon);
    }
    throw std::out_of_range("the skill tree has no card " + cardName);
}

std::vector<std::string> icons() {
    std::vector<std::string> all;
    for (const engine::CsvRow& row : table()) {
        if (std::ranges::find(all, row.text(Icon)) == all.end()) all.push_back(row.text(Icon));
    }
    return all;
}

bool isLearnable(const std::string& cardName) {
    const SkilltreeInfo& card = SkillTreeManager::skills().at(cardName);
    if (card.level > 0) return true;
    for (const auto& [name, skill] : SkillTreeManager::skills()) {
        // The lane's first card at level 0 decides: with levels 2, 0, 0 the second card is
        // learnable and the third is not.
        if (skill.skillColor == card.skillColor && skill.level == 0) return name == cardName;
    }
    return false;
}

} // namespace SkillTreeCards

} // namespace game
