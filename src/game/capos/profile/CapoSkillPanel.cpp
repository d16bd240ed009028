/*
 * Explains one ability of a capo in a panel with a name and up to two rows of badge and sentence.
 * Each public method first opens the panel under the ability's name and then fills the rows: an
 * active ability goes through showActive, which labels two consecutive levels, while a passive one
 * fills the first row alone. The capo must have the ability asked for, because nothing here
 * handles one without it.
 */
#include "game/capos/profile/CapoSkillPanel.h"

#include "game/capos/cards/CapoAbilityTexts.h"
#include "game/foundation/Foundation.h"

namespace game {

using engine::Text;

ENGINE_COMPONENT(CapoSkillPanel);

void CapoSkillPanel::OpenActiveSkillTextPanel(const Capo& capo) {
    open(CapoAbilityTexts::LocalizeSkillName(capo.activeAbilityObject.value().activeAbilityType));
    showActive(capo, capo.GetSkillAbilityLevel());
}

void CapoSkillPanel::OpenUpgradeActiveSkillTextPanel(const Capo& capo) {
    open(std::string(engine::enumName(capo.activeAbilityObject.value().activeAbilityType)));
    // The level has already gone up, so the labels start one below it: at level 4 they stand for 3
    // and 4.
    showActive(capo, capo.GetSkillAbilityLevel() - 1);
}

void CapoSkillPanel::OpenPassiveSkillTextPanel(const Capo& capo) {
    const PassiveAbility& passive = capo.passiveAbility.value();
    open(std::string(engine::enumName(passive.passiveAbilityType)));
    showRow("Skill", passive.abilitySprite(), CapoAbilityTexts::GetPassiveSkillText(capo));
}

void CapoSkillPanel::open(const std::string& skillName) {
    object().setActive(true);
    get<Text>("SkillNameText").setText(skillName);
}

void CapoSkillPanel::showActive(const Capo& capo, int firstLevelShown) {
    const engine::Sprite badge = capo.activeAbilityObject.value().abilitySprite();
    showRow("Skill", badge, CapoAbilityTexts::GetActiveSkillText(capo, 0));
    showRow("SkillUpgrade", badge, CapoAbilityTexts::GetActiveSkillText(capo, 1));
    get<Text>("Skill/LevelText").setText(CapoAbilityTexts::skillLevelText(firstLevelShown));
    get<Text>("SkillUpgrade/LevelText").setText(CapoAbilityTexts::skillLevelText(firstLevelShown + 1));
}

void CapoSkillPanel::showRow(std::string_view path, const engine::Sprite& badge, const std::string& sentence) {
    child(path).get<engine::Image>("SkillImage").setSprite(badge);
    child(path).get<Text>("SkillInfoText").setText(sentence);
}

} // namespace game
