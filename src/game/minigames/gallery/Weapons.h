#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/input/Pointer.h"
#include "game/foundation/panels/PanelControllerBase.h"

#include <array>
#include <memory>

namespace engine {
class Animator;
class Button;
class ScrollView;
class Text;
} // namespace engine

namespace game {

class AmmoGUI;
class GUIAnimationController;
class WeaponPrefab;

/// The rounds in the chosen weapon's magazine.
class AmmoSystem {
public:
    explicit AmmoSystem(int magazine) : currentAmmo(magazine), DefaultAmmo(magazine) {}

    engine::Event<> OnAmmoChange;
    engine::Event<> OnReload;

    void UseAmmo();
    void Reload();
    /// The no-reload power-up.
    void activateNoAmmoNeededEffect(bool on) { noAmmoNeeded = on; }
    bool isNoAmmoNeeded() const { return noAmmoNeeded; }

    int CurrentAmmo() const { return currentAmmo; }
    void setCurrentAmmo(int rounds);
    int defaultAmmo() const { return DefaultAmmo; }

    /// The wall-hack power-up, for the whole game.
    static bool GetCanShootThroughWalls() { return canShootThroughWalls; }
    static void SetCanShootThroughWalls(bool through);
    static inline bool& canShootThroughWalls = engine::state(false);

private:
    int currentAmmo;
    int DefaultAmmo;
    bool noAmmoNeeded = false;
};

/// The player's gun: it fires where the shoot panel is touched, and reloads.
class Gun : public engine::Component {
public:
    static void describe(engine::Binding<Gun>& bind);

    void TryToShoot();
    void TryToReload();
    void HoldTrigger(bool held);
    /// Reached from the weapon's fire clip.
    void PerformShoot();
    void ReloadComplete();
    void SetShootThroughWalls(bool through);
    void ToogleShootThroughWalls() { SetShootThroughWalls(!AmmoSystem::GetCanShootThroughWalls()); }
    /// A fresh magazine for the weapon now held.
    void UpdateAmmoSystem();
    void setWeapon(engine::Ref<WeaponPrefab> weapon);
    /// Where the player touches the shoot panel.
    void aimAt(engine::Vec2 worldPoint) { pointer = worldPoint; }
    /// The pointer went down on the shoot panel and has not left it.
    void IsPointerInShootPanel(bool inside) { isPointerInShootPanel = inside; }
    bool isPointerInShootPanel = false;

    AmmoSystem& ammo() { return *_AmmoSystem; }
    WeaponPrefab& weapon() const { return *_weaponPrefab; }

    engine::Event<> OnStartReloading;
    engine::Event<> OnTriggerPulled;

private:
    void start() override;
    void update() override;

    std::unique_ptr<AmmoSystem> _AmmoSystem;
    engine::Ref<engine::Object> _aimTransform;
    engine::Ref<engine::Object> _aimSmooth;
    engine::Vec2 _centerAim{0};
    engine::Ref<WeaponPrefab> _weaponPrefab;
    std::string _bloop = "minigames/gallery/Bloop";
    std::string _miss = "minigames/gallery/Miss";
    engine::Vec2 pointer{0};
};

/// The field as the trigger: a press fires where it lands, and a held press keeps an automatic weapon firing.
class ShootPanel : public engine::Component, public engine::PressHandler {
public:
    static void describe(engine::Binding<ShootPanel>& bind);

private:
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

    engine::Ref<Gun> gun;
};

/// One of the weapons: its magazine and its clips, which fire, click and reload.
class WeaponPrefab : public engine::Component {
public:
    static void describe(engine::Binding<WeaponPrefab>& bind);

    void Shoot(int rounds);
    void StartReloading();
    /// The reload clip is playing.
    bool isReloading() const;
    /// Seconds: the length of the weapon's reload clip, the first of its clips with "reload" in its name. A weapon
    /// without one takes none.
    float GetReloadTime() const;
    engine::Animator& animator() const { return *_animator; }

    // Called by the clips
    void PerformShoot();
    void ReloadComplete();
    void cloneBang();
    void resetFire();
    void activateBangSound();
    void activateClickSound();
    void activateWeaponInSound();
    void activateWeaponOutSound();
    void CloneCasing();

    int defaultAmmo = 6;

private:
    void start() override;
    void update() override;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _bangPosition;
    std::string bangSound = "shotRevolver";
    std::string clickSound = "emptyClick";
    std::string weaponInSound = "weaponIn";
    std::string weaponOutSound = "weaponOut";
    std::string Bang = "minigames/gallery/MuzzleFlash";
    std::string casing = "minigames/gallery/Casing";
    engine::Ref<Gun> _gun;
    /// Fires for as long as the pointer is held on the shoot panel.
    bool automatic = false;
};

/// The weapons, the lifetime points that unlock each, and the choice before a game.
class ChooseWeaponPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<ChooseWeaponPanelController>& bind);

    static constexpr std::array<double, 8> pointsNeeded{0, 40000, 200000, 500000, 1000000, 2000000, 10000000, 10000000};
    static bool isLocked(int index);

    void openWeaponPanel(bool selectingWeapon);
    const WeaponPrefab& weaponAt(int index) const { return *weaponPrefab.at(static_cast<std::size_t>(index)); }
    void selectWeapon(int index);
    /// The arrows step through the weapons, round at both ends; the choose button takes the one shown.
    void leftSwitchWeapon() { switchWeapon(-1); }
    void rightSwitchWeapon() { switchWeapon(1); }
    void chooseShownWeapon() { selectWeapon(gridCounter); }
    void OnExitButtonClicked() override { object().setActive(false); }

private:
    void refreshEntries(bool selectingWeapon);
    void switchWeapon(int step);
    engine::Routine openPowerUpsThenStart();

    engine::Ref<engine::Object> weapons;
    engine::Ref<Gun> gun;
    engine::Ref<GUIAnimationController> guiAnimationController;
    std::vector<engine::Ref<WeaponPrefab>> weaponPrefab;
    /// The magazine shown for each weapon; weapons of a kind share one.
    std::vector<engine::Ref<AmmoGUI>> ammoPrefab;
    std::vector<engine::Ref<engine::Object>> gunVariations;
    std::vector<engine::Ref<engine::Object>> ammoVariations;
    engine::Ref<engine::Text> totalPoints;
    engine::Ref<engine::Button> chooseButton;
    engine::Ref<engine::ScrollView> scrollRectWithWeapons;
    int gridCounter = 0;
};

} // namespace game
