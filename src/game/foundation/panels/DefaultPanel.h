#pragma once

#include "engine/core/Event.h"

namespace engine {
class Animator;
}

namespace game {

/// Opens and closes a panel through the animator on its object, whose key frames call back here.
class DefaultPanel : public engine::Component {
public:
    static void describe(engine::Binding<DefaultPanel>& bind);

    /// Whether the scene's file opens a panel whose ground fills the screen.
    static bool fillsTheScreenIn(std::string_view scene);

    /// Plays the outro, during which the panel answers no taps. Does nothing more if it has no animator.
    void ClosePanel();
    bool isClosing() const { return closing; }

    engine::Event<> introStarted;
    engine::Event<> introFinished;
    engine::Event<> outroStarted;
    engine::Event<> outroFinished;

    // For key frames

    void OnIntro() { introStarted(); }
    void AfterIntro();
    void OnOutro() { outroStarted(); }
    void AfterOutro() { outroFinished(); }
    void PanelReady() { panelReady = true; }
    void PlayAnimationSound();

    /// The four ends of an outro. A panel unloads its own scene, whichever is active.
    void UnloadScene();
    void DeactivatePanel() { object().setActive(false); }
    void SelfDesctruct();
    void ReleaseInstance() { SelfDesctruct(); }

    void FadeInBackground() { fadeBackground("FadeIn", "FadeOut"); }
    void FadeOutBackground() { fadeBackground("FadeOut", "FadeIn"); }
    /// The base scene's canvas, for a panel with `fadeCanvas`.
    void FadeInCanvas() { fadeCanvasTo(1); }
    void FadeOutCanvas() { fadeCanvasTo(0); }

    /// A mini panel slides from `lerpStart` to `lerpEnd`, and back on `LerpRetour`.
    void SetLerpStart(engine::Vec2 position) { lerpStart = position; }
    void StartLerp() { run(LerpPosition()); }
    void LerpRetour() { retour = true; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    engine::Routine failSafe();
    engine::Routine LerpPosition();
    engine::Routine slide(engine::Vec2 from, engine::Vec2 to);
    void fadeBackground(std::string_view trigger, std::string_view opposite);
    void fadeCanvasTo(float alpha);

    engine::Ref<engine::Animator> backgroundAnimator;
    /// By default the panel's own object.
    engine::Ref<engine::Object> objectToDestroy;
    std::string audioClip;
    /// Hides the base scene's canvas while the panel is open.
    bool fadeCanvas = false;
    /// Its ground fills the screen and hides all below it once it is in: as it fades in, what lies below it is drawn
    /// from a picture, and as it fades out, it is.
    bool fillsTheScreen = false;
    engine::Vec2 lerpStart{0};
    engine::Vec2 lerpEnd{0};

    engine::RoutineHandle canvasFade;
    bool retour = false;
    bool panelReady = false;
    bool closing = false;
};

} // namespace game
