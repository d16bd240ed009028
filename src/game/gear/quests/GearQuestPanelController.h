#pragma once

#include "engine/core/Event.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/gear/quests/GearQuest.h"

namespace game {

/// The five quests of one gear type, and the bonus that they add up to.
class GearQuestPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<GearQuestPanelController>& bind);

    void OpenGearQuestPanel(GearCard::GearCardType type);
    void OpenWeaponQuests() { OpenGearQuestPanel(GearCard::GearCardType::Weapon); }
    void OpenOutfitQuests() { OpenGearQuestPanel(GearCard::GearCardType::Outfit); }
    void OpenAccessoryQuests() { OpenGearQuestPanel(GearCard::GearCardType::Accessory); }
    void OnExitButtonClicked() override;

    engine::Event<> onClosed;

private:
    void fillGearItemValues(const GearQuest& quest, const engine::Object& row);
    /// The total of the type.
    void SetTextComponents(GearCard::GearCardType type);

    /// The four rarities, then the best of all.
    std::vector<engine::Ref<engine::Object>> rows;
};

} // namespace game
