#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/idle/flow/MoneyTag.h"

namespace game {

/// The cheats of developers and testers: currencies, unlocks, the first tutorial skipped, the time sped up and the
/// interface hidden for pictures. Every action works on the game's own state; some save.
class DevPanelController : public PanelControllerBase {
public:
    /// The 25 businesses, city by city.
    static const std::vector<std::string>& sceneIds();
    static inline bool& fastForwardActive = engine::state(false);
    /// Set for good by `disableAllUI`; the businesses' money tags obey it.
    static inline bool& hideUI = MoneyTag::hidden;

    static void describe(engine::Binding<DevPanelController>& bind);

    void SetResolution(float value);
    static void skipTutorialAndCreatePlayer();
    static void unlockAllChaptersAndLocations();
    static void getCurrency();
    static void GetCurrencyMidGame();
    static void GetCurrencyLateGame();
    static void resetCurrency();
    static void addBossMoney();
    static void addBullets();
    static void addCash();
    static void DeleteVezazJson();
    static void addAllCapos();
    static void maxAllCapos();
    static void doubleBullets();
    static void removeAds();
    static void removeBarriers();
    static void RemoveBlockades();
    static void doubleProduction();
    static void MaxOutScene();
    static void disableAllUI();
    static void closeScene();
    static void toggleFastForward();
    static void finishCurrentChapter();
    static void unlockChicago();
    static void unlockHollyWood();
    static void unlockLasVegas();
    static void unlockMiami();
    static void ResetSafes();

private:
    void onCreate() override;

    engine::Ref<engine::Text> resText;
    float fullRenderScale = 1;
};

} // namespace game
