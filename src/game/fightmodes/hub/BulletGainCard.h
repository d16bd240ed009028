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
    static void OpenBulletGainInfoPanel();
    /// Marks the exchange when some city can afford its next rung.
    void HandleExchangeButtonExclamationMark();
    void ActivateOfflineBulletNotification(bool isFull);
    /// Tell the tutorial's analytics that a new player found these.
    static void TrackCollectBullets();
    static void TrackExchangeBullets();
};

} // namespace game
