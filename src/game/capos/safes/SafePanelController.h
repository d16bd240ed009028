#pragma once

#include "engine/base/State.h"
#include "game/capos/safes/Safes.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

class SafeConfirmPanel;

/// The safe shop. It leads from the shelf over the confirm window to the reveal; the rules are in `Safes`.
class SafePanelController : public PanelControllerBase {
public:
    using SafeRarityTypes = game::SafeRarityTypes;

    static inline bool& isSafePanelOpen = engine::state(false);
    static bool safePanelOpen() { return isSafePanelOpen; }

    static void describe(engine::Binding<SafePanelController>& bind);

    void initConfirmPanel(SafeRarityTypes kind);
    bool IsConfirmPanelOpen() const;
    void handleBuyButtonClick();
    void OpenAllSafe();
    /// Today's free safe without its video.
    void FreeButtonClick();
    void OnExitButtonClicked() override;

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    bool isBusy() const;
    engine::Routine watchVideoForFreeSafe();
    void revealOne(SafeRarityTypes kind, const CapoGrant& granted);
    void handleRewardPanel(SafeRarityTypes kind, std::vector<CapoGrant> grants);
    /// Once ever, after a legendary capo from a safe of the shelf.
    void initLegendarySafeOffer();
    static void CheckIfTutArrowNeedsToBeDeactivated();

    engine::Ref<SafeConfirmPanel> confirmPanel;
    engine::Ref<engine::Object> bossMoneyText;
    engine::Ref<engine::Object> bulletsText;
    /// Of the last common, rare or legendary safe that was opened by itself.
    Capo::CapoRarityType rarityType = Capo::CapoRarityType::Rare;
    bool isWatchingVideo = false;
};

} // namespace game
