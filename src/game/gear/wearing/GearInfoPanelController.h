#pragma once

#include "engine/core/Event.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/gear/GearCard.h"

namespace game {

/// All about a card that a capo wears. The gear page carries out what the player chooses here.
class GearInfoPanelController : public PanelControllerBase {
public:
    void initGearInfoPanel(const GearCard& card);

    engine::Event<GearCard::GearCardType> onReplace;
    engine::Event<GearCard::GearCardType> onRemove;

private:
    void onCreate() override;
    void onReplaceButtonClicked();
    void onRemoveButtonClicked();

    GearCard::GearCardType slotType{};
};

} // namespace game
