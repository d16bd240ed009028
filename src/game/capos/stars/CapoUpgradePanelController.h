#pragma once

#include "engine/core/Event.h"
#include "game/capos/stars/StarUpgrade.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The window in which the player gives up spare cards for a capo's next star. Every opening starts with no picks.
class CapoUpgradePanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<CapoUpgradePanelController>& bind);

    void initPanel(const CapoPtr& capo);
    void onUpgradeButtonClicked();

    engine::Event<> onStarRaised;

private:
    void showGains();
    void showGain(std::string_view row, const std::string& now, const std::string& next);
    void instantiateTinyCard();
    void showCandidates();
    void onCapoCardClicked(std::size_t premise);
    void onCapoInShowListClicked(const CapoPtr& card);
    void autoProgress(std::size_t premise);

    std::optional<StarUpgrade> upgrade;
    std::size_t chosenPremise = 0;
};

} // namespace game
