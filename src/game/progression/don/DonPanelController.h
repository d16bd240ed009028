#pragma once

#include "engine/base/State.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/progression/don/DonOffer.h"

namespace game {

/// Shows the Don's offer, and hands it over for a video.
class DonPanelController : public PanelControllerBase {
public:
    static inline bool& donBonusSceneOpened = engine::state(false);

    static void describe(engine::Binding<DonPanelController>& bind);

    void OnExitButtonClicked() override;
    void openShop() const;

private:
    void start() override;
    void update() override;
    engine::Routine takeOffer();
    void OnVideoWatched() const;
    void endOffer(bool taken) const;

    DonOffer offer;
    /// As it was when the panel opened.
    double promised = 0;
};

} // namespace game
