#pragma once

#include "game/shop/scene/ShopExitButtonController.h"

namespace game {

/// Sells one product from the shop. The purchase removes it, unless it has a capo to present first.
class PackagePopupController : public ShopExitButtonController {
public:
    static void describe(engine::Binding<PackagePopupController>& bind);

private:
    void start() override;
    engine::Routine buy();

    std::string product;
    /// The full name of the capo that the product grants, if any.
    std::string capo;
};

} // namespace game
