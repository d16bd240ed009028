#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// The buttons at the edge of the fight screens that lead to the bullet offers which are still to be had.
class FightSystemLeftButtonPanel : public engine::Component {
public:
    /// The next fight shop opens on its bullet tab.
    static inline bool& offer = engine::state(false);

    static void describe(engine::Binding<FightSystemLeftButtonPanel>& bind);
    static void openShopWithOffer();

private:
    void update() override;

    engine::Ref<engine::Object> buttonPanel;
    engine::Ref<engine::Object> dailyDeliveryButton;
    engine::Ref<engine::Object> bigBulletsPackButton;
    engine::Ref<engine::Object> smallBulletsPackButton;
};

} // namespace game
