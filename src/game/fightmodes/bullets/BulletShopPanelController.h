#pragma once

#include "engine/base/State.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/foundation/state/Location.h"

namespace game {

/// The counter of the `BulletExchange`: a row for each city, with its cash and its offer.
class BulletShopPanelController : public PanelControllerBase {
public:
    static inline bool& bulletShopOpen = engine::state(false);

    static void describe(engine::Binding<BulletShopPanelController>& bind);

private:
    void start() override;
    void onDestroy() override { bulletShopOpen = false; }

    engine::Object& GetPanelForLocation(Location city) const;
    void FillPanelVariables(Location city) const;
    void OnButtonClicked(Location city) const;
    /// Tells the tutorial's analytics of a new player's first exchange.
    static void TrackBulletExchange();

    /// In the order of the cities.
    std::vector<engine::Ref<engine::Object>> rows;
};

} // namespace game
