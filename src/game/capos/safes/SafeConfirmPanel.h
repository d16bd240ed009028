#pragma once

#include "game/capos/collection/Capo.h"
#include "game/capos/safes/SafeRarityTypes.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The last look at a safe before it is opened: its price, its odds, its guarantee and, for the class safe, the class.
class SafeConfirmPanel : public PanelControllerBase {
public:
    static void describe(engine::Binding<SafeConfirmPanel>& bind);

    void open(SafeRarityTypes newKind);
    SafeRarityTypes kind() const { return shownKind; }
    Capo::CapoClass chosenClass() const { return capoClass; }

    void onClassButtonClicked(Capo::CapoClass newClass);
    void onDropInfoButtonClicked();
    void openRemoveAdsPanel();

private:
    void update() override;
    void showDropRates();

    SafeRarityTypes shownKind = SafeRarityTypes::RareSafe;
    Capo::CapoClass capoClass = Capo::CapoClass::Fighter;
};

} // namespace game
