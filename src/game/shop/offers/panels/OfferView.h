#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class OfferCountdown;
class PriceLabel;
class ProductContents;

/// The parts of the template "OfferWindow", for the panel that fills it.
struct OfferView : engine::Component {
    static void describe(engine::Binding<OfferView>& bind);

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<PriceLabel> price;
    engine::Ref<ProductContents> goods;
    /// These two only where the window has them.
    engine::Ref<PriceLabel> referencePrice;
    engine::Ref<OfferCountdown> countdown;
};

} // namespace game
