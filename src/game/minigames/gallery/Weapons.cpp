/*
 * Handles shooting, reloading and weapon choice in the gallery. A press on the shoot panel stores
 * the aim point and pulls the trigger, which merely starts the weapon's animation; the clip then
 * calls back through WeaponPrefab into Gun, and there the round is spent and the hit is tested.
 * Reloading takes the same detour, so the magazine is refilled when the clip says so. The chooser
 * swaps the weapon held by the gun, which replaces its AmmoSystem, and then opens the special
 * effects choice or starts the game.
 */
#include "game/minigames/gallery/Weapons.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/Foundation.h"
#include "game/minigames/gallery/AmmoGUI.h"
#include "game/minigames/gallery/Gangsters.h"
#include "game/minigames/gallery/Hud.h"
#include "game/minigames/gallery/MiniGameManager.h"
#include "game/minigames/gallery/PowerUps.h"

namespace game {
namespace {

// A hint that is not in the scene is skipped.
void showTutorialHint(std::string_view name, bool shown) {
    if (const auto hint = engine::findObject("TutObjects/" + std::string(name))) hint->setActive(shown);
}

/// A weapon's reload is the first of its clips with "reload" in its name.
bool isReloadState(std::string_view name) {
    return engine::toLower(name).find("reload") != std::string::npos;
}

} // namespace

ENGINE_COMPONENT(Gun);
ENGINE_COMPONENT(WeaponPrefab);
ENGINE_COMPONENT(ChooseWeaponPanelController);
ENGINE_COMPONENT(ShootPanel);

void ShootPanel::describe(engine::Binding<ShootPanel>& bind) {
    ENGINE_BIND(gun);
}

void ShootPanel::onPointerDown(const engine::PointerEvent& event) {
    // The aim point has to be stored before the trigger is pulled, because PerformShoot reads it
    // when the fire clip calls back.
    gun->aimAt(event.worldPosition);
    gun->IsPointerInShootPanel(true);
    gun->TryToShoot();
}

void ShootPanel::onPointerUp(const engine::PointerEvent&) {
    gun->IsPointerInShootPanel(false);
}

void AmmoSystem::setCurrentAmmo(int rounds) {
    currentAmmo = rounds;
    OnAmmoChange();
}

// With the no-reload effect the count stays as it is, except that an empty magazine gets one round
// so that firing can go on. Otherwise the count goes down by one and stops at 0.
void AmmoSystem::UseAmmo() {
    if (noAmmoNeeded) {
        if (currentAmmo == 0) setCurrentAmmo(1);
        return;
    }
    if (currentAmmo > 0) setCurrentAmmo(currentAmmo - 1);
}

void AmmoSystem::Reload() {
    // Setting the rounds already raises OnAmmoChange, so its listeners hear it twice per reload,
    // once before OnReload and once after.
    setCurrentAmmo(DefaultAmmo);
    if (MiniGameManager::TutorialActive) showTutorialHint("TutText_4", true);
    OnReload();
    OnAmmoChange();
}

// Switches the covers' colliders off so that the hit test in PerformShoot can find what stands
// behind them. The flag is stored first and holds even if no covers are found.
void AmmoSystem::SetCanShootThroughWalls(bool through) {
    canShootThroughWalls = through;
    const auto covers = engine::findTagged("Obstacle");
    if (covers.empty()) {
        VexLogger::Error(fmt::format("Count of covers array was {}", covers.size()));
        return;
    }
    for (const auto& cover : covers) {
        if (const auto collider = cover->find<engine::PolygonCollider>()) collider->setEnabled(!through);
    }
}

void Gun::describe(engine::Binding<Gun>& bind) {
    ENGINE_BIND(_aimTransform, _aimSmooth, _weaponPrefab, _bloop, _miss);
    ENGINE_BIND(TryToShoot, TryToReload, HoldTrigger, PerformShoot, ReloadComplete);
}

void Gun::start() {
    // The resting place to which update() lets the aim drift back after a shot.
    _centerAim = _aimTransform->localPosition();
    UpdateAmmoSystem();
}

void Gun::setWeapon(engine::Ref<WeaponPrefab> weapon) {
    _weaponPrefab = std::move(weapon);
    UpdateAmmoSystem();
}

// Builds a full magazine of the held weapon's size and carries over just the no-reload effect. The
// old AmmoSystem is destroyed together with its events, so listeners have to subscribe again and
// references from ammo() must not be kept across a weapon change.
void Gun::UpdateAmmoSystem() {
    const bool noReload = _AmmoSystem && _AmmoSystem->isNoAmmoNeeded();
    _AmmoSystem = std::make_unique<AmmoSystem>(_weaponPrefab->defaultAmmo);
    _AmmoSystem->activateNoAmmoNeededEffect(noReload);
}

// Spends no round itself. The weapon is told the current count even when it is 0, and a no-reload
// gun is given one round first so that it does not fire empty.
void Gun::TryToShoot() {
    if (MiniGameManager::roundActive) {
        if (_AmmoSystem->CurrentAmmo() == 0 && _AmmoSystem->isNoAmmoNeeded()) _AmmoSystem->setCurrentAmmo(1);
        _weaponPrefab->Shoot(_AmmoSystem->CurrentAmmo());
        OnTriggerPulled();
    }
    if (MiniGameManager::TutorialActive) {
        // The count is still the one before this shot: a value of 1 means the last round is being
        // fired, so the reload hint shows and the other one goes.
        showTutorialHint("TutText_3", _AmmoSystem->CurrentAmmo() < 2);
        if (_AmmoSystem->CurrentAmmo() == 1) showTutorialHint("TutText_4", false);
    }
}

// Called when the fire clip reaches the shot. The round is spent whether or not anything is hit.
// Empty space or a cover resets the score factor, a shootable target upgrades it, and any other
// collider leaves it unchanged.
void Gun::PerformShoot() {
    // Drops a pull that came in while this shot was on its way, so it does not fire by itself
    // afterwards.
    _weaponPrefab->animator().resetTrigger("Fire");
    _AmmoSystem->UseAmmo();
    _weaponPrefab->animator().setInt("Bullets", _AmmoSystem->CurrentAmmo());

    const auto hit = engine::colliderAt(pointer);
    if (!hit) {
        MiniGameManager::resetFactor();
        return;
    }
    _aimTransform->setWorldPosition(pointer);
    engine::Object& target = hit->object();
    if (target.tag() == "Obstacle" && !AmmoSystem::GetCanShootThroughWalls()) {
        engine::instantiate(_miss, target).setWorldPosition(pointer);
        MiniGameManager::resetFactor();
        return;
    }
    // The collider may belong to a part of the target, so the parents are searched as well.
    const auto shootable = target.findInParents<Shootable>();
    if (!shootable) return;
    shootable->OnHitWithGun(pointer.x, pointer.y);
    // Compared after the target has handled the hit, so points given for this hit already count.
    if (MiniGameManager::TutorialActive && MiniGameManager::points == 100) {
        showTutorialHint("TutText_1", false);
        showTutorialHint("TutText_2", true);
        after(3, [] {
            showTutorialHint("TutText_2", false);
            showTutorialHint("TutText_4", true);
        });
    }
    // Upgraded after OnHitWithGun, so this hit is handled with the factor that earlier hits had
    // built up.
    MiniGameManager::upgradeFactor();
}

// Starts the clip and tells the listeners; the rounds do not change until ReloadComplete.
void Gun::TryToReload() {
    _weaponPrefab->StartReloading();
    if (MiniGameManager::TutorialActive) showTutorialHint("TutText_3", false);
    OnStartReloading();
}

// Refills the magazine, drops any shot still pending and gives the animator the full count, so
// that it no longer works with the old one.
void Gun::ReloadComplete() {
    _AmmoSystem->Reload();
    _weaponPrefab->animator().resetTrigger("Fire");
    _weaponPrefab->animator().setInt("Bullets", _AmmoSystem->defaultAmmo());
}

void Gun::HoldTrigger(bool held) {
    _weaponPrefab->animator().setBool("HoldTrigger", held != _weaponPrefab->animator().getBool("Fire"));
}

void Gun::SetShootThroughWalls(bool through) {
    AmmoSystem::SetCanShootThroughWalls(through);
    if (const auto hud = engine::findAny<GUIAnimationController>()) hud->BlendOverlay(through);
}

void Gun::update() {
    if (engine::input().wasSpacePressed()) TryToReload();
    // The part of the remaining distance covered in this frame. At 60 frames a second it is about
    // 0.033, so an aim 30 units away moves about 1; a frame of half a second or longer goes the
    // whole way without overshooting. Unscaled time keeps the aim moving when game time is slowed.
    const float share = std::min(1.0f, 2 * engine::clock().unscaledDeltaTime());
    const engine::Vec2 aim = _aimTransform->localPosition();
    _aimTransform->setLocalPosition(aim + (_centerAim - aim) * share);
    const engine::Vec2 trail = _aimSmooth->localPosition();
    // Follows the aim's position as just updated, so it trails one step behind the aim itself.
    _aimSmooth->setLocalPosition(trail + (_aimTransform->localPosition() - trail) * share);
}

void WeaponPrefab::describe(engine::Binding<WeaponPrefab>& bind) {
    ENGINE_BIND(_animator, _bangPosition, bangSound, clickSound, weaponInSound, weaponOutSound, Bang, casing,
                defaultAmmo, automatic);
    ENGINE_BIND(PerformShoot, ReloadComplete, cloneBang, resetFire, activateBangSound, activateClickSound,
                activateWeaponInSound, activateWeaponOutSound, CloneCasing);
}

void WeaponPrefab::start() {
    // The weapon has to sit below its gun in the scene, since the clip callbacks are passed on
    // through this reference.
    _gun = object().findInParents<Gun>();
}

void WeaponPrefab::Shoot(int rounds) {
    // The count is set before the trigger, so the animator already knows it when it reacts to the
    // shot.
    _animator->setInt("Bullets", rounds);
    // The end of a reload cancels a shot pulled while the magazine was out, so such a pull is never kept for later.
    if (!isReloading()) _animator->setTrigger("Fire");
}

bool WeaponPrefab::isReloading() const {
    return isReloadState(_animator->currentState().name);
}

// States are searched layer by layer and those without clips are passed over. The result is the
// clip's own length and takes no account of the animator's speed.
float WeaponPrefab::GetReloadTime() const {
    const auto machine = engine::animations().machine(_animator->controller());
    for (const auto& layer : machine->layers) {
        for (const auto& state : layer.states) {
            if (isReloadState(state.name) && !state.clips.empty()) return state.clips.front().clip->length;
        }
    }
    return 0;
}

void WeaponPrefab::StartReloading() {
    _animator->setTrigger("Reload");
}

void WeaponPrefab::update() {
    // The Tommy gun goes on firing while the trigger is held on the shoot panel. Letting go drops a shot already
    // pulled; the panel has heard of the release by now, so that does not ask where the pointer was.
    if (!automatic || !MiniGameManager::roundActive) return;
    if (engine::input().wasPointerReleased()) {
        _animator->resetTrigger("Fire");
    } else if (_gun->isPointerInShootPanel && engine::input().isPointerHeld() && !_animator->getBool("Fire") &&
               !isReloading()) {
        // Reached only when no shot is pending and no reload is playing, so a held trigger queues
        // one shot at a time and the clip sets the rate of fire.
        _gun->TryToShoot();
    }
}

// Passes the clip's call on to the gun, which holds the rounds and the aim point.
void WeaponPrefab::PerformShoot() {
    _gun->PerformShoot();
}

void WeaponPrefab::ReloadComplete() {
    _gun->ReloadComplete();
}

void WeaponPrefab::cloneBang() {
    engine::instantiate(Bang, _bangPosition);
}

void WeaponPrefab::resetFire() {
    _animator->resetTrigger("Fire");
}

void WeaponPrefab::activateBangSound() {
    playSound(bangSound);
}

void WeaponPrefab::activateClickSound() {
    playSound(clickSound);
}

void WeaponPrefab::activateWeaponInSound() {
    playSound(weaponInSound);
}

void WeaponPrefab::activateWeaponOutSound() {
    playSound(weaponOutSound);
}

// Casings appear at the same spot as the muzzle flash.
void WeaponPrefab::CloneCasing() {
    engine::instantiate(casing, _bangPosition);
}

void ChooseWeaponPanelController::describe(engine::Binding<ChooseWeaponPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(weapons, gun, guiAnimationController, weaponPrefab, ammoPrefab, gunVariations, ammoVariations,
                totalPoints, chooseButton, scrollRectWithWeapons, selectWeapon, leftSwitchWeapon, rightSwitchWeapon,
                chooseShownWeapon);
}

// Reaching the threshold is enough: weapon 1 is locked at 39999 points and open at 40000. An index
// without a threshold counts as locked, which also protects the array access.
bool ChooseWeaponPanelController::isLocked(int index) {
    if (index < 0 || index >= static_cast<int>(pointsNeeded.size())) return true;
    return GameManager::totalMiniGamePoints < pointsNeeded[static_cast<std::size_t>(index)];
}

void ChooseWeaponPanelController::openWeaponPanel(bool selectingWeapon) {
    totalPoints->setText(localize("1106") + " " + engine::numberText(GameManager::totalMiniGamePoints));
    refreshEntries(selectingWeapon);
    // The button's visibility doubles as the record of whether a weapon is being chosen or merely
    // looked at; switchWeapon reads it back.
    chooseButton->object().setActive(selectingWeapon);
    scrollRectWithWeapons->setVerticalPosition(1);
    object().setActive(true);
}

void ChooseWeaponPanelController::switchWeapon(int step) {
    refreshEntries(chooseButton->object().isActive());
    const int count = weapons->childCount();
    // Adding the count before the second remainder keeps a step to the left from going negative:
    // with 8 weapons, 0 - 1 becomes 7, and 7 + 1 becomes 0. There must be at least one weapon, or
    // the remainder divides by zero.
    gridCounter = ((gridCounter + step) % count + count) % count;
    engine::Object& shown = weapons->child(gridCounter);
    scrollRectWithWeapons->scrollTo(shown);
    for (int index = 0; index < count; ++index)
        weapons->child(index).get<engine::Image>().setSprite(
            engine::Sprite(index == gridCounter ? "kit/rowSelected" : "kit/row"));
    // A locked weapon can still be looked at with the arrows but not chosen.
    chooseButton->setInteractable(!isLocked(gridCounter));
}

// Locks are worked out anew from the current points on each call. Select buttons are hidden while
// merely looking, and shown but disabled for a locked weapon while choosing.
void ChooseWeaponPanelController::refreshEntries(bool selectingWeapon) {
    for (int index = 0; index < weapons->childCount(); ++index) {
        engine::Object& entry = weapons->child(index);
        const bool locked = isLocked(index);
        entry.child("LockPanel").setActive(locked);
        entry.child("PointsText").setActive(locked);
        auto& select = entry.get<engine::Button>("SelectButton");
        select.object().setActive(selectingWeapon);
        select.setInteractable(!locked);
    }
}

void ChooseWeaponPanelController::selectWeapon(int index) {
    // Checked here as well as on the buttons, so a call by index cannot equip a locked weapon; the
    // panel then stays open and nothing changes.
    if (isLocked(index)) return;
    const auto chosen = static_cast<std::size_t>(index);
    // The same index is used for the weapon, its gun and ammo variations and its magazine display,
    // so these lists must have the same order and length; at() throws if one is too short.
    gun->setWeapon(weaponPrefab.at(chosen));
    // Weapons of a kind share a magazine, so every one is hidden before the chosen one shows.
    for (const auto& variation : gunVariations)
        variation->setActive(false);
    for (const auto& variation : ammoVariations)
        variation->setActive(false);
    gunVariations.at(chosen)->setActive(true);
    ammoVariations.at(chosen)->setActive(true);
    // A shared magazine display may still have the pace of another weapon, so it is set again on
    // each choice.
    ammoPrefab.at(chosen)->setPace(weaponPrefab.at(chosen)->animator().speed());
    guiAnimationController->setAmmoGUI(ammoPrefab.at(chosen));
    object().setActive(false);

    // What counts is whether the key exists, not its value. With it the special effects are
    // offered first; without it the game starts at once.
    if (platform::preferences().hasKey("MiniGameTut"))
        SelectSpecialEffectsController::open(true);
    else
        MiniGameManager::Instance->StartGame();
}

} // namespace game
