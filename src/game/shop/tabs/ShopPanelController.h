#pragma once

#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"
#include "game/shop/Currency.h"

namespace game {

/// The tab of the skill points. Each city's come singly and by ten, for boss money or for that city's cash.
class ShopPanelController : public engine::Component {
public:
    static void describe(engine::Binding<ShopPanelController>& bind);

    /// A panel below the shop that shows what the shop sells is opened anew. Every exit of the shop calls this.
    static void possibleReloadOfScenesAfterClosingShop();

private:
    struct Offer {
        static void describe(engine::Binding<Offer>& bind);
        /// In boss money or in the city's cash.
        double price(Currency currency) const;

        engine::Ref<engine::Object> tile;
        engine::Ref<engine::Object> confirmPanel;
        Location city = Location::Location1;
        int points = 1;
    };

    void onEnable() override { fillTiles(); }
    void start() override;
    void fillTiles() const;
    void askToBuy(const Offer& offer, Currency currency);
    void buySkillPoint(const Offer& offer, Currency currency) const;

    std::vector<Offer> offers;
};

} // namespace game
