#pragma once

#include "engine/core/Component.h"
#include "game/capos/collection/Capo.h"

namespace game {

class CapoPack;

/// The fight shop's page of four packs, each sold once for real money. The shop grants a pack's goods; this page adds
/// the legendary capos of the larger two.
class CapoShopInventoryController : public engine::Component {
public:
    static void describe(engine::Binding<CapoShopInventoryController>& bind);

    void openBonusCapoExplanationPanel();
    void onExitButtonClicked() { object().setActive(false); }

private:
    void onCreate() override;
    void onEnable() override;

    void showPacksOnSale();
    static void openOfferPanel(engine::Ref<CapoPack> pack);
    engine::Routine buyCapoOffer(engine::Ref<CapoPack> pack);
    engine::Routine congratulate(engine::Sprite picture, std::vector<CapoGrant> grants);

    std::vector<engine::Ref<CapoPack>> packs;
    engine::Ref<engine::Object> bonusCapoPanel;
};

} // namespace game
