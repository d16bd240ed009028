#pragma once

#include "engine/core/Component.h"

namespace game {

class AnimateRewardsScript;

/// The currencies along the top of a business, and the store of bullets that fills while the player is away.
class TopNavBarController : public engine::Component {
public:
    static void describe(engine::Binding<TopNavBarController>& bind);

    /// Offers the stored bullets for collection.
    void OpenBulletPanel();

    engine::Ref<AnimateRewardsScript> CashRewards;
    engine::Ref<AnimateRewardsScript> BossMoneyRewards;
    engine::Ref<AnimateRewardsScript> BulletsRewards;

private:
    void start() override;
    void update() override;
    void refresh();
    void refreshBullets();

    /// Real seconds. The first frame is due at once.
    float pollingTime = 1;
};

} // namespace game
