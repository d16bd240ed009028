#include "game/capos/profile/CapoLevelUpBar.h"

#include "game/capos/collection/CapoManager.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/Foundation.h"

namespace game {

using engine::Text;

ENGINE_COMPONENT(CapoLevelUpBar);

void CapoLevelUpBar::describe(engine::Binding<CapoLevelUpBar>& bind) {
    ENGINE_BIND(costColor, tooDearColor, OnMultiplyButtonClicked, OnUpgradeButtonClicked);
}

int CapoLevelUpBar::levelsOfStep(const Capo& capo, MultiplyButtonState step, double bullets) {
    if (step != MultiplyButtonState::Max) return step == MultiplyButtonState::x10 ? 10 : 1;
    int affordable = 1;
    while (affordable < capo.levelsLeft() && capo.GetCapoUpgradeCost(affordable + 1) <= bullets) {
        ++affordable;
    }
    return affordable;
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
    if (!IsCapoUpgradeable()) return;
    const double cost = capo->GetCapoUpgradeCost(levels);
    if (!BulletManager::HasEnoughBulletsToRemove(cost)) {
        ShowNotEnoughBulletsPopup();
        return;
    }
    BulletManager::RemoveBullets(cost);
    capo->level += levels;
    capo->refreshStats();
    CapoManager::updatedSavedCapoList();
    SaveLoadManager::saveGameAndScene();
    playSound("levelUp");
    refresh();
    onLevelledUp();
}

void CapoLevelUpBar::ShowNotEnoughBulletsPopup() {
    engine::instantiate("NotEnoughBulletsPanel", child("../.."));
}

void CapoLevelUpBar::update() {
    // The popup for missing bullets can bring some.
    if (capo && bulletsShown != BulletManager::bullets) OnMultiplyButtonClicked(multiplyButtonState);
}

void CapoLevelUpBar::refresh() {
    bulletsShown = BulletManager::bullets;
    levels = levelsOfStep(*capo, multiplyButtonState, bulletsShown);

    for (const MultiplyButtonState step : engine::enumValues<MultiplyButtonState>()) {
        child(fmt::format("{}Button/Selected", engine::enumName(step))).setActive(step == multiplyButtonState);
    }
    child("LevelPanel").setActive(multiplyButtonState == MultiplyButtonState::Max);
    get<Text>("LevelPanel/Text").setText(fmt::format("+{}", levels));
    get<Text>("Bullets/Text").setText(shortAmount(bulletsShown));

    const double cost = capo->GetCapoUpgradeCost(levels);
    const bool isAtMaximum = capo->levelsLeft() <= 0;
    auto& costText = get<Text>("UpgradeButton/CostText");
    costText.setText(isAtMaximum ? "-" : shortAmount(cost));
    costText.setColor(isAtMaximum || BulletManager::HasEnoughBulletsToRemove(cost) ? costColor : tooDearColor);
    get<engine::Button>("UpgradeButton").setInteractable(IsCapoUpgradeable());
}

} // namespace game
