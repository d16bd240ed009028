#pragma once

#include "engine/base/State.h"
#include "engine/core/Event.h"
#include "game/capos/collection/Capo.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// What a capo wears in one slot, above the free cards that could take its place.
class ChooseGearPanelController : public PanelControllerBase {
public:
    // For the tutorial. Nothing sets them back.
    static inline bool& chooseGearPanelIsOpen = engine::state(false);
    static inline bool& gearEquipButtonClicked = engine::state(false);
    static bool isChooseGearPanelOpen() { return chooseGearPanelIsOpen; }
    static bool gearGotSelected() { return gearEquipButtonClicked; }

    void openChooseGearPanel(const CapoPtr& wearer, GearCard::GearCardType type);

    engine::Event<> onGearChanged;

private:
    void onCreate() override;
    void initPanel();
    void onEquipButtonClicked(const GearCardPtr& card);
    void onRemoveButtonClicked();

    CapoPtr capo;
    GearCard::GearCardType slotType{};
};

} // namespace game
