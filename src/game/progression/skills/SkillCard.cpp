/*
 * Draws one Face into the child objects of a card. Nothing is remembered between calls, so show()
 * has to be called again after a change.
 */
#include "game/progression/skills/SkillCard.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(SkillCard);

void SkillCard::describe(engine::Binding<SkillCard>& bind) {
    ENGINE_BIND(laneColors);
}

void SkillCard::show(const Face& face) const {
    const int level = face.skill.level;
    get<engine::Text>("Text").setText(fmt::format("{} {}", localize("Level"), level));
    get<engine::Image>("Prestige").setSprite(fmt::format("skills/level_{}", level));
    // Lanes count from 1 and colours from 0; Unknown has no colour, and at() throws for it.
    get<engine::Image>("Disc").setColor(laneColors.at(static_cast<std::size_t>(face.skill.skillColor) - 1));
    get<engine::Image>("Icon").setSprite(face.icon);
    for (const std::string_view part : {"Disc", "Icon"})
        get<engine::Image>(part).setSaturation(face.isLearnable ? 1 : 0.3f);

    // True for levels 1 to 9. At level 10 a learnable card shows LockUnlocked again, as at level
    // 0.
    const bool isUnderWay = level > 0 && level < SkilltreeInfo::maxLevel;
    child("UpgradePossible").setActive(isUnderWay);
    child("LockUnlocked").setActive(!isUnderWay && face.isLearnable);
    child("LockLocked").setActive(!face.isLearnable);
}

} // namespace game
