/*
 * Shows one super manager in detail and sells his next level. `startDialog` stores his name and
 * fills the whole panel; from then on the methods look him up by that name, so they see his
 * current level. `showLevel` covers what a purchase changes at once, and `showPassiveEffects` the
 * rows of the stages. After a purchase only the first runs again, then the effects are played and
 * the list behind the panel is rebuilt.
 */
#include "game/idle/managers/LevelPanelControllerSuperManager.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"
#include "game/idle/managers/InventoryControllerSuperManager.h"
#include "game/idle/managers/ManagerLooks.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/ui/effects/LevelUpEffect.h"
#include "game/ui/effects/Lock_Prefab.h"
#include "game/ui/widgets/PriceButton.h"
#include <fmt/format.h>

namespace game {

using engine::Image;
using engine::Text;

ENGINE_COMPONENT(LevelPanelControllerSuperManager);

void LevelPanelControllerSuperManager::describe(engine::Binding<LevelPanelControllerSuperManager>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(inventory);
}

void LevelPanelControllerSuperManager::start() {
    onTap(this, "LevelButton", &LevelPanelControllerSuperManager::onLevelButtonClicked);
    for (std::size_t stage = 0; stage < SuperManagerObject::levelsForPassiveEffect.size(); ++stage) {
        onTap(this, stageRow(stage).get<engine::Button>("InformationButton"), [this, stage] {
            // The manager is looked up at the tap, not here: the handlers are set once, while the
            // panel serves whichever manager was opened last.
            onInformationButtonClicked(manager().getAllPassiveEffectForSuperManager()[stage].effect);
        });
    }
}

void LevelPanelControllerSuperManager::onInformationButtonClicked(ManagerObject::Effect effect) {
    get<Text>("InformationText").setText(localize(engine::enumName(effect) + "Hint"));
}

void LevelPanelControllerSuperManager::startDialog(std::string name) {
    // This comes before all else, since `manager` and both show methods depend on the name.
    managerName = std::move(name);
    object().setActive(true);

    const SuperManagerObject shown = manager();
    get<Text>("Title").setText(managerName);
    get<Image>("Portrait/Window/Image").setSprite(managerLooks::profile(shown));
    get<Text>("Portrait/Name").setText(localize(engine::enumName(shown.idleType)));
    get<Image>("FunctionPanel/Icon").setSprite(managerLooks::effectIcon(shown));
    get<Text>("FunctionPanel/FunctionText").setText(localize("SuperManager" + managerName));
    get<Text>("InformationText").setText(localize("PassiveEffectsHint"));
    showLevel();
    showPassiveEffects();
}

void LevelPanelControllerSuperManager::showLevel() {
    const SuperManagerObject shown = manager();
    const bool isHired = shown.isSuperManagerUnlocked();
    get<Image>("Portrait/Window/Image").setSaturation(isHired ? 1 : 0);
    // The factor is rounded to two decimals for display only.
    get<Text>("FunctionPanel/StatsText")
        .setText("x" + engine::numberText(engine::roundEven(shown.getEffectValueAtLevel(), 2)));
    child("LockedPanel").setActive(!isHired);
    child("UnlockedPanel").setActive(isHired);

    const std::optional<int> nextPassive = shown.nextPassiveLevel();
    get<Text>("UnlockedPanel/LevelText").setText(fmt::format("{} {}", localize("level"), shown.level));
    // There is no next passive level once the last stage is reached, and the text says so instead
    // of naming a number.
    get<Text>("UnlockedPanel/LevelText_1")
        .setText(nextPassive ? fmt::format("{} {}", localize("NextPassiveEffect"), *nextPassive)
                             : localize("maxLevelReached"));
    get<Image>("UnlockedPanel/LoadingBar/BarContent")
        .setFillAmount(static_cast<float>(shown.getProgressToNextPassiveEffect()));

    const bool isAtTop = shown.level >= SuperManagerObject::maxLevel;
    const int cost = shown.getDiamondsNeededForNextLevel();
    // The top level is tested first, so it wins over being hired. The label thus has three cases:
    // at the top, hired, and not yet hired.
    get<Text>("LevelButton/Text").setText(localize(isAtTop ? "MAX" : isHired ? "levelup" : "686"));
    auto& price = get<PriceButton>("LevelButton");
    price.setPrice(cost);
    price.setOnSale(!isAtTop);
    // Written here as well, because a purchase has just lowered the balance.
    get<Text>("DiamondPanel/DiamondText").setText(std::to_string(GameManager::getDiamonds()));
}

void LevelPanelControllerSuperManager::showPassiveEffects() {
    const SuperManagerObject shown = manager();
    const auto passives = shown.getAllPassiveEffectForSuperManager();
    for (std::size_t stage = 0; stage < passives.size(); ++stage) {
        const auto& [effect, value] = passives[stage];
        engine::Object& row = stageRow(stage);
        row.get<Image>("Icon").setSprite(managerLooks::effectIcon(effect));
        row.get<Text>("EffectHeaderText")
            .setText(fmt::format("{} {}", localize("level"), SuperManagerObject::levelsForPassiveEffect.at(stage)));
        // The value is a fraction, so 0.25 reads as 25%. The stage reached is a count, while rows
        // count from 0: at stage 2 rows 0 and 1 are open, and from row 2 on the locks stay.
        row.get<Text>("EffectText")
            .setText(managerLooks::effectName(effect) + ": " + engine::numberText(value * 100) + "%");
        // A lock that is springing open has another name.
        if (const auto lock = row.find("Lock")) lock->setActive(stage >= shown.getStageForPassiveEffect());
    }
}

void LevelPanelControllerSuperManager::onLevelButtonClicked() {
    // A copy from before the purchase, needed below to tell hiring from levelling up and to notice
    // a new stage.
    const SuperManagerObject before = manager();
    const std::size_t nextStage = before.getStageForPassiveEffect();
    // A purchase that fails leaves the panel and the list as they were.
    if (!SuperManagerController::buyLevel(managerName)) return;

    playSound("levelUp");
    showLevel();
    // Unlocking moves the entry to the hired list instead.
    if (before.isSuperManagerUnlocked())
        get<LevelUpEffect>("Portrait/Window/Image/LevelUpEffect").triggerLevelUpEffect();
    // The old count is also the index of the row that opens next: going from stage 1 to 2 opens
    // row 1. The rows were not redrawn, so the lock is still there to be animated.
    if (manager().getStageForPassiveEffect() > nextStage) stageRow(nextStage).get<Lock_Prefab>("Lock").OpenLock();
    // The entry's level has changed, or the entry belongs in the other list now.
    inventory->showManagers();
}

engine::Object& LevelPanelControllerSuperManager::stageRow(std::size_t stage) const {
    // Rows are found by position, so the order of the children has to match the order of the
    // stages.
    return child("PassiveFunctionPanel").child(static_cast<int>(stage));
}

SuperManagerObject LevelPanelControllerSuperManager::manager() const {
    const SuperManagerObject* owned = SuperManagerController::findOwned(managerName);
    // A manager who is not owned yet is made from his name alone, so the panel can show him too.
    // The result is a copy, and a later purchase does not change it.
    return owned ? *owned : SuperManagerObject::named(managerName);
}

} // namespace game
