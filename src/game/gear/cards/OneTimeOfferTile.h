#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

/// Advertises a product that can be bought once. A tap opens its popup; both go away when it has been bought.
class OneTimeOfferTile : public engine::Component {
public:
    static void describe(engine::Binding<OneTimeOfferTile>& bind);

private:
    void onCreate() override;
    void openPopup();
    void hideIfSoldOut();

    std::string product;
    std::string popup;
    engine::Ref<engine::Object> openedPopup;
};

} // namespace game
