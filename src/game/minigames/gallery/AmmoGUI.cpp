#include "game/minigames/gallery/AmmoGUI.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "game/minigames/gallery/Weapons.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// How long a cartridge takes to drop into its chamber; its template's clip is as long.
constexpr double cartridgeDropSeconds = 0.14;

} // namespace

ENGINE_COMPONENT(AmmoGUI);
ENGINE_COMPONENT(TrommelGUI);
ENGINE_COMPONENT(AmmoDisplay);

void AmmoGUI::describe(engine::Binding<AmmoGUI>& bind) {
    ENGINE_BIND(_animator, rounds);
    ENGINE_BIND(IsReloading, ReloadFinished);
}

void AmmoGUI::showRounds(int loaded, int magazineSize) {
    magazine = magazineSize;
    _animator->setInt("Bullets", loaded);
    if (!_isReloading) redraw();
}

void AmmoGUI::Reset(int magazineSize) {
    // A round can start while the last one's reload is still playing; the new one starts full either way.
    _isReloading = false;
    _animator->setBool("IsReloading", false);
    _animator->setTrigger("Reset");
    showRounds(magazineSize, magazineSize);
}

void AmmoGUI::setPace(float speed) {
    _animator->setSpeed(speed);
}

void AmmoGUI::Fire() {
    _animator->setTrigger("Fire");
}

void AmmoGUI::Reload() {
    _animator->setTrigger("Reload");
}

bool AmmoGUI::SpecialEffect() const {
    return _animator->getBool("SpecialEffect");
}

void AmmoGUI::setSpecialEffect(bool on) {
    _animator->setBool("SpecialEffect", on);
}

void AmmoGUI::IsReloading() {
    _isReloading = true;
    _animator->setBool("IsReloading", true);
}

void AmmoGUI::ReloadFinished() {
    _isReloading = false;
    _animator->setBool("IsReloading", false);
    // Shots pulled while the magazine was out are not kicked afterwards.
    _animator->resetTrigger("Fire");
    redraw();
}

int AmmoGUI::picturesShown() const {
    const int pictures = pictureCount();
    if (magazine <= 0) return pictures;
    // Rounded up: the last picture stays while a single round is left.
    const int loaded = std::clamp(_animator->getInt("Bullets"), 0, magazine);
    return (loaded * pictures + magazine - 1) / magazine;
}

void AmmoGUI::redraw() {
    const int spent = picturesSpent();
    for (int index = 0; index < pictureCount(); ++index)
        rounds[static_cast<std::size_t>(index)]->setActive(index >= spent);
}

void TrommelGUI::describe(engine::Binding<TrommelGUI>& bind) {
    bind.inherit<AmmoGUI>();
    ENGINE_BIND(_patroneRein, _huelseRaus, _chambers, cylinder, turnSpeed);
    ENGINE_BIND(RemoveCasings, InsertBullet);
}

engine::Object& TrommelGUI::chamber(int index) const {
    return *_chambers.at(static_cast<std::size_t>(index));
}

void TrommelGUI::redraw() {
    const int spent = picturesSpent();
    for (int index = 0; index < pictureCount(); ++index) {
        chamber(index).child("Round").setActive(index >= spent);
        chamber(index).child("Spent").setActive(index < spent);
    }
}

void TrommelGUI::RemoveCasings(int index) {
    engine::Object& emptied = chamber(index);
    emptied.child("Round").setActive(false);
    emptied.child("Spent").setActive(false);
    engine::instantiate(_huelseRaus, emptied);
}

void TrommelGUI::InsertBullet(int index) {
    engine::instantiate(_patroneRein, chamber(index));
    after(cartridgeDropSeconds, [this, index] { chamber(index).child("Round").setActive(true); });
}

void TrommelGUI::update() {
    // The chamber to fire next turns to the top, one chamber a shot. While the cylinder is out for a reload it spins
    // on to a whole turn, so that it closes with the first chamber on top.
    const float step = 360.0f / static_cast<float>(_chambers.size());
    const float turned = cylinder->rotation();
    const float target =
        isReloading() ? std::ceil(turned / 360.0f) * 360.0f : static_cast<float>(picturesSpent()) * step;
    const float move = turnSpeed * engine::clock().deltaTime();
    float next = std::abs(target - turned) <= move ? target : turned + std::copysign(move, target - turned);
    if (isReloading() && next >= 360.0f) next -= 360.0f;
    cylinder->setRotation(next);
}

void AmmoDisplay::describe(engine::Binding<AmmoDisplay>& bind) {
    ENGINE_BIND(ammoText, displayAmmo);
    ENGINE_BIND(DisableImageAmount);
}

void AmmoDisplay::start() {
    gun = engine::findAny<Gun>();
}

void AmmoDisplay::update() {
    // The gun fills its first magazine as it starts, and each weapon choice gives it a new one, which the count
    // takes up from the next frame on.
    if (gun && &gun->ammo() != ammoSystem) follow(gun->ammo());
}

void AmmoDisplay::follow(AmmoSystem& store) {
    ammoSystem = &store;
    defaultAmount = store.defaultAmmo();
    store.OnAmmoChange.add(this, &AmmoDisplay::showAmmo);
    showAmmo();
}

void AmmoDisplay::showAmmo() {
    ammoText->setText(fmt::format("{}/{}", gun->ammo().CurrentAmmo(), defaultAmount));
}

void AmmoDisplay::DisableImageAmount(int n) {
    for (int index = 0; index < static_cast<int>(displayAmmo.size()); ++index)
        displayAmmo[static_cast<std::size_t>(index)]->setActive(index >= n);
}

} // namespace game
