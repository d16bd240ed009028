#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/shop/VideoRequestors.h"

#include <cstdint>
#include <optional>

namespace engine {
class Animator;
class Collider;
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

enum class BossMoneyPurchase;

/// One power-up of a game: what it does, how long it runs and cools down, and its timer.
class SpecialEffect {
public:
    enum class Effect { NoReload, KillAll, Unkillable, Wallhack, MedKit, Armor };

    SpecialEffect(float duration, float coolDown, bool isActiveOverTime, bool isUnlocked, Effect effect, int cost,
                  bool canBeUsedOnlyOnce)
        : duration(duration), coolDown(coolDown), isActiveOverTime(isActiveOverTime), isUnlocked(isUnlocked),
          effect(effect), canBeUsedOnlyOnce(canBeUsedOnlyOnce), cost(cost) {}

    void activateSpecialEffect();
    void reset(bool timeEnded);
    float getRemainingBoostTimeInSeconds() const;
    float getRemainingCooldownTimeInSeconds() const;
    /// While no round runs the clock of a power-up stands still.
    void addTimeToAddOnCooldownDuringGamePause();
    void endCooldown();

    std::int64_t timeToAddOnCooldown = 0;
    /// Whole seconds of the pauses before the one that runs now.
    std::int64_t pausedBefore = 0;
    std::int64_t timestampWhenRoundWasInactive = 0;
    float duration;
    float coolDown;
    bool isActiveOverTime;
    bool isUnlocked;
    bool isActive = false;
    Effect effect;
    std::int64_t startTimeTicksOfFirstBoost = 0;
    std::int64_t endTimeTicksOfFirstBoost = 0;
    bool _timeEnded = false;
    bool canBeUsedOnlyOnce;
    int cost;

    /// The six, in the order of the panel's grid.
    static std::vector<SpecialEffect> catalogue();
    static BossMoneyPurchase purchaseReason(Effect effect);
    static VideoRequestors videoRequestor(Effect effect);
    static std::string nameKey(Effect effect);
    static std::string textKey(Effect effect);
    static int iconIndex(Effect effect);
};

/// One slot of the bottom bar.
class SpecialEffectPrefab : public engine::Component {
public:
    static void describe(engine::Binding<SpecialEffectPrefab>& bind);

    void SetAnimatorStartVariables(const SpecialEffect& effect, engine::Sprite icon);
    void SetActive();
    void ActivateOnce();
    void StartCooldown();
    void EndCooldown();
    void SetDurationAndCooldownText(float seconds);
    void setCooldownFill(float fill);
    void lock(engine::Sprite lockPicture);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> timeText;

private:
    void onCreate() override;

    engine::Ref<engine::Image> effectIcon;
    engine::Ref<engine::Animator> animator;
};

/// The power-ups of the running game in the bottom bar: a tap fires one, and its slot shows it running and cooling.
class SpecialEffectController : public engine::Component {
public:
    static void describe(engine::Binding<SpecialEffectController>& bind);

    static constexpr std::array<int, 2> checkPointsForNewWeaponSlots{50000, 100000};
    static int getAmountOfFreeSpacesForSpecialEffects();
    static int getPointsNeededForCheckpoint(int slot) { return checkPointsForNewWeaponSlots.at(slot - 1); }

    void addSpecialEffect(const SpecialEffect& effect);
    void initButtonListeners();
    /// The end of a game: running power-ups stop, and the slots forget them.
    void clear();
    engine::Sprite getLockSprite() const { return specialEffectIconSprites.at(0); }
    engine::Sprite getSpriteForSpecialEffect(SpecialEffect::Effect effect) const;
    static std::string localizeEffectName(const SpecialEffect& effect);

    std::vector<SpecialEffect> specialEffects;

private:
    void start() override;
    void update() override;
    void fire(int slot);
    void switchOff(SpecialEffect::Effect effect);
    void Fade(float target);

    std::vector<engine::Ref<SpecialEffectPrefab>> specialEffectPrefab;
    std::vector<engine::Sprite> specialEffectIconSprites;
    engine::OrderedMap<int, int> currentlyActivatedSpecialEffects;
    engine::OrderedMap<int, int> specialEffectsOnCooldown;
    std::string killAllExplosionPrefab = "minigames/gallery/Bomb";
    std::string GodModePrefab = "minigames/gallery/GodMode";
    engine::Ref<engine::Object> bombParent;
    engine::Ref<engine::Image> wallhackOverlay;
    engine::Ref<engine::Object> _godModeEffect;
    engine::RoutineHandle fading;
};

/// The choice of up to three power-ups before a game, and the list of them to browse.
class SelectSpecialEffectsController : public PanelControllerBase {
public:
    static void describe(engine::Binding<SelectSpecialEffectsController>& bind);

    /// Places the panel over the gallery and opens it.
    static void open(bool selectingSpecialEffects);
    void openSpecialEffectsPanel(bool selectingSpecialEffects);
    void onBuyButtonClicked(const SpecialEffect& effect);
    void OnExitButtonClicked() override;

private:
    void lateUpdate() override;
    void onSelectSpecialEffectButtonClicked(int slot);
    void OnAdButtonClicked(int entry);
    engine::Routine watchFor(int entry);
    void AddSpecialEffect(const SpecialEffect& effect);
    void onStartButtonClicked();

    std::vector<SpecialEffect> allAvailableSpecialEffects = SpecialEffect::catalogue();
    std::vector<int> currentlySelectedSpecialEffects;
    int specialEffectButtonThatIsCurrentlySelected = 0;
    bool selecting = false;
};

/// Asks whether to pay for a power-up with boss money.
class ConfirmBuySpecialEffectController : public engine::Component {
public:
    static void describe(engine::Binding<ConfirmBuySpecialEffectController>& bind);

    void openConfirmPanel(int entry, const SpecialEffect& effect, engine::Sprite icon);
    void onConfirmButtonClicked();
    void onDeclineButtonClicked() { object().setActive(false); }

private:
    engine::Ref<SelectSpecialEffectsController> _selectSpecialEffectsController;
    std::optional<SpecialEffect> currentlySelectedSpecialEffect;
};

/// The bomb: every gangster it touches is hit.
class PowerUpBombExplosion : public engine::Component {
public:
    static void describe(engine::Binding<PowerUpBombExplosion>& bind);
    void SelfDestruct() { object().destroy(); }

private:
    void physicsStep() override;

    engine::Ref<engine::Collider> _collider;
};

} // namespace game
