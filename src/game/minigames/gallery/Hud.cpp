/*
 * Shows the state of the round: health and armor animations, ammunition, hit counters, the
 * multiplier, the quit panel and the camera. GUIAnimationController subscribes in start() to the
 * gun, the round and the health system, and its handlers fetch the current values from
 * MiniGameManager, because the events carry none. The magazine's events are hooked up again at
 * every round start. The quit panel ends the round when it opens, then either restarts it or ends
 * the game.
 */
#include "game/minigames/gallery/Hud.h"

#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/graphics/Screen.h"
#include "game/foundation/Foundation.h"
#include "game/minigames/gallery/AmmoGUI.h"
#include "game/minigames/gallery/Health.h"
#include "game/minigames/gallery/MiniGameManager.h"
#include "game/minigames/gallery/Weapons.h"
#include "game/ui/effects/HitCounterEffect.h"

namespace game {

ENGINE_COMPONENT(GUIAnimationController);
ENGINE_COMPONENT(ScoreMultiplier);
ENGINE_COMPONENT(ConfirmQuitPanelController);
ENGINE_COMPONENT(MiniGameCamera);

namespace {

/// Listens to `event` once however often it is asked, by taking off what the HUD added to it before.
template <class Listener>
void listenOnce(engine::Event<>& event, GUIAnimationController* hud, Listener listener) {
    // Removal goes by the HUD and not by the single listener, so an event passed here can hold
    // just one listener of the HUD.
    event.remove(hud);
    event.add(hud, listener);
}

} // namespace

void GUIAnimationController::describe(engine::Binding<GUIAnimationController>& bind) {
    ENGINE_BIND(_animator, _ammoGUI, _effectsTransform, hitCounterEffect);
}

void GUIAnimationController::start() {
    // Set before anything else, since the subscriptions below and all the handlers that read
    // health or ammunition go through it.
    _miniGameManager = engine::findAny<MiniGameManager>();
    Gun& gun = _miniGameManager->gun();
    gun.OnTriggerPulled.add(this, &GUIAnimationController::TriggerPull);
    gun.OnStartReloading.add(this, &GUIAnimationController::HandleReload);
    _miniGameManager->OnStartRound.add(this, &GUIAnimationController::HandleStartRound);

    HealthSystem& health = _miniGameManager->player().healthSystem();
    health.OnHealthReset.add(this, &GUIAnimationController::ResetHealth);
    health.OnLoseHP.add(this, &GUIAnimationController::HandleLoseHP);
    health.OnHealHP.add(this, &GUIAnimationController::HandleHealHP);
    health.OnArmorChange.add(this, &GUIAnimationController::HandleArmorChanged);
    hookUpMagazine();
}

void GUIAnimationController::hookUpMagazine() {
    // Every weapon choice gives the gun a new magazine, and a new one may stand where a freed one stood, so the HUD
    // listens afresh each time rather than trusting an address.
    AmmoSystem& ammo = _miniGameManager->gun().ammo();
    listenOnce(ammo.OnAmmoChange, this, &GUIAnimationController::HandleAmmoChanged);
    listenOnce(ammo.OnReload, this, &GUIAnimationController::HandleAmmoChanged);
    // Draws the new magazine at once, without waiting for its first event.
    HandleAmmoChanged();
}

void GUIAnimationController::HandleStartRound() {
    // The new magazine is hooked up before the display is reset to its size.
    hookUpMagazine();
    _ammoGUI->Reset(_miniGameManager->gun().ammo().defaultAmmo());
}

// The new display is filled right away from the gun, so start() must have found the manager before
// this is called.
void GUIAnimationController::setAmmoGUI(engine::Ref<AmmoGUI> display) {
    _ammoGUI = std::move(display);
    HandleAmmoChanged();
}

void GUIAnimationController::ResetHealth() {
    _animator->setTrigger("ResetHealth");
    _animator->setFloat("Health", _miniGameManager->player().healthSystem().CurrentHealth());
}

void GUIAnimationController::HandleLoseHP() {
    _animator->setTrigger("GetHit");
    _animator->setFloat("Health", _miniGameManager->player().healthSystem().CurrentHealth());
}

void GUIAnimationController::HandleHealHP() {
    _animator->setFloat("Health", _miniGameManager->player().healthSystem().CurrentHealth());
    _animator->setTrigger("Heal");
}

void GUIAnimationController::HandleArmorChanged() {
    const bool armor = _miniGameManager->player().healthSystem().Armor();
    // The event also fires when the armor is set to the value it already had, so only a real
    // change starts an animation. Despite its name, armorInPreviousFrame holds the value from the
    // last event: true followed by true triggers nothing.
    if (armor && !armorInPreviousFrame) _animator->setTrigger("GetArmor");
    if (!armor && armorInPreviousFrame) _animator->setTrigger("LoseArmor");
    armorInPreviousFrame = armor;
}

void GUIAnimationController::HandleAmmoChanged() {
    // The magazine is fetched from the gun on each call and not kept, because a weapon choice
    // replaces it.
    const AmmoSystem& ammo = _miniGameManager->gun().ammo();
    _ammoGUI->showRounds(ammo.CurrentAmmo(), ammo.defaultAmmo());
}

void GUIAnimationController::TriggerPull() {
    _ammoGUI->Fire();
}

void GUIAnimationController::HandleReload() {
    _ammoGUI->Reload();
}

void GUIAnimationController::BlendOverlay(bool on) {
    _animator->setBool("WallHack", on);
}

void GUIAnimationController::HitCounter(float x, float y, float z, const std::string& text) {
    // Being static, it can be called without a HUD at hand and looks one up each time. If the
    // scene has none, the counter is left out.
    const auto hud = engine::findAny<GUIAnimationController>();
    if (!hud) return;
    engine::Object& counter = engine::instantiate(hud->hitCounterEffect, hud->_effectsTransform);
    counter.setWorldPosition({x, y});
    // With an empty text the effect keeps whatever it shows by itself.
    if (!text.empty()) counter.get<HitCounterEffect>().SetText(text);
}

void ScoreMultiplier::describe(engine::Binding<ScoreMultiplier>& bind) {
    ENGINE_BIND(_multiplierText, animator, Reset);
}

void ScoreMultiplier::SetMultiplier(float value) {
    // Limits what is shown and leaves MiniGameManager::factor alone: a value of 7 appears as x5.0,
    // and 0.5 as x1.0.
    multiplierValue = std::clamp(value, 1.0f, 5.0f);
    _multiplierText->setText("x" + engine::formatNumber(multiplierValue, "0.0"));
    animator->setFloat("Multiplier", multiplierValue);
}

void ScoreMultiplier::BumpMultiplier() {
    animator->setTrigger("Bump");
}

void ScoreMultiplier::Reset() {
    // Returns the display to the factor that the round really uses, within the limits of
    // SetMultiplier().
    SetMultiplier(MiniGameManager::factor);
}

void ScoreMultiplier::ZonkMultiplier() {
    animator->setTrigger("Zonk");
}

void ConfirmQuitPanelController::describe(engine::Binding<ConfirmQuitPanelController>& bind) {
    bind.inherit<PanelControllerAndroidBackButtonHandler>();
    ENGINE_BIND(pointsText, onPanelOpenClicked, onKeepPlayingButtonClicked, onCollectButtonClicked);
}

void ConfirmQuitPanelController::onPanelOpenClicked() {
    // The round ends before the panel appears, and update() writes the points only later, so the
    // text includes whatever endRound() does to them.
    MiniGameManager::Instance->endRound();
    panelOpen = true;
    // Lets update() write the text once more; without it a second opening would still show the
    // points of the first.
    textShown = false;
    object().setActive(true);
    addPanelControllerNameAndScene();
}

void ConfirmQuitPanelController::update() {
    if (!panelOpen || textShown) return;
    textShown = true;
    pointsText->setText(fmt::format("{} Points", engine::numberText(MiniGameManager::points)));
}

void ConfirmQuitPanelController::onKeepPlayingButtonClicked() {
    // Undoes the registration made on opening. Both ways of closing need it, or the back stack
    // would keep a panel that is hidden.
    RemovePanelFromBackStack();
    object().setActive(false);
    panelOpen = false;
    MiniGameManager::Instance->restartRound();
}

void ConfirmQuitPanelController::onCollectButtonClicked() {
    RemovePanelFromBackStack();
    object().setActive(false);
    panelOpen = false;
    MiniGameManager::Instance->EndGame();
}

void MiniGameCamera::describe(engine::Binding<MiniGameCamera>& bind) {
    ENGINE_BIND(_animator, _player, _smoothReturnMovement, _baseReturnVector, _targetReturnVector, _baseSizeFactor,
                _targetSizeFactor, _baseHandHeigth, _targetHandHeight, ResetTime);
}

// Turns the screen's aspect into a blend from 0 to 1: 0 up to about 0.462, 1 from about 0.75. An
// aspect of 0.6 gives 0.138 / 0.288, or about 0.48.
float MiniGameCamera::screenShapeBlend(float aspect) {
    return std::clamp((aspect - 0.4620536f) / 0.28766578f, 0.0f, 1.0f);
}

void MiniGameCamera::update() {
    if (!_smoothReturnMovement) return;
    const float t = screenShapeBlend(engine::screen().aspect());
    const engine::Vec2 wanted = _baseReturnVector + (_targetReturnVector - _baseReturnVector) * t;
    const engine::Vec2 place = object().position();
    const engine::Vec2 step = wanted - place;
    const float distance = std::sqrt(step.x * step.x + step.y * step.y);
    // Moves at most one unit per update. A step of (3, 4) has length 5 and is shortened to (0.6,
    // 0.8). Within one unit the target is taken directly, which ends the approach exactly there
    // and avoids dividing by a distance of 0.
    object().setPosition(distance <= 1 ? wanted : place + step * (1 / distance));
    // Size and hand height follow the blend at once; only the position approaches in steps.
    object().setScale(_baseSizeFactor + t * (_targetSizeFactor - _baseSizeFactor));
    if (_player) {
        const engine::Vec2 hand = _player->position();
        // Only the height is replaced, so sideways movement made elsewhere is kept.
        _player->setPosition({hand.x, _baseHandHeigth + t * (_targetHandHeight - _baseHandHeigth)});
    }
}

void MiniGameCamera::start() {
    if (const auto manager = engine::findAny<MiniGameManager>())
        manager->player().healthSystem().OnLoseHP.add(this, &MiniGameCamera::GetHit);
}

void MiniGameCamera::GetHit() {
    _animator->setTrigger("GetHit");
}

// Puts the clock back to normal speed, whatever time scale was set before.
void MiniGameCamera::ResetTime() {
    engine::clock().setTimeScale(1);
}

} // namespace game
