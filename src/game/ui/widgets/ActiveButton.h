#pragma once

#include "engine/core/Component.h"

#include <array>

namespace game {

/// Three tabs, each with an animator that is told "Normal" when it is chosen and "Disabled" when another is.
class AnimatedTabs : public engine::Component {
public:
    void callShop();

protected:
    void choose(const engine::Object& chosen, const std::array<engine::Ref<engine::Object>, 3>& tabs);
};

/// The tabs of the worker cards.
class ActiveButton : public AnimatedTabs {
public:
    static void describe(engine::Binding<ActiveButton>& bind);

    void showFloor() { show(*FloorButton); }
    void showElevator() { show(*ElevatorButton); }
    void showBase() { show(*BaseButton); }

private:
    void show(engine::Object& tab);

    engine::Ref<engine::Object> FloorButton;
    engine::Ref<engine::Object> ElevatorButton;
    engine::Ref<engine::Object> BaseButton;
};

/// The tabs of the gear inventory.
class ActiveButtonGearInventory : public AnimatedTabs {
public:
    static void describe(engine::Binding<ActiveButtonGearInventory>& bind);

    void showWeapon() { show(*WeaponButton); }
    void showOutfit() { show(*OutfitButton); }
    void showAccessory() { show(*AccessoryButton); }

private:
    void show(engine::Object& tab) { choose(tab, {WeaponButton, OutfitButton, AccessoryButton}); }

    engine::Ref<engine::Object> WeaponButton;
    engine::Ref<engine::Object> OutfitButton;
    engine::Ref<engine::Object> AccessoryButton;
};

} // namespace game
