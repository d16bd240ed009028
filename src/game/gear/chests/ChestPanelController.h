#pragma once

#include "game/foundation/panels/IStartDialog.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/gear/workercards/Card.h"

namespace game {

class CardPanelController;

/// Lays out the cards that a chest has just given, the rarest first.
class ChestPanelController : public PanelControllerBase, public IStartDialog<std::vector<Card>> {
public:
    static void describe(engine::Binding<ChestPanelController>& bind);

    void startDialog(std::vector<Card> chest) override;

private:
    void addTile(const Card& card, std::ptrdiff_t copies);
    engine::Routine InitCards();
    void onCollectButtonClicked();

    engine::Ref<CardPanelController> cardPanel;
    engine::Ref<engine::Object> grid;
    /// This chest's cards that are new or have risen.
    std::vector<Card> upgradedCardsListV2;
};

} // namespace game
