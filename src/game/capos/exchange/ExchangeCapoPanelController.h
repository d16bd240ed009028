#pragma once

#include "game/capos/exchange/CapoExchange.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

class CapoCard;

/// The screen of the card exchange: choose a target, offer spare cards, look the trade over and confirm it.
class ExchangeCapoPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<ExchangeCapoPanelController>& bind);

    void onExchangePanelButtonClicked();
    void onExchangeButtonClicked();
    void OnExitButtonClicked() override;

private:
    struct SpareCard {
        CapoPtr capo;
        engine::Ref<CapoCard> card;
    };

    void start() override;

    void listTargets();
    void setAvaiableCapoList();
    void highlightTarget(engine::Ref<CapoCard> chosen);
    void onCapoCardClicked(const CapoExchange::Target& target, engine::Ref<CapoCard> card);
    void onCardClicked(const CapoPtr& capo);
    void onRemoveCapoButtonClicked(const CapoPtr& capo);
    void closeSuccessPanel();
    void refresh();
    engine::Routine holdBackClaim();

    CapoExchange exchange;
    std::vector<engine::Ref<CapoCard>> targetCards;
    std::vector<SpareCard> spareCards;
};

} // namespace game
