#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"

#include "engine/audio/Mixer.h"

#include <array>
#include <vector>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace game {

class RevolverGUIController;
class RevolverTargetController;

/// The cylinder: six chambers, each with its bullet and the picture of its reward, and the labels of the two
/// instant rewards. The wheel turns while the gun spins, slows down when it fires, and clicks at each chamber.
class Trommel : public engine::Component {
public:
    static void describe(engine::Binding<Trommel>& bind);

    static constexpr int chambers = 6;

    void startTurning();
    /// Slows down to the next chamber.
    void stopTurning() { stopping = true; }
    /// Turns the wheel until that chamber stands at the top.
    void turnToChamber(int chamber);

    void resetCylinder();
    void updateAllBullets();
    void unloadChamber(int chamber);
    void loadDeathBullet(int chamber);
    void setBoostSprite(int chamber, engine::Sprite sprite) { BoostSprites[chamber] = std::move(sprite); }
    bool isDeathBullet(int chamber) const { return deathBullets[chamber]; }
    engine::Object& bulletAt(int chamber) const;

    engine::Ref<engine::Text> instantCashText;
    engine::Ref<engine::Text> instantBulletText;
    engine::Ref<engine::Text> _cylinderText;

private:
    void start() override;
    void update() override;

    void clickAtChambers(float previousAngle);

    engine::Ref<engine::Object> wheel;
    std::vector<engine::Ref<engine::Image>> Bullets;
    std::vector<engine::Ref<engine::Image>> Boosts1;
    std::array<bool, chambers> ChamberLoaded{};
    std::array<bool, chambers> deathBullets{};
    std::array<engine::Sprite, chambers> BoostSprites;
    engine::Sprite _defaultBullet;
    engine::Sprite _deathBulletSprite;
    std::vector<engine::Sprite> defaultSprites;
    std::vector<engine::Sprite> coinSprites;

    float angle = 0;
    float speed = 0;
    bool turning = false;
    bool stopping = false;
    float targetAngle = 0;
    bool homing = false;
    float topSpeed = 900;
    float slowing = 700;
};

/// The gun in the middle of the revolver's screen. Its clips call back at the moments their names say.
class RevolverController : public engine::Component {
public:
    static void describe(engine::Binding<RevolverController>& bind);

    void startSpinningAnimation();
    void shootBullet();
    /// Swings the cylinder out after a round, to reload it.
    void stopSpinning();
    void resetSpinRound();
    /// The cylinder has come to rest after the trigger was pulled: the shot goes off.
    void wheelStopped();
    bool isRevolverInShootingPosition() const { return inShootingPosition; }
    bool isBulletNowDeathBullet(int chamber) const;

    // Called by the clips
    void FiringAnimationFinished();
    void changeBullet();
    void ReadyToSpin();
    void cloneBang();
    void UpgradeBullets(int chamber);
    void insertDeathBullet();
    void startUpgradingBoostAnimation();
    void activateBangSound();
    void activateSpinSound();
    void activateDrumSpinSound();
    void activateRevolverInSound();
    void activateRevolverOutSound();
    void activateUpgradeBulletSoundSound();

    bool inShootingPosition = false;

private:
    void start() override;

    void updateInstantLabels(int chamber);

    engine::Ref<engine::Animator> _pistolAnimator;
    engine::Ref<Trommel> _trommel;
    engine::Ref<engine::Object> _bangPosition;
    std::string huelseRaus = "minigames/revolver/Shell";
    std::string TodeskugelRein = "minigames/revolver/DeathBulletIn";
    std::string BoostUpgrade = "minigames/revolver/UpgradeFlash";
    std::string Bang = "minigames/revolver/Bang";
    std::string bangSound = "shotRevolver";
    std::string clickSound = "tick";
    std::string drumSpinLongSound = "revolverSpin";
    std::string revolverInSound = "weaponIn";
    std::string revolverOutSound = "weaponOut";
    std::string upgradeBulletSound = "upgrade";

    engine::Ref<RevolverGUIController> _revolverGuiController;
    engine::Ref<RevolverTargetController> _revolverRevolverTargetController;

    engine::VoiceId drumVoice = engine::VoiceId::None;
    int indexOfBulletToChange = 0;
    bool instantCashAlreadyDeactivated = false;
    bool instantBulletAlreadyDeactivated = false;
    static constexpr int indexOfInstantCash = 0;
    static constexpr int indexOfInstantBullet = 1;
};

/// What the shell's clip calls when it has flown out.
class HuelseAnimationController : public engine::Component {
public:
    static void describe(engine::Binding<HuelseAnimationController>& bind);
    void huelseRausFinished();
};

/// What the death bullet's clip calls when it sits in its chamber.
class DeathBulletAnimationController : public engine::Component {
public:
    static void describe(engine::Binding<DeathBulletAnimationController>& bind);
    void onInsertDeathBulletFinished();
};

} // namespace game
