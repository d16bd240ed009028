#pragma once

#include "game/foundation/panels/IStartDialog.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/gear/workercards/Card.h"

#include <optional>

namespace game {

class CardParade;

/// The twenty worker cards of one production type. The player picks the one that is active.
class CardPanelController : public PanelControllerBase, public IStartDialog<IdleType> {
public:
    static void describe(engine::Binding<CardPanelController>& bind);

    void startDialog(IdleType type) override;
    /// Presents the cards that the last chest raised or unlocked, one after the other.
    void DestroyGems(const std::vector<Card>& cards);

private:
    void onCreate() override;
    void start() override;
    void OnTypeButtonClicked(IdleType type);
    void OnCardButtonClicked(int position);
    void OnActivateButtonClicked();
    void FillPanels();
    void fillActiveCardTransform(const Card& card);

    engine::Ref<engine::Object> grid;
    engine::Ref<engine::Object> noChestPanel;
    engine::Ref<engine::Object> tutArrow;
    engine::Ref<CardParade> congratPanel;
    /// In the order of the grid; empty until a type has been chosen.
    std::vector<Card> cardsList;
    std::optional<Card> selectedCard;
};

} // namespace game
