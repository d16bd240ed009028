#pragma once

#include "engine/core/Component.h"

namespace game {

/// The fight menu's entry for the capo offer, which is cheaper for a day after the first story fight.
class CapoPackOfferPanelController : public engine::Component {
public:
    static void describe(engine::Binding<CapoPackOfferPanelController>& bind);

    /// Asking starts the day, if nothing has yet.
    static bool isOfferAvailable();
    void OpenCapoOffer();

private:
    void start() override;
};

} // namespace game
