#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/minigames/revolver/SpinController.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
} // namespace engine

namespace game {

class CongratulationsPanelController;
class RevolverController;

/// The revolver's screen: it sells spins, lets the player shoot, shows each round's reward, offers to go on or to
/// cash out, and asks before the player walks away from a running spin.
class RevolverGUIController : public PanelControllerBase {
public:
    static void describe(engine::Binding<RevolverGUIController>& bind);

    void fillRewardPanel(const SpinReward& reward);
    engine::Sprite getSpriteForReward(int round, const SpinReward& reward) const;
    void handleRewardPanelActivationState(bool open);
    void handleInteractabilityOfButtons(bool interactable);
    std::string setDescriptionTextForReward(const SpinReward& reward) const;
    static std::string setTextForRewardRarity(const SpinReward& reward);

    /// Grants the spin's rewards; nothing unless a spin runs.
    void cashOutRewards();
    void exitScene();

    void goToShop();
    void handleNotEnoughBossMoney(bool show);
    /// Today's half-price spin has not been bought yet.
    static bool isDailyOfferAvailable();

    /// The screen below, which the open page covers whole: the page's clips switch it off once the page is open
    /// and on again as it begins to close.
    void initializeCanvasComponent();
    void setStateOfCanvasComponent(bool enabled);

private:
    void start() override;
    void physicsStep() override;
    void onDestroy() override;
    void OnExitButtonClicked() override;

    void firstStepToBuySpins(int cost);
    void confirmedBoughtOfSpins();
    void buySpinWithTicket();
    void confirmedBoughtOfSpinsWithTicket();
    void initializeFirstSpin(SpinPayment payment);
    void StartSpinning();
    void OnShootButtonClicked();
    void OnNextButtonClickedInRewardPanel();
    void ResetRevolverAfterCashOut();
    void handleBottomElements();
    void refreshMoneyTexts();

    engine::Ref<RevolverController> _revolverController;
    engine::Ref<CongratulationsPanelController> _congratulationsPanelController;
    engine::Ref<engine::Object> informationPanel;
    engine::Ref<engine::Object> notEnoughBossMoneyPnale;
    engine::Ref<engine::Object> confirmCloseScene;
    engine::Sprite deathBulletSprite;
    std::vector<engine::Sprite> instantBulletSprites;
    std::vector<engine::Sprite> instantCashSprites;
    std::vector<engine::Sprite> chestSprites;
    std::vector<engine::Sprite> safeSprites;
    std::vector<engine::Sprite> powerUpSpritesX2;
    std::vector<engine::Sprite> powerUpSpritesX6;
    std::vector<engine::Sprite> powerUpSpritesX12;
    std::string rewardSound = "reward";
    std::string deathBulletSound = "loss";

    engine::Ref<engine::Object> topNavbar;
    engine::Ref<engine::Text> bossMoneyText;
    engine::Ref<engine::Text> ticketText;
    engine::Ref<engine::Object> spinFrame01;
    engine::Ref<engine::Button> buy1SpinButton;
    engine::Ref<engine::Button> buySpinWithTicketButton;
    engine::Ref<engine::Text> amountOfTicketsText;
    engine::Ref<engine::Object> tutArrow;
    engine::Ref<engine::Button> buySpinHalfPriceButton;
    engine::Ref<engine::Button> spinAgainButton;
    engine::Ref<engine::Button> cashOutButton;
    engine::Ref<engine::Button> shootButton;
    engine::Ref<engine::Object> rewardPanel;
    engine::Ref<engine::Image> rewardSprite;
    engine::Ref<engine::Text> rewardRarityText;
    engine::Ref<engine::Text> rewardDescriptionText;
    engine::Ref<engine::Object> congratulationsText;
    engine::Ref<engine::Object> confirmPanel;
    engine::Ref<engine::Text> confirmDescriptionText;
    engine::Ref<engine::Object> confirmPanelTicket;
    engine::Ref<engine::Text> confirmDescriptionTicketText;
    engine::Ref<engine::Text> confirmPanelTicketText;
    engine::Ref<engine::Canvas> canvasBelow;

    int amountOfBossMoneyNeededForSpin = 300;
    bool rewardIsDeathBullet = false;
    /// From the shot until the reward has been seen, the spin must not be left: its outcome is being drawn.
    bool shotInProgress = false;
};

} // namespace game
