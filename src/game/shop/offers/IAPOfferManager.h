#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/shop/offers/IAPOffers.h"

#include <memory>

namespace game {

class ShopOffer;

/// Puts offers on the screen of a business or a fight: any that is asked for, and once in a run the list of those that
/// are open. An offer never interrupts a panel scene; it waits until that has closed.
class IAPOfferManager : public engine::Component {
public:
    static void describe(engine::Binding<IAPOfferManager>& bind);

    /// The caller decides whether the offer is due. One that still waits when the scene is left is dropped.
    static void InstantiateIAPOffer(IAPOffers offer);
    /// The first boss money that is spent in a settled session brings up the one-time offer.
    static void onBossMoneySpent();

    /// The welcome-back panel has been answered.
    static inline bool& allowedToBringUpOfferPanel = engine::state(false);
    /// No offer has greeted the player in this session yet.
    static inline bool& newSessionStarted = engine::state(false);
    /// The earnings of the player's absence have been dealt with.
    static inline bool& allowedToBringUpTimelimitedOffer = engine::state(false);

    /// What the server has on offer; empty until it has answered.
    std::shared_ptr<const ShopOffer> timeLimitedOffer;

private:
    void start() override;
    void update() override;
    engine::Routine openWhenUncovered(std::string address);

    static inline bool& offerPanelAlreadyInstantiated = engine::state(false);

    engine::Ref<engine::Object> offerParent;
};

} // namespace game
