#pragma once

namespace platform {
struct Purchase;
}

namespace game {

/// Tells the attribution service and the game's analytics of a completed purchase.
void passInAppPurchaseToEventTracker(const platform::Purchase& purchase, bool offered);

} // namespace game
