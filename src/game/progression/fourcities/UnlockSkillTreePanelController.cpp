/*
 * Sells the skill tree for the first city's cash and then hands over to MapController, which opens
 * it. While the panel is up, its texts and arrow follow the player's cash, and a tap without
 * enough of it swaps the offer for a refusal for a short time. A second small component hides a
 * text after a delay.
 */
#include "game/progression/fourcities/UnlockSkillTreePanelController.h"

#include "game/foundation/Foundation.h"
#include "game/progression/fourcities/MapController.h"
#include "game/progression/skills/SkillPayments.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/progression/skills/SkillTutorial.h"

namespace game {

namespace {

constexpr Location payingCity = Location::Location1;
constexpr double refusalSeconds = 3;
constexpr double textSeconds = 2;

} // namespace

ENGINE_COMPONENT(UnlockSkillTreePanelController);
ENGINE_COMPONENT(SkillTextPanelController);

void UnlockSkillTreePanelController::describe(engine::Binding<UnlockSkillTreePanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(mapController);
}

bool UnlockSkillTreePanelController::enoughMoneyAvailable() {
    return GameManager::getCashMoney(payingCity) >= SkillTreeManager::getUnlockCosts();
}

// Also read by MapController for the arrows on its bars, so the arrows there and on this panel's
// button agree.
bool UnlockSkillTreePanelController::isPointedAt() {
    return SkillTreeManager::isLocked() && enoughMoneyAvailable() && SkillTutorial::isRunning();
}

void UnlockSkillTreePanelController::start() {
    get<engine::Text>("unlockPanel/money_needed").setText(shortAmount(SkillTreeManager::getUnlockCosts()));
    onTap(this, "unlockPanel/UnlockButton", &UnlockSkillTreePanelController::OnUnlockButto0nClicked);
    setUnlockPanelMode(true);
}

void UnlockSkillTreePanelController::update() {
    // Cash can grow while the panel is open, so this is worked out anew on each update.
    child("unlockPanel/TEXT_enough_money").setActive(enoughMoneyAvailable());
    child("unlockPanel/TEXT_not_enough_money").setActive(!enoughMoneyAvailable());
    child("unlockPanel/UnlockButton/TutArrow").setActive(isPointedAt());
}

void UnlockSkillTreePanelController::setUnlockPanelMode(bool showsOffer) const {
    child("unlockPanel").setActive(showsOffer);
    child("unlockNotAvailableYetPanel").setActive(!showsOffer);
}

void UnlockSkillTreePanelController::OnUnlockButto0nClicked() {
    // The button stays in place when cash is short, so the tap itself has to be checked.
    if (!enoughMoneyAvailable()) {
        setUnlockPanelMode(false);
        after(refusalSeconds, [this] { setUnlockPanelMode(true); });
        return;
    }
    GameManager::removeCashMoneyInLocation(SkillTreeManager::getUnlockCosts(), payingCity);
    // Must come before OpenSkillTreePanel, which would otherwise find the tree locked and show the
    // selling dialog again.
    SkillTreeManager::setLocked(false);
    SkillPayments::save();
    object().setActive(false);
    mapController->OpenSkillTreePanel();
}

void SkillTextPanelController::describe(engine::Binding<SkillTextPanelController>& bind) {
    ENGINE_BIND(openSkillText);
}

// Does not show the object, only hides it later; it must already be active.
void SkillTextPanelController::openSkillText() {
    after(textSeconds, [this] { object().setActive(false); });
}

} // namespace game
