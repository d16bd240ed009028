#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/capos/collection/Capo.h"

namespace game {

class ChooseGearPanelController;
class GearInfoPanelController;

/// The gear page of a capo's profile: three slots, and what they make of health and firepower.
class GearPanelController : public engine::Component {
public:
    /// For the tutorial.
    static inline bool& gearPanelOpen = engine::state(false);

    static void describe(engine::Binding<GearPanelController>& bind);
    static bool isGearPanelOpen() { return gearPanelOpen; }

    void openPanel(const CapoPtr& capo);
    void ClosePanel();
    void onRightButtonClicked() { turnPage(1); }
    void onLeftButtonClicked() { turnPage(-1); }

private:
    void onCreate() override;
    /// After any change of gear: the slots and the numbers that they make.
    void refresh();
    void initGearTransforms();
    void SetCapoStats();
    void onEquipGearButtonClicked();
    void onRemoveGearButtonClicked();
    void onGearCardButtonClicked(GearCard::GearCardType type);
    void turnPage(int step);
    engine::Object& slotOf(GearCard::GearCardType type) const;

    engine::Ref<ChooseGearPanelController> chooseGearPanel;
    engine::Ref<GearInfoPanelController> gearInfoPanel;
    CapoPtr currentCapo;
    int counter = 0;
};

} // namespace game
