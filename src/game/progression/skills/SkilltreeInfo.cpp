/*
 * Answers what a skill is worth, costs and says at a given level. Factors come from a table that
 * is read once, on the first call of getFactor(), and point prices from a fixed array. The texts
 * are built on those factors, so a change in the table also changes what the player reads.
 */
#include "game/progression/skills/SkilltreeInfo.h"

#include "engine/base/CsvTable.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/text/CommonTexts.h"
#include "game/foundation/text/ScriptTexts.h"

namespace game {

namespace {

using Factors = std::array<float, SkilltreeInfo::maxLevel>;

// Indexed by the level a skill is leaving: from 0 to 1 costs 10, from 1 to 2 costs 1.
constexpr std::array pointsPerLevel{10, 1, 2, 3, 5, 7, 10, 10, 10, 10};

/// A row names its types by number, singly or as spans: "5 31-34".
std::map<SkillItemType, Factors> readFactors() {
    std::map<SkillItemType, Factors> byType;
    for (const engine::CsvRow& row : engine::readTable("progression/SkillFactors.csv")) {
        Factors factors{};
        // Column 0 holds the types, so the factor for level 1 is in column 1.
        for (std::size_t level = 0; level < factors.size(); ++level)
            factors[level] = row.single(level + 1);
        for (const auto& span : engine::split(row.text(0), ' ')) {
            // A single number splits into one part, which is both front and back, so the loop runs
            // once; "31-34" covers four types. A type named again takes the later row's factors.
            const auto ends = engine::split(span, '-');
            const int last = engine::parseInt(ends.back()).value();
            for (int type = engine::parseInt(ends.front()).value(); type <= last; ++type)
                byType[static_cast<SkillItemType>(type)] = factors;
        }
    }
    return byType;
}

std::string percentText(float factor) {
    // Only the gain is shown: a factor of 1.25 is formatted as 25, and 1 as zero.
    return engine::formatNumber(static_cast<double>((factor - 1) * 100), "0.00");
}

} // namespace

float SkilltreeInfo::getFactor(int atLevel) const {
    static const auto factors = readFactors();
    const auto found = factors.find(skillItem);
    if (found == factors.end() || atLevel < 1 || atLevel > maxLevel) return 1;
    // Level 1 is stored at index 0; the check above keeps the index within the array.
    return found->second.at(static_cast<std::size_t>(atLevel - 1));
}

int SkilltreeInfo::getSkillPointsNeeded(int fromLevel) {
    return fromLevel >= 0 && fromLevel < maxLevel ? pointsPerLevel.at(static_cast<std::size_t>(fromLevel)) : 0;
}

int SkilltreeInfo::pointsSpent() const {
    int points = 0;
    // Adds up the steps already taken: level 3 gives 10 + 1 + 2 = 13.
    for (int below = 0; below < level; ++below)
        points += getSkillPointsNeeded(below);
    return points;
}

Location SkilltreeInfo::getLocation() const {
    // Relies on lanes and cities having the same numbers, so renumbering either enum breaks both
    // conversions.
    const auto city = static_cast<Location>(skillColor);
    return isCity(city) ? city : Location::UnknownLocation;
}

SkillColors SkilltreeInfo::getSkillColorFromLocation(Location location) {
    return isCity(location) ? static_cast<SkillColors>(location) : SkillColors::Unknown;
}

std::string SkilltreeInfo::basePrefix(SkillItemType type) {
    const std::string name(engine::enumName(type));
    // Scene__40__82_50 becomes "Scene". A name without an underscore is kept whole, since substr()
    // then runs to the end.
    return name.substr(0, name.find('_'));
}

std::string SkilltreeInfo::getDescription() const {
    const std::string key = "SkillDescription_" + basePrefix(skillItem);
    const std::string percent = percentText(getFactor());
    if (skillItem == SkillItemType::Scene__40__82_50) return localize(key, businessName(sceneID), percent);
    return localize(key, percent);
}

std::string SkilltreeInfo::getNextLevelString() const {
    // Beyond the last level getFactor() would answer 1, and the text would promise no gain.
    if (level >= maxLevel) return localize("MaxLevelReached");
    return localize("SkilltreeScene_Information2", percentText(getFactor(level + 1)));
}

} // namespace game
