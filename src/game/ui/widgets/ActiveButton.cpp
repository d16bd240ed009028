/*
 * Switches a row of three tabs through their animators. A tap's handler names its own tab to a
 * private `show`, which hands that tab and its whole row to `choose`.
 */
#include "game/ui/widgets/ActiveButton.h"

#include "engine/animation/Animator.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(ActiveButton);
ENGINE_COMPONENT(ActiveButtonGearInventory);

void AnimatedTabs::callShop() {
    SceneChangeManager::LoadSceneAdditive("ShopScene");
}

void AnimatedTabs::choose(const engine::Object& chosen, const std::array<engine::Ref<engine::Object>, 3>& tabs) {
    // Tabs are told apart by address, so the chosen object must be one of the three: any other
    // would leave the whole row "Disabled". Both flags are written for each tab, so nobody has to
    // remember which one was chosen before.
    for (const auto& tab : tabs) {
        const bool isChosen = tab.get() == &chosen;
        auto& animator = tab->get<engine::Animator>();
        animator.setBool("Normal", isChosen);
        animator.setBool("Disabled", !isChosen);
    }
}

void ActiveButton::describe(engine::Binding<ActiveButton>& bind) {
    ENGINE_BIND(FloorButton, ElevatorButton, BaseButton, showFloor, showElevator, showBase, callShop);
}

void ActiveButton::show(engine::Object& tab) {
    choose(tab, {FloorButton, ElevatorButton, BaseButton});
}

void ActiveButtonGearInventory::describe(engine::Binding<ActiveButtonGearInventory>& bind) {
    ENGINE_BIND(WeaponButton, OutfitButton, AccessoryButton, showWeapon, showOutfit, showAccessory, callShop);
}

} // namespace game
