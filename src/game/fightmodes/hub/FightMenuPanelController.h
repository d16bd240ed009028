#pragma once

#include "engine/base/State.h"
#include "engine/core/Color.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

class BulletGainCard;
class LadderCard;

/// The hub, which the fight scene shows while no fight is on: a card for each way to fight, and the bullets. If
/// another screen has asked for a fight, it goes straight on to that one's squad selection.
class FightMenuPanelController : public PanelControllerBase {
public:
    /// The shop is being opened for its capo offers.
    static inline bool& openWithOffer = engine::state(false);
    static inline bool& openWithTimeOffer = engine::state(false);

    static void describe(engine::Binding<FightMenuPanelController>& bind);
    /// Also while it is hidden. Empty in other scenes, and during a new player's first fight.
    static engine::Ref<FightMenuPanelController> inScene();
    /// Shows the hub again after a fight.
    static void comeBack();
    static void openEventPanel();
    static void openInfoPanel();

    static void startEventFight();
    /// With two slots and no start panel, for the tutorial that teaches upgrading.
    static void startFunFight();

    /// The capo offers of the shop, and the two offers that follow them.
    static void openShopWithOffer();
    static void OpenMightyCapoOfferPanel();
    static void OpenUniqueCapoOfferPanel();
    /// Tells a player who has reached them that the offers are open, once.
    static void InitiateOffer();

    /// The name of the heist that is on, and its colour.
    static std::string getHeistLevelString();
    engine::Color getHeistLevelColor() const;

    void fillComponents(bool comingFromFight);
    /// Brings every card up to date. That happens once a second anyway.
    void fillInformation();
    void OnExitButtonClicked() override;

private:
    void start() override;
    void update() override;

    static void initScene();
    static void showMenu();
    void wireButtons();
    void OpenBulletsPanel();
    void refreshCurrencies();
    void SetProgressBar();
    void refreshHeist();
    void refreshEvent();
    void refreshOffers();

    engine::Ref<engine::Object> content;
    engine::Ref<LadderCard> ladder;
    engine::Ref<BulletGainCard> bulletGain;
    /// One for each heist.
    std::vector<engine::Color> levelColors;
    /// Real seconds since the cards were refreshed.
    float timer = 0;
};

} // namespace game
