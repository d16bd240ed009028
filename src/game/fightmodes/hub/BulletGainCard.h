#pragma once

#include "engine/core/Component.h"

namespace game {

/// The hub's card of the bullet production: its rate, its store, and the ways to collect and to buy bullets.
class BulletGainCard : public engine::Component {
public:
    void refresh();

private:
    void onEnable() override;
    void start() override;
    void openBulletPanel();
    void OpenBulletShopButton();
    void ActivateOfflineBulletNotification(bool isFull);
};

} // namespace game
