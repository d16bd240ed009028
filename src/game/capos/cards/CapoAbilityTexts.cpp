/*
 * Builds the names and sentences of a capo's skills and fills the panel that shows them. A table
 * gives each active ability type its text keys and the figures for its sentence, which figureText
 * works out for the present skill level or for levels ahead. The sentence functions read the
 * abilities with value(), which throws on an empty optional, so the capo must have the ability in
 * question; showSkills checks this before it fills an entry.
 */
#include "game/capos/cards/CapoAbilityTexts.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"

#include <algorithm>
#include <array>

namespace game::CapoAbilityTexts {

namespace {

using Type = ActiveAbility::ActiveAbilityType;

/// What fills a place in a sentence.
enum class Figure { Nothing, Amount, ShotDamage, Targets, OneTarget, Duration };
using enum Figure;

// A row that leaves out the second figure gets Nothing, which becomes an empty text.
struct Wording {
    Type type;
    const char* nameKey;
    const char* sentenceKey;
    Figure first;
    Figure second = Nothing;
};

// Rows are found by type, so their order is free. The order of the two figures is not: they are
// handed to the sentence as its first and second argument, and some sentences take the targets
// first, others the amount.
constexpr Wording wordings[] = {
    {Type::SingleTargetShot, "1903", "1431", ShotDamage, OneTarget},
    {Type::SuperSingleTargetShot, "1903", "1431", ShotDamage, OneTarget},
    {Type::ShotgunShot, "1904", "1431", Amount, Targets},
    {Type::DamageGrenade, "1777", "1431", Amount, Targets},
    {Type::DamageLowestHealth, "1905", "1624", ShotDamage},
    {Type::RemoteBomb, "1906", "1623", Amount, Targets},
    {Type::Molotov, "1907", "1622", Amount, Targets},
    {Type::SelfShield, "1908", "1432", Amount},
    {Type::ShieldTriple, "1909", "1435", Targets, Amount},
    {Type::Taunt, "1910", "1433", Targets},
    {Type::DamageReflection, "1784", "1434", Targets, Duration},
    {Type::Cover, "1911", "1625", Targets, Amount},
    {Type::Heal, "1912", "1626", Targets, Amount},
    {Type::HealOverTime, "1913", "1627", Targets, Amount},
    {Type::DamageReduction, "1914", "1436", Amount, Targets},
    {Type::FirepowerBuff, "1778", "1437", Amount, Targets},
    {Type::FlashGrenade, "1780", "1438", Targets, Duration},
    {Type::IncreaseDamageTaken, "1915", "1628", Targets},
    {Type::Cleanse, "1916", "1629", Targets},
    {Type::Revive, "1917", "1630", Amount},
    {Type::Lifesteal, "1918", "1631", Targets, Amount},
    {Type::Bazooka, "1919", "1621", Amount, Targets},
};

// Indexed by the numeric value of the passive type, so the order must follow that enum.
constexpr std::array passiveSentenceKeys = {"1439", "1440", "1441", "1442", "1443", "1444"};
// Indexed by levels ahead; it needs one entry for each of the lastSkillLevel steps.
constexpr std::array singleShotScalings = {1.0, 1.3, 1.6};
constexpr int lastSkillLevel = 3;
constexpr int targetsBeyondLevel = 2;
constexpr int fullTeam = 5;

// The type must have a row, as the result of the search is dereferenced unchecked.
const Wording& wordingOf(Type type) {
    return *std::ranges::find(wordings, type, &Wording::type);
}

std::string figureText(Figure figure, const Capo& capo, int levelsAhead) {
    const ActiveAbilityObject& ability = capo.activeAbilityObject.value();
    // The ability's scaling times the capo's fighting power. Levels ahead do not enter here; they
    // change only the shot damage and the number of targets.
    const double amount = GetEffectPower(capo) * capo.GetCapoFightingPower(true);
    switch (figure) {
    case Amount: return shortAmountInSentence(amount);
    // An amount of 1000 reads as 1000 now, 1300 one level ahead and 1600 two ahead.
    case ShotDamage: return shortAmountInSentence(engine::roundEven(amount * GetSingleShotScaling(levelsAhead)));
    case Targets: return std::to_string(getCaposAffectedByMultiHitAbility(capo.GetSkillAbilityLevel() + levelsAhead));
    case OneTarget: return "1";
    case Duration: return std::to_string(ActiveAbility::valuesOf(ability.activeAbilityType).duration);
    case Nothing: break;
    }
    return {};
}

} // namespace

std::string LocalizeSkillName(Type type) {
    return localize(wordingOf(type).nameKey);
}

std::string GetActiveSkillText(const Capo& capo, int levelsAhead) {
    const Wording& wording = wordingOf(capo.activeAbilityObject.value().activeAbilityType);
    return localize(wording.sentenceKey, figureText(wording.first, capo, levelsAhead),
                    figureText(wording.second, capo, levelsAhead));
}

std::string GetPassiveSkillText(const Capo& capo) {
    const PassiveAbility& passive = capo.passiveAbility.value();
    return localize(passiveSentenceKeys.at(static_cast<std::size_t>(passive.passiveAbilityType)),
                    engine::formatNumber(passive.powerAt(capo.level), "0.0"));
}

double GetEffectPower(const Capo& capo) {
    return ActiveAbility::valuesOf(capo.activeAbilityObject.value().activeAbilityType).scaling;
}

// Levels 1, 2 and 3 reach 3, 4 and 5 targets. Any other level is logged and gets 5, as happens
// when a capo at level 3 is asked for one level ahead.
int getCaposAffectedByMultiHitAbility(int level) {
    if (level >= 1 && level <= lastSkillLevel) return level + targetsBeyondLevel;
    VexLogger::Info("getCaposAffectedByMultiHitAbility didnt find amount for level = " + std::to_string(level));
    return fullTeam;
}

double GetSingleShotScaling(int levelsAhead) {
    const bool isKnown = levelsAhead >= 0 && levelsAhead < lastSkillLevel;
    // Whatever lies outside 0 to 2 takes the last scaling, 1.6, so at() is never given a bad
    // index.
    return singleShotScalings.at(isKnown ? static_cast<std::size_t>(levelsAhead) : singleShotScalings.size() - 1);
}

std::string skillLevelText(int skillLevel) {
    return localize("CapoSkillLevel", skillLevel);
}

void showSkills(const engine::Object& skills, const Capo& capo) {
    const auto& active = capo.activeAbilityObject;
    const auto& passive = capo.passiveAbility;
    // Depends on the active ability alone, whether or not there is a passive one.
    skills.child("NoSkill").setActive(!active);
    skills.child("FirstSkill").setActive(active.has_value());
    skills.child("SecondSkill").setActive(passive.has_value());
    // An entry without its ability is only hidden and keeps its former icon and texts.
    if (active) {
        skills.get<engine::Image>("FirstSkill/Icon").setSprite(active->abilitySprite());
        skills.get<engine::Text>("FirstSkill/Value").setText(LocalizeSkillName(active->activeAbilityType));
        skills.get<engine::Text>("FirstSkill/LevelText").setText(skillLevelText(capo.GetSkillAbilityLevel()));
    }
    if (passive) {
        // The text key contains the name of the enum value, so renaming a passive type calls for a
        // new key in the texts.
        const std::string nameKey = "CapoPassive" + std::string(engine::enumName(passive->passiveAbilityType));
        skills.get<engine::Image>("SecondSkill/Icon").setSprite(passive->abilitySprite());
        skills.get<engine::Text>("SecondSkill/Value").setText(localize(nameKey));
    }
}

} // namespace game::CapoAbilityTexts
