#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/gear/GearCard.h"

namespace game {

class CardParade;

/// The gear collection: the cards of one type, owned ones face up, under a close view of the chosen one.
class GearInventoryPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<GearInventoryPanelController>& bind);

    void OnTypeButtonClicked(GearCard::GearCardType type);
    void closeNoGearAndOpenInventoryPanel();
    /// A quicker congratulation than the one after a pack: the raised cards pass by on their own.
    void DestroyGems();

private:
    void onEnable() override;
    void FillPanels(GearCard::GearCardType type);
    void addCards(std::vector<GearCard> cards, bool owned);
    void fillActiveCardTransform(const GearCard& card);
    void onGearQuestButtonClicked();

    engine::Ref<engine::Object> grid;
    engine::Ref<engine::Object> noGearPanel;
    engine::Ref<engine::Object> packShop;
    engine::Ref<CardParade> congratPanel;
};

} // namespace game
