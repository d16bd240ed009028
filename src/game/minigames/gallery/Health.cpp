/*
 * Keeps the player's hit points, draws them as hearts and lets falling crates restore them or add
 * time. HealthSystem changes its value first and fires an event afterwards, and listeners such as
 * HealthyDisplay then read the new value from it. Losing the last point, or a revive, is passed on
 * to MiniGameManager.
 */
#include "game/minigames/gallery/Health.h"

#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/foundation/Foundation.h"
#include "game/minigames/MiniGamePersistency.h"
#include "game/minigames/gallery/MiniGameManager.h"

namespace game {
namespace {

constexpr int pointsLostPerHit = 100;

} // namespace

ENGINE_COMPONENT(Player);
ENGINE_COMPONENT(HealthyDisplay);
ENGINE_COMPONENT(ParachuteBonus);

void HealthSystem::LoseHP() {
    // An unkillable player keeps points and factor as well as health.
    if (isCurrentlyUnkillable || !MiniGameManager::roundActive) return;

    MiniGameManager::removePoints(pointsLostPerHit);
    MiniGameManager::resetFactor();
    // Armor halves the loss: from 3 a hit leaves 2.5 with armor and 2 without.
    if (currentHealth > 0) currentHealth = std::clamp(currentHealth - (hasArmor ? 0.5f : 1.0f), 0.0f, defaultHealth);
    OnLoseHP();
    if (currentHealth <= 0 && MiniGameManager::Instance) MiniGameManager::Instance->startDying();
}

void HealthSystem::GetHp(bool revive) {
    // The clamp cuts a gain that goes too far: with a default of 3, 2.5 becomes 3 and not 3.5.
    currentHealth = std::clamp(currentHealth + 1, 0.0f, defaultHealth);
    OnLoseHP();
    if (revive && MiniGameManager::Instance) MiniGameManager::Instance->restartRound();
}

bool HealthSystem::HealHP() {
    // False tells the caller that nothing was healed, and no event is fired.
    if (currentHealth >= defaultHealth) return false;
    currentHealth = defaultHealth;
    OnHealHP();
    return true;
}

void HealthSystem::ResetHealth() {
    currentHealth = defaultHealth;
    OnHealthReset();
}

void HealthSystem::setArmor(bool armor) {
    hasArmor = armor;
    OnArmorChange();
}

void Player::describe(engine::Binding<Player>& bind) {
    ENGINE_BIND(defaultHP);
}

void Player::onCreate() {
    // healthSystem() dereferences this pointer, so it may be called only after onCreate().
    // defaultHP is read just this once.
    health = std::make_unique<HealthSystem>(static_cast<float>(defaultHP));
}

void HealthyDisplay::describe(engine::Binding<HealthyDisplay>& bind) {
    ENGINE_BIND(healthImages, _player);
}

void HealthyDisplay::start() {
    HealthSystem& health = _player->healthSystem();
    // Every change of health, gains and resets too, is shown as it is now.
    health.OnLoseHP.add(this, &HealthyDisplay::show);
    health.OnHealthReset.add(this, &HealthyDisplay::show);
    health.OnHealHP.add(this, &HealthyDisplay::show);
    show();
}

void HealthyDisplay::show() {
    const float health = _player->healthSystem().CurrentHealth();
    for (std::size_t heart = 0; heart < healthImages.size(); ++heart) {
        // A heart is lit only for a whole point. At 2.5 the limit is 1.5, so hearts 0 and 1 are
        // lit and heart 2 is black.
        const bool lost = health - 1 < static_cast<float>(heart);
        healthImages[heart]->setColor(lost ? engine::Color{0, 0, 0, 1} : engine::Color{});
    }
}

void ParachuteBonus::describe(engine::Binding<ParachuteBonus>& bind) {
    bind.inherit<Shootable>();
    ENGINE_BIND(_timeSprite, _healthSprite, _box, _animator, fallSpeed, fallDistance, SelfDestruct);
}

// Has to run before start(), which picks the crate's picture by the type. The number follows the
// enum's order: 1 is health, 2 is time.
void ParachuteBonus::InitInstance(int bonusType, int amount) {
    _bonustype = static_cast<BONUSTYPE>(bonusType);
    points = amount;
}

void ParachuteBonus::start() {
    _box->setSprite(_bonustype == BONUSTYPE::time ? _timeSprite : _healthSprite);
    _hittable = true;
    startY = object().localPosition().y;
}

void ParachuteBonus::update() {
    engine::Vec2 place = object().localPosition();
    place.y -= fallSpeed * engine::clock().deltaTime();
    object().setLocalPosition(place);
    // Measured from the starting height: with a distance of 100, a crate that began at 50 goes
    // once it is below -50.
    if (place.y - startY < -fallDistance) object().destroy();
}

void ParachuteBonus::OnHitWithGun(float x, float y) {
    if (!_hittable) return;
    // Cleared at once, so that a second hit on the same crate gives nothing.
    _hittable = false;
    _animator->setTrigger("Hit");

    auto& store = MiniGamePersistency::GetInstance();
    MiniGameManager& manager = *MiniGameManager::Instance;
    if (_bonustype == BONUSTYPE::time) {
        store.setQuestTaskProgress(TaskType::TimePack, 1);
        // For a time crate points is the amount added to roundTime; a health crate gives one hit
        // point whatever its amount.
        manager.roundTime += static_cast<float>(points);
        playSound("heal");
        return;
    }
    HealthSystem& health = manager.player().healthSystem();
    // At full health the crate is used up without counting for the quest.
    if (health.CurrentHealth() < health.DefaultHealth()) {
        store.setQuestTaskProgress(TaskType::HealthPack, 1);
        health.GetHp(false);
    }
    playSound("heal");
}

} // namespace game
