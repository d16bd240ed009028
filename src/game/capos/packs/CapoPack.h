#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "game/shop/ShopManager.h"

namespace game {

/// One pack on the page of capo offers.
class CapoPack : public engine::Component {
public:
    static void describe(engine::Binding<CapoPack>& bind);

    bool isBought() const;
    /// Legendary capos that come on top of the shop's goods.
    int capoCount() const;

    CapoOffer offer = CapoOffer::smallcapooffer;
    engine::Sprite picture;
    /// Its own confirm window.
    engine::Ref<engine::Object> confirmPanel;
};

} // namespace game
