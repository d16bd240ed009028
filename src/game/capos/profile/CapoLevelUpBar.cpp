/*
 * Turns the chosen step, x1, x10 or Max, into a number of levels with a price, and carries out the
 * purchase. Every change goes through refresh, which works out the levels first and then draws the
 * buttons and the price from them. The owner must call show before the buttons are used, since
 * they read the capo unchecked. It learns of a new step or level through the two events.
 */
#include "game/capos/profile/CapoLevelUpBar.h"

#include "game/capos/collection/CapoManager.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

using engine::Text;

ENGINE_COMPONENT(CapoLevelUpBar);

void CapoLevelUpBar::describe(engine::Binding<CapoLevelUpBar>& bind) {
    ENGINE_BIND(selectedColor, notSelectedColor, OnMultiplyButtonClicked, OnUpgradeButtonClicked);
}

// Relies on GetCapoUpgradeCost giving the total for that many levels. If 1, 2 and 3 levels cost
// 10, 25 and 45, then 30 bullets give 2. The count starts at 1 untested, so 1 also comes back when
// the bullets are short or no level is left; the button and the purchase check those cases
// themselves.
int CapoLevelUpBar::maxAffordableLevels(const Capo& capo, double bullets) {
    int affordable = 1;
    while (affordable < capo.levelsLeft() && capo.GetCapoUpgradeCost(affordable + 1) <= bullets) {
        ++affordable;
    }
    return affordable;
}

int CapoLevelUpBar::GetUpgradeAmountAfterLeveling() const {
    return multiplyButtonState == MultiplyButtonState::x10 ? 10 : 1;
}

void CapoLevelUpBar::show(const CapoPtr& newCapo) {
    capo = newCapo;
    refresh();
}

void CapoLevelUpBar::OnMultiplyButtonClicked(MultiplyButtonState state) {
    multiplyButtonState = state;
    refresh();
    onStepChanged();
}

void CapoLevelUpBar::OnUpgradeButtonClicked() {
    // A step is taken whole or not at all: x10 with 9 levels left is refused, not cut down to 9.
    if (!IsCapoUpgradeable()) return;
    // The price is fixed before the level rises, and nothing changes unless it can be paid.
    const double cost = capo->GetCapoUpgradeCost(levels);
    if (!BulletManager::HasEnoughBulletsToRemove(cost)) {
        ShowNotEnoughBulletsPopup();
        return;
    }
    BulletManager::RemoveBullets(cost);
    capo->level += levels;
    capo->refreshStats();
    // The level lies in the fight system's file, the bullets in the game save.
    SaveLoadManager::saveWithGame(&CapoManager::updatedSavedCapoList);
    playSound("levelUp");
    refresh();
    // Told last, so that listeners see the new level, stats and step.
    onLevelledUp();
}

void CapoLevelUpBar::ShowNotEnoughBulletsPopup() {
    engine::instantiate("NotEnoughBulletsPanel", child("../.."));
}

// Goes through the button's handler and not just refresh, because with Max a new balance can
// change the step, and listeners must hear of it. As refresh records the balance, this runs once
// per change.
void CapoLevelUpBar::update() {
    // The popup for missing bullets can bring some.
    if (capo && bulletsShown != BulletManager::bullets) OnMultiplyButtonClicked(multiplyButtonState);
}

void CapoLevelUpBar::refresh() {
    bulletsShown = BulletManager::bullets;
    const bool isMax = multiplyButtonState == MultiplyButtonState::Max;
    levels = isMax ? maxAffordableLevels(*capo, bulletsShown) : GetUpgradeAmountAfterLeveling();

    SetButtonColors(GetUpgradeAmountAfterLeveling(), isMax);
    child("LevelPanel").setActive(isMax);
    get<Text>("LevelPanel/Text").setText(fmt::format("+{}", levels));
    get<Text>("Bullets/Text").setText(shortAmount(bulletsShown));

    auto& price = get<PriceButton>("UpgradeButton");
    capo->levelsLeft() <= 0 ? price.showInstead("-") : price.setPrice(capo->GetCapoUpgradeCost(levels));
    get<engine::Button>("UpgradeButton").setInteractable(IsCapoUpgradeable());
}

void CapoLevelUpBar::SetButtonColors(int amount, bool max) {
    const auto tint = [this](bool selected) { return selected ? selectedColor : notSelectedColor; };
    // Max also yields an amount of 1, so without the second test x1 would light up with it.
    get<engine::Image>("x1Button").setColor(tint(amount == 1 && !max));
    get<engine::Image>("x10Button").setColor(tint(amount == 10 && !max));
    get<engine::Image>("MaxButton").setColor(tint(max));
}

} // namespace game
