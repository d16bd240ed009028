/*
 * Shows the store of bullets against its capacity and empties it into the balance on a tap. The
 * figures are read from BulletManager at each update, so they follow production while the panel is
 * open and drop once the store is collected.
 */
#include "game/fightmodes/bullets/CollectBulletPanelController.h"

#include "engine/base/Numbers.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/fightmodes/FirstTimeStep.h"
#include "game/fightmodes/bullets/BulletFlight.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/tutorials/fight/HubTutorials.h"

namespace game {

using engine::Text;

namespace {

constexpr int mostFlyingBullets = 10;

} // namespace

ENGINE_COMPONENT(CollectBulletPanelController);

void CollectBulletPanelController::open(engine::Object& parent) {
    engine::instantiate("WelcomeBackRewardPanel", parent);
}

// 125 minutes become "2h 05m ", with a space at the end. Hours do not roll over into days: 1500
// minutes give "25h 00m ".
std::string CollectBulletPanelController::getMinutesToHoursString(int minutes) {
    return fmt::format("{}h {:02}m ", minutes / 60, minutes % 60);
}

void CollectBulletPanelController::start() {
    isCollectBulletPanelActive = true;
    onTap(this, "Panel/CollectButton", &CollectBulletPanelController::onCollectButtonClicked);
}

void CollectBulletPanelController::update() {
    const engine::Object& panel = child("Panel");
    panel.get<Text>("AmountText").setText("x" + shortAmount(BulletManager::bulletsStored));
    panel.get<Text>("CapoAmountText")
        .setText(fmt::format("{}: {}", localize("1822"), CapoManager::totalAmountOfOwnedCapos));
    // Exactly one bullet is not enough: the button needs more than that.
    panel.get<engine::Button>("CollectButton").setInteractable(BulletManager::bulletsStored > 1);

    // Rounded for the text alone; the bar's fill is worked out from the exact capacity.
    const int capacity = engine::roundToInt(BulletManager::getMaxOfflineTimeInMinutes());
    panel.get<engine::Image>("TimeProgressBar/Fill").setFillAmount(BulletManager::storeFill());
    panel.get<Text>("TimeProgressBar/Text").setText(getMinutesToHoursString(BulletManager::savedMinutes));
    panel.get<Text>("MaxTimeText").setText(localize("maxButton") + " " + getMinutesToHoursString(capacity));
}

void CollectBulletPanelController::onCollectButtonClicked() {
    // The count must be read before addStoredBullets() sets the store to zero. A store of 250
    // sends 10 bullets flying, a store of 4 sends 4.
    flyBullets(std::min(mostFlyingBullets, engine::toInt(BulletManager::bulletsStored)), child("Panel/Reward"));
    BulletManager::addStoredBullets();

    EarnBulletsTutorial::setEarnBulletTutorialStep(3);
    reportFirstTime(TutorialStep::OfflineBulletsCollected);
    // addStoredBullets() has already written the game save; in the fight scene the fight system's
    // own state is saved as well.
    if (baseSceneName() == "FightSystemScene") FightSystemPersistency::saveToJson();
}

} // namespace game
