#pragma once

#include "game/shop/scene/ShopExitButtonController.h"

namespace game {

/// The card on which purchases earn stamps. It pays at three, six and ten of them, and then begins again.
class StampCardPanelController : public ShopExitButtonController {
private:
    void start() override;
    void showCard() const;
    void OnCollectButtonClicked();
};

} // namespace game
