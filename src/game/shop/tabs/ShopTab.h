#pragma once

#include "engine/core/Component.h"
#include "game/foundation/online/analytics/BossMoneyPurchase.h"

namespace game {

/// What the views of the shop's tabs have in common. A tab decides once, when it is made, which tiles it shows.
/// Paths lead from the scrolled content.
class ShopTab : public engine::Component {
protected:
    engine::Object& part(std::string_view path) const { return child("Viewport/Content").child(path); }

    /// Fills the tiles of a container, in order, and lets each open the confirm panel for its item.
    void offerItems(std::string_view container, std::initializer_list<BossMoneyPurchase> items);
    /// The gift for the first purchase, and after that the stamp card.
    void showPurchaseReward() const;
    /// Shows the notice once the container has nothing but its heading left, now or after a purchase.
    void showWhenSoldOut(std::string_view container, std::string_view notice);
};

} // namespace game
