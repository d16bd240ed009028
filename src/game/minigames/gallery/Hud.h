#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace game {

class AmmoGUI;
class AmmoSystem;
class HealthSystem;
class MiniGameManager;

/// The gallery's top bar and its effects: health, armour, magazine, the wall-hack tint and the floating hit counters.
class GUIAnimationController : public engine::Component {
public:
    static void describe(engine::Binding<GUIAnimationController>& bind);

    /// A hit counter at that world point.
    static void HitCounter(float x, float y, float z, const std::string& text);
    void BlendOverlay(bool on);
    /// The magazine of the weapon just chosen.
    void setAmmoGUI(engine::Ref<AmmoGUI> display);
    AmmoGUI& ammoGUI() const { return *_ammoGUI; }

private:
    void start() override;
    void hookUpMagazine();
    void HandleStartRound();
    void ResetHealth();
    void HandleAmmoChanged();
    void HandleLoseHP();
    void HandleHealHP();
    void HandleArmorChanged();
    void TriggerPull();
    void HandleReload();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<AmmoGUI> _ammoGUI;
    engine::Ref<engine::Object> _effectsTransform;
    std::string hitCounterEffect = "ui/HitCounter";
    engine::Ref<MiniGameManager> _miniGameManager;
    bool armorInPreviousFrame = false;
};

/// The hit multiplier's badge in the top bar.
class ScoreMultiplier : public engine::Component {
public:
    static void describe(engine::Binding<ScoreMultiplier>& bind);

    static inline auto& current = engine::state<engine::Ref<ScoreMultiplier>>();

    void SetMultiplier(float value);
    /// Plays its clip over the value that the round has just set.
    void BumpMultiplier();
    /// Shakes the multiplier that a miss has lost; the value goes back to the round's factor when the clip ends.
    void ZonkMultiplier();
    /// The end of the "Zonk" clip. A hit during the clip has raised the factor again already.
    void Reset();

private:
    void onCreate() override { current = engine::Ref<ScoreMultiplier>(*this); }

    engine::Ref<engine::Text> _multiplierText;
    engine::Ref<engine::Animator> animator;
    float multiplierValue = 1;
};

/// Stops the round while the player thinks about leaving.
class ConfirmQuitPanelController : public PanelControllerAndroidBackButtonHandler {
public:
    static void describe(engine::Binding<ConfirmQuitPanelController>& bind);

    static inline bool& panelOpen = engine::state(false);

    void onPanelOpenClicked();
    void onKeepPlayingButtonClicked();
    /// Ends the game and collects what it has earned.
    void onCollectButtonClicked();
    void OnExitButtonClicked() override { onKeepPlayingButtonClicked(); }

private:
    void update() override;

    engine::Ref<engine::Text> pointsText;
    bool textShown = false;
};

/// Fits the field to the screen's shape, shakes it when the player is hit, and ends the slow motion of a death.
class MiniGameCamera : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameCamera>& bind);

    void GetHit();
    void ResetTime();
    /// 0 on a tall phone screen, 1 on a broad 3:4 one.
    static float screenShapeBlend(float aspect);

private:
    void start() override;
    void update() override;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _player;
    bool _smoothReturnMovement = true;
    engine::Vec2 _baseReturnVector{0};
    engine::Vec2 _targetReturnVector{0};
    float _baseSizeFactor = 1;
    float _targetSizeFactor = 1;
    float _baseHandHeigth = 0;
    float _targetHandHeight = 0;
};

} // namespace game
