#pragma once

#include "engine/core/Component.h"
#include "game/progression/don/DonOffer.h"

namespace game {

/// The Don as he drops by a business with his offer. He leaves when he has been ignored for long enough.
class DonBonus : public engine::Component {
public:
    static void describe(engine::Binding<DonBonus>& bind);

    void show(const DonOffer& brought);
    void OnDonBonusClicked() const;
    void CloseAndDestroy();
    static void openShop();

private:
    // For the key frames at the end of his visit.
    void DonBonusDenied() const;
    static void SelfDestruct();

    DonOffer offer;
};

} // namespace game
