#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/graphics/Sprite.h"
#include "game/minigames/gallery/Gangsters.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace game {

/// The player's hit points in the gallery.
class HealthSystem {
public:
    explicit HealthSystem(float defaultHealth) : currentHealth(defaultHealth), defaultHealth(defaultHealth) {}

    /// Also fired for every single point gained.
    engine::Event<> OnLoseHP;
    engine::Event<> OnHealthReset;
    engine::Event<> OnHealHP;
    engine::Event<> OnArmorChange;

    /// A gangster's shot that lands.
    void LoseHP();
    /// One point back; a revive also restarts the round after the countdown.
    void GetHp(bool revive);
    /// The med-kit: full health, if any was lost.
    bool HealHP();
    void ResetHealth();
    void setCurrentlyUnkillableState(bool unkillable) { isCurrentlyUnkillable = unkillable; }

    float CurrentHealth() const { return currentHealth; }
    float DefaultHealth() const { return defaultHealth; }
    bool Armor() const { return hasArmor; }
    void setArmor(bool armor);

    bool isCurrentlyUnkillable = false;

private:
    float currentHealth;
    float defaultHealth;
    bool hasArmor = false;
};

/// The player: the hit points, and what hears of them.
class Player : public engine::Component {
public:
    static void describe(engine::Binding<Player>& bind);

    HealthSystem& healthSystem() { return *health; }

private:
    void onCreate() override;

    int defaultHP = 3;
    std::unique_ptr<HealthSystem> health;
};

/// The hearts in the top bar.
class HealthyDisplay : public engine::Component {
public:
    static void describe(engine::Binding<HealthyDisplay>& bind);

private:
    void start() override;
    void show();

    std::vector<engine::Ref<engine::Image>> healthImages;
    engine::Ref<Player> _player;
};

/// A crate that drops on a parachute; shot in the air it gives time or a hit point.
class ParachuteBonus : public Shootable {
public:
    static void describe(engine::Binding<ParachuteBonus>& bind);

    enum class BONUSTYPE { none, health, time };

    void InitInstance(int bonusType, int amount);
    void OnHitWithGun(float x, float y) override;
    void SelfDestruct() { object().destroy(); }
    BONUSTYPE bonusType() const { return _bonustype; }

private:
    void start() override;
    void update() override;

    BONUSTYPE _bonustype = BONUSTYPE::none;
    engine::Sprite _timeSprite;
    engine::Sprite _healthSprite;
    engine::Ref<engine::Image> _box;
    engine::Ref<engine::Animator> _animator;
    float fallSpeed = 10;
    float fallDistance = 100;
    float startY = 0;
};

} // namespace game
