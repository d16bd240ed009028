/*
 * Runs the page around the revolver: buying a spin, the buttons at the bottom, the reward panel,
 * cashing out and leaving. A purchase goes from a price button to a confirm dialog and then
 * through initializeFirstSpin(), which starts the spin and the first round. After each shot
 * RevolverController fills the reward panel, and its Next button moves the spin on and opens the
 * gun for the reload. Which buttons show is worked out afresh in handleBottomElements() from
 * SpinController and the aiming flag, so it has to be called after either of them changes.
 */
#include "game/minigames/revolver/RevolverGUIController.h"

#include "engine/base/Numbers.h"
#include "engine/graphics/Canvas.h"
#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/time/GameClock.h"
#include "game/minigames/revolver/RevolverController.h"
#include "game/minigames/revolver/RevolverPanels.h"
#include "game/minigames/revolver/SpinRewardController.h"
#include "game/progression/milestones/MilestoneReminderController.h"
#include "game/progression/quarter/QuarterPanelController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {
namespace {

constexpr int fullPrice = 300;
constexpr int halfPrice = 150;
constexpr int lastRound = 6;
// These are names of stored entries. Under a changed name the old entry would not be found, and
// the intro, for one, would be shown again.
constexpr std::string_view visitedKey = "AlreadyRechedRevolverScene";
constexpr std::string_view playedKey = "RevolverSpin";
constexpr std::string_view tutorialKey = "RouletteTut";

// Picks one of four names by step: 0 to 2 take their own, and 3 to 5 share the last. Anything
// outside 0 to 5 gives the fallback, which is not translated.
std::string rarityStepText(int step, std::array<std::string_view, 4> keys, std::string_view otherwise) {
    if (step >= 0 && step <= 5) return localize(keys[static_cast<std::size_t>(std::min(step, 3))]);
    return std::string(otherwise);
}

} // namespace

ENGINE_COMPONENT(RevolverGUIController);

void RevolverGUIController::describe(engine::Binding<RevolverGUIController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(_revolverController, _congratulationsPanelController, informationPanel, notEnoughBossMoneyPnale,
                confirmCloseScene, deathBulletSprite, instantBulletSprites, instantCashSprites, chestSprites,
                safeSprites, powerUpSpritesX2, powerUpSpritesX6, powerUpSpritesX12, rewardSound, deathBulletSound);
    ENGINE_BIND(goToShop, handleNotEnoughBossMoney, cashOutRewards, exitScene, initializeCanvasComponent,
                setStateOfCanvasComponent);
}

void RevolverGUIController::initializeCanvasComponent() {
    canvasBelow = engine::findComponent<engine::Canvas>("Canvas");
}

void RevolverGUIController::setStateOfCanvasComponent(bool enabled) {
    // Nothing happens when initializeCanvasComponent() has not run or found no canvas, which lets
    // onDestroy() call this in either case.
    if (canvasBelow) canvasBelow->setEnabled(enabled);
}

void RevolverGUIController::onDestroy() {
    // Unloaded without its closing clip, the page must still give the screen below back.
    setStateOfCanvasComponent(true);
}

void RevolverGUIController::start() {
    topNavbar = child("TopNav");
    bossMoneyText = get<engine::Text>("TopNav/BossMoney/BossMoneyText");
    ticketText = get<engine::Text>("TopNav/Tickets/TicketText");
    spinFrame01 = child("Buttons/SpinFrame01");
    buy1SpinButton = get<engine::Button>("Buttons/BuyButton1x");
    buySpinWithTicketButton = get<engine::Button>("Buttons/BuyButton1xTicket");
    amountOfTicketsText = get<engine::Text>("Buttons/BuyButton1xTicket/Text");
    tutArrow = child("Buttons/BuyButton1xTicket/TutArrow");
    buySpinHalfPriceButton = get<engine::Button>("Buttons/BuyButtonHalfPrice");
    spinAgainButton = get<engine::Button>("Buttons/SpinAgainButton");
    cashOutButton = get<engine::Button>("Buttons/CashOutButton");
    shootButton = get<engine::Button>("Buttons/ShootButton");
    rewardPanel = child("Dialogs/RewardPanel");
    rewardSprite = get<engine::Image>("Dialogs/RewardPanel/RewardImage");
    rewardRarityText = get<engine::Text>("Dialogs/RewardPanel/RarityText");
    rewardDescriptionText = get<engine::Text>("Dialogs/RewardPanel/RewardDescriptionText");
    congratulationsText = child("Dialogs/RewardPanel/CongratulationsText");
    confirmPanel = child("Dialogs/ConfirmPanel");
    confirmDescriptionText = get<engine::Text>("Dialogs/ConfirmPanel/ConfirmDescriptionText");
    confirmPanelTicket = child("Dialogs/ConfirmPanelTicket");
    confirmDescriptionTicketText = get<engine::Text>("Dialogs/ConfirmPanelTicket/ConfirmDescriptionText");
    confirmPanelTicketText = get<engine::Text>("Dialogs/ConfirmPanelTicket/ConfirmButton/Price");

    // The same constants label the buttons and are passed on by the taps below, so the price shown
    // is the price asked.
    buy1SpinButton->get<PriceButton>().setPrice(fullPrice);
    buySpinHalfPriceButton->get<PriceButton>().setPrice(halfPrice);
    onTap(this, *buy1SpinButton, [this] { firstStepToBuySpins(fullPrice); });
    onTap(this, *buySpinHalfPriceButton, [this] { firstStepToBuySpins(halfPrice); });
    onTap(this, *buySpinWithTicketButton, &RevolverGUIController::buySpinWithTicket);
    onTap(this, *spinAgainButton, &RevolverGUIController::StartSpinning);
    onTap(this, *cashOutButton, &RevolverGUIController::ResetRevolverAfterCashOut);
    onTap(this, *shootButton, &RevolverGUIController::OnShootButtonClicked);
    onTap(this, "Dialogs/RewardPanel/NextButtonTransform/NextButton",
          &RevolverGUIController::OnNextButtonClickedInRewardPanel);
    onTap(this, "Dialogs/ConfirmPanel/ConfirmButton", &RevolverGUIController::confirmedBoughtOfSpins);
    onTap(this, "Dialogs/ConfirmPanelTicket/ConfirmButton", &RevolverGUIController::confirmedBoughtOfSpinsWithTicket);
    onTap(this, "Dialogs/ConfirmPanel/CloseButton", [this] { confirmPanel->setActive(false); });
    onTap(this, "Dialogs/ConfirmPanelTicket/CloseButton", [this] { confirmPanelTicket->setActive(false); });

    auto& preferences = platform::preferences();
    // The arrow shows while the key exists. buySpinWithTicket() and the ticket purchase delete it.
    tutArrow->setActive(preferences.hasKey(tutorialKey));
    refreshMoneyTexts();

    if (!preferences.hasKey(visitedKey)) {
        preferences.setString(visitedKey, "true");
        informationPanel->get<InformationPanelController>().showIntro();
    }
    // A spin still available from earlier is played without being paid for again. This needs the
    // widgets looked up above, since starting a round changes the buttons.
    if (SpinController::availableSpins != 0) initializeFirstSpin(SpinPayment::resumed());
    // Needed even after a resumed spin has done it, because without one nothing else has set up
    // the buttons yet.
    handleBottomElements();

    MilestoneReminderController::currentlyDisplayingFeatureToCheckOut = false;
    MilestoneReminderController::rouletteCheckedOut = true;
}

void RevolverGUIController::physicsStep() {
    // Tickets can change while the page is open, so the button follows the count on every step.
    // Between steps it may lag, which is why the purchase checks the count itself.
    buySpinWithTicketButton->setInteractable(ShopItemsManager::revolverTickets > 0);
    refreshMoneyTexts();
}

void RevolverGUIController::refreshMoneyTexts() {
    amountOfTicketsText->setText(fmt::format("{}/1", ShopItemsManager::revolverTickets));
    bossMoneyText->setText(std::to_string(GameManager::getBossMoney()));
    ticketText->setText(std::to_string(ShopItemsManager::revolverTickets));
}

// The stored value is the moment of the last half price spin in ticks, with 0 for none so far.
// Calendar days in UTC are compared, not 24 hours: a spin bought at 23:50 frees the offer again at
// 00:00.
bool RevolverGUIController::isDailyOfferAvailable() {
    if (GameManager::timeSinceLastFreeSpin == 0) return true;
    const engine::DateTime lastDay = engine::DateTime(GameManager::timeSinceLastFreeSpin).date();
    return (GameClock::utcNow().date() - lastDay).totalDays() >= 1;
}

void RevolverGUIController::firstStepToBuySpins(int cost) {
    // Nothing is paid yet. The cost is kept for confirmedBoughtOfSpins(), which also tells by it
    // which offer was chosen.
    amountOfBossMoneyNeededForSpin = cost;
    confirmDescriptionText->setText(fmt::format("{} {}?", localize("BuyFor"), cost));
    confirmPanel->get<PriceButton>("ConfirmButton").setPrice(cost);
    confirmPanel->setActive(true);
}

void RevolverGUIController::confirmedBoughtOfSpins() {
    // A second tap while the panel closes would pay for the spin again.
    if (SpinController::spinIsRunning()) return;
    if (!GameManager::hasEnoughBossMoneyToRemove(amountOfBossMoneyNeededForSpin)) {
        // The confirm dialog stays open beneath this notice, and neither money nor spins have
        // changed.
        handleNotEnoughBossMoney(true);
        return;
    }

    GameManager::removeBossMoney(amountOfBossMoneyNeededForSpin, BossMoneyPurchase::RevolverSpin);
    SpinController::addNewSpins(1);
    initializeFirstSpin(SpinPayment::withBossMoney(amountOfBossMoneyNeededForSpin));
    // The price alone marks the daily offer: 150 uses it up for today, 300 leaves it. The two
    // prices must therefore stay different.
    if (amountOfBossMoneyNeededForSpin == halfPrice) {
        GameManager::timeSinceLastFreeSpin = GameClock::utcNow().ticks();
        buySpinHalfPriceButton->object().setActive(false);
    }
    // Saving comes after the payment, the new spin and the time of the offer, so that one save
    // holds them all.
    SaveLoadManager::saveGameAndScene();
    refreshMoneyTexts();
    confirmPanel->setActive(false);
}

void RevolverGUIController::buySpinWithTicket() {
    confirmDescriptionTicketText->setText(fmt::format("{} 1 {}?", localize("BuyFor"), localize("729")));
    confirmPanelTicketText->setText("1");
    confirmPanelTicket->setActive(true);
    // Opening the dialog is enough to end the hint for later visits, even if the player cancels.
    // The arrow itself stays until a ticket is spent or the page is started again.
    platform::preferences().deleteKey(tutorialKey);
}

void RevolverGUIController::confirmedBoughtOfSpinsWithTicket() {
    // Covers a second tap while the dialog closes, and a ticket count that has dropped since the
    // dialog was opened.
    if (SpinController::spinIsRunning() || ShopItemsManager::revolverTickets < 1) return;

    ShopItemsManager::removeTicket(1);
    SpinController::addNewSpins(1);
    initializeFirstSpin(SpinPayment::withTicket());
    confirmPanelTicket->setActive(false);
    tutArrow->setActive(false);
    platform::preferences().deleteKey(tutorialKey);
    ShopItemsManager::saveWithGame();
}

// The spin must be started before StartSpinning(), because the buttons chosen there depend on a
// spin that is running. The cylinder is reset in between, so that the first round begins with six
// live rounds.
void RevolverGUIController::initializeFirstSpin(SpinPayment payment) {
    SpinController::startSpinning(payment);
    _revolverController->resetSpinRound();
    platform::preferences().setInt(playedKey, 1);
    StartSpinning();
}

void RevolverGUIController::StartSpinning() {
    // This sets the aiming flag, so it must come before handleBottomElements(), which would
    // otherwise offer cashing out instead of the shoot button.
    _revolverController->startSpinningAnimation();
    handleBottomElements();
    // Cashing out and spinning again stay locked through the shot and the reload, until
    // startUpgradingBoostAnimation() unlocks them.
    handleInteractabilityOfButtons(false);
}

void RevolverGUIController::OnShootButtonClicked() {
    // shootBullet() clears this flag, so a second tap on the button, which stays visible until the
    // next refresh, does nothing.
    if (!_revolverController->isRevolverInShootingPosition()) return;
    // Blocks the exit button until the reward panel is left with Next.
    shotInProgress = true;
    _revolverController->shootBullet();
}

void RevolverGUIController::fillRewardPanel(const SpinReward& reward) {
    rewardSprite->setSprite(getSpriteForReward(SpinController::getActiveRevolverSpin().getCurrentSpinState(), reward));
    rewardRarityText->setText(setTextForRewardRarity(reward));
    rewardDescriptionText->setText(setDescriptionTextForReward(reward));
    // Kept for handleRewardPanelActivationState(), which picks its sound by it. The panel must
    // therefore be filled before it is opened.
    rewardIsDeathBullet = reward.isDeathBullet();
    congratulationsText->setActive(!rewardIsDeathBullet);
}

void RevolverGUIController::handleRewardPanelActivationState(bool open) {
    if (open) playSound(rewardIsDeathBullet ? deathBulletSound : rewardSound);
    rewardPanel->setActive(open);
}

void RevolverGUIController::OnNextButtonClickedInRewardPanel() {
    shotInProgress = false;
    _revolverController->stopSpinning();
    // The round has to move on before the buttons are refreshed. After the sixth win it becomes 7,
    // above lastRound, and only cashing out remains.
    if (SpinController::spinIsRunning()) SpinController::setSpinToNextState();
    handleBottomElements();
    rewardPanel->setActive(false);
}

void RevolverGUIController::handleInteractabilityOfButtons(bool interactable) {
    cashOutButton->setInteractable(interactable);
    // After six won rounds every chamber holds death: there is nothing left to win.
    spinAgainButton->setInteractable(interactable && SpinController::currentSpinState() <= lastRound);
}

void RevolverGUIController::ResetRevolverAfterCashOut() {
    if (!SpinController::spinIsRunning()) return;
    // Taken before cashOutRewards(), which ends with the spin cashed out, so that the panel can
    // still list what was won.
    const auto won = SpinController::getActiveRevolverSpin().getCurrentlyEarnedRewards();
    cashOutRewards();
    _congratulationsPanelController->setCongratulationPanelInfos(won);
    handleBottomElements();
    // By now the spin has been cashed out, and the used chambers, labels and targets go back to
    // their first state.
    _revolverController->resetSpinRound();
}

void RevolverGUIController::cashOutRewards() {
    // Can also be reached without ResetRevolverAfterCashOut(), so it checks for a running spin
    // itself.
    if (!SpinController::spinIsRunning()) return;
    SpinController::cashOut();
    refreshMoneyTexts();
}

// There are three states. With no spin the buy buttons show; while aiming, just the shoot button;
// between shots, cashing out and, up to round 6, spinning again. The half price button also needs
// the daily offer to be free.
void RevolverGUIController::handleBottomElements() {
    const bool running = SpinController::spinIsRunning();
    const bool aiming = _revolverController->isRevolverInShootingPosition();
    spinFrame01->setActive(!running);
    cashOutButton->object().setActive(running && !aiming);
    spinAgainButton->object().setActive(running && !aiming && SpinController::currentSpinState() <= lastRound);
    shootButton->object().setActive(running && aiming);
    buy1SpinButton->object().setActive(!running);
    buySpinWithTicketButton->object().setActive(!running);
    buySpinHalfPriceButton->object().setActive(!running && isDailyOfferAvailable());
    // The shop reloads this screen when it closes, which would cut the spin off.
    if (const auto offer = topNavbar->find("OfferButton")) offer->setActive(!running);
}

void RevolverGUIController::OnExitButtonClicked() {
    // A shot in progress ignores the exit altogether. Between shots a running spin asks for
    // confirmation first, and without a spin the page closes at once.
    if (shotInProgress) return;
    if (SpinController::spinIsRunning()) {
        confirmCloseScene->setActive(true);
        return;
    }
    exitScene();
}

void RevolverGUIController::exitScene() {
    closePanel();
    // The check is made only if the quarter panel exists at this moment.
    if (engine::findObject("QuarterPanel")) QuarterPanelController::CheckForActiveSignInUpdate();
}

void RevolverGUIController::goToShop() {
    SceneChangeManager::LoadSceneAdditive("ShopScene");
}

void RevolverGUIController::handleNotEnoughBossMoney(bool show) {
    notEnoughBossMoneyPnale->setActive(show);
}

std::string RevolverGUIController::setTextForRewardRarity(const SpinReward& reward) {
    switch (reward.getRewardClass()) {
    case RewardClass::Easy: return localize("Common");
    case RewardClass::Medium: return localize("Rare");
    case RewardClass::Hard: return localize("Epic");
    case RewardClass::SuperHard: return localize("Legendary");
    case RewardClass::Death: return localize("GameOver");
    }
    // Reached by a value outside the five classes above. It is logged, and the player sees an
    // untranslated word instead of an empty line.
    VexLogger::Error(fmt::format("Didn't found reward class = {}", engine::enumName(reward.getRewardClass())));
    return "Normal!";
}

std::string RevolverGUIController::setDescriptionTextForReward(const SpinReward& reward) const {
    // The factor means something different for each type. A factor of 2 is the number in front of
    // a power-up's text, the third name in the list for a chest (EpicChest), and the first value
    // that selects text 1395 for a safe.
    const int value = engine::roundToInt(reward.getFactor());
    switch (reward.getRewardType()) {
    case RevolverSpinSpinRewards::PowerUp:
        return fmt::format("{} {} {}", value, localize("IncomeFor"),
                           SpinRewardController::getBoostDurationStringBasedOnRewardClass(reward));
    case RevolverSpinSpinRewards::InstantBullet: return SpinReward::getBonusText(reward) + " " + localize("1658");
    case RevolverSpinSpinRewards::InstantCash: return SpinReward::getBonusText(reward) + " " + localize("InstantCash");
    case RevolverSpinSpinRewards::Chest:
        return rarityStepText(value, {"CommonChest", "RareChest", "EpicChest", "LegendaryChest"}, "Normal Chest");
    case RevolverSpinSpinRewards::Safe: return localize(value >= 2 && value <= 5 ? "1395" : "1394");
    case RevolverSpinSpinRewards::CardPack:
        return rarityStepText(value, {"CommonCardSet", "RareCardSet", "EpicCardSet", "LegendaryCardSet"},
                              "Normal CardSet");
    case RevolverSpinSpinRewards::DeathBullet: return "";
    }
    return "";
}

engine::Sprite RevolverGUIController::getSpriteForReward(int round, const SpinReward& reward) const {
    const auto ofRound = [round](const std::vector<engine::Sprite>& pictures) {
        // Rounds count from 1 and pictures from 0, and the clamp holds late rounds on the last
        // picture: with six pictures, round 7, which the reload asks for after the sixth win,
        // gives index 5. The list must not be empty, since clamp needs its upper bound to be at
        // least 1.
        return pictures.at(static_cast<std::size_t>(std::clamp(round, 1, static_cast<int>(pictures.size())) - 1));
    };
    switch (reward.getRewardType()) {
    case RevolverSpinSpinRewards::InstantBullet: return instantBulletSprites.at(0);
    case RevolverSpinSpinRewards::InstantCash: {
        const Location location = GameManager::getCurrentLocation();
        // The same step from location to index as for the coin in the cylinder, so both lists must
        // follow the order of the cities. A location that is no city is logged and gets the first
        // picture.
        if (isCity(location)) return instantCashSprites.at(static_cast<std::size_t>(location) - 1);
        VexLogger::Error(fmt::format("Didnt find sprite for location = {}", engine::enumName(location)));
        return instantCashSprites.at(0);
    }
    case RevolverSpinSpinRewards::DeathBullet: return deathBulletSprite;
    case RevolverSpinSpinRewards::Chest: return ofRound(chestSprites);
    case RevolverSpinSpinRewards::Safe: return ofRound(safeSprites);
    // Card packs share their pictures with the power-ups of class Hard.
    case RevolverSpinSpinRewards::CardPack: return ofRound(powerUpSpritesX6);
    case RevolverSpinSpinRewards::PowerUp:
        switch (reward.getRewardClass()) {
        case RewardClass::Easy: return ofRound(powerUpSpritesX2);
        case RewardClass::Hard: return ofRound(powerUpSpritesX6);
        // Medium comes here too, along with SuperHard, so a new class would also get these
        // pictures unless it has a case of its own.
        default: return ofRound(powerUpSpritesX12);
        }
    }
    return {};
}

} // namespace game
