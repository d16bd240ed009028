#include "game/foundation/panels/DefaultPanel.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/CanvasGroup.h"
#include "game/foundation/scenes/SceneChangeManager.h"

namespace game {
namespace {

using engine::Animator;
using engine::CanvasGroup;

constexpr double failSafeSeconds = 2;
constexpr double slideSeconds = 1.0 / 6;
constexpr double canvasFadeSeconds = 0.25;
constexpr float soundVolume = 0.4f;

engine::Ref<CanvasGroup> baseCanvasGroup() {
    for (const char* name : {"MapCanvas", "QuarterCanvas", "GameCanvas", "Canvas"}) {
        if (const auto canvas = engine::scenes().base().holder().find(name)) return canvas->getOrAdd<CanvasGroup>();
    }
    return nullptr;
}

} // namespace

ENGINE_COMPONENT(DefaultPanel);

void DefaultPanel::describe(engine::Binding<DefaultPanel>& bind) {
    ENGINE_BIND(backgroundAnimator, objectToDestroy, audioClip, fadeCanvas, lerpStart, lerpEnd, introStarted,
                introFinished, outroStarted, outroFinished, ClosePanel, OnIntro, AfterIntro, OnOutro, AfterOutro,
                PanelReady, PlayAnimationSound, UnloadScene, DeactivatePanel, SelfDesctruct, ReleaseInstance,
                FadeInBackground, FadeOutBackground, FadeInCanvas, FadeOutCanvas, SetLerpStart, StartLerp, LerpRetour);
}

void DefaultPanel::ClosePanel() {
    if (closing) return;

    FadeOutBackground();
    const auto animator = find<Animator>();
    if (!animator || !isLive()) return;

    closing = true;
    object().getOrAdd<CanvasGroup>().setInteractable(false);
    FadeInCanvas();
    animator->setBool("Bonus", false);
    animator->resetTrigger("FailSafe");
    animator->setTrigger("ClosePanel");
}

void DefaultPanel::AfterIntro() {
    introFinished();
    panelReady = true;
}

void DefaultPanel::PlayAnimationSound() {
    if (!audioClip.empty()) engine::mixer().playOnce(audioClip, soundVolume);
}

void DefaultPanel::UnloadScene() {
    SceneChangeManager::UnloadScene(object().scene());
}

void DefaultPanel::SelfDesctruct() {
    (objectToDestroy ? *objectToDestroy : object()).destroy();
}

void DefaultPanel::onEnable() {
    panelReady = false;
    FadeOutCanvas();
    FadeInBackground();
    run(failSafe());
}

void DefaultPanel::onDisable() {
    if (std::exchange(closing, false)) get<CanvasGroup>().setInteractable(true);
    if (const auto canvas = fadeCanvas ? baseCanvasGroup() : nullptr) canvas->setAlpha(1);
}

engine::Routine DefaultPanel::failSafe() {
    co_await engine::realSeconds(failSafeSeconds);
    const auto animator = find<Animator>();
    if (panelReady || closing || !animator) co_return;

    animator->setTrigger("FailSafe");
    if (animator->controllerName() == "MiniPanel") object().setPosition(lerpEnd);
}

engine::Routine DefaultPanel::LerpPosition() {
    co_await slide(lerpStart, lerpEnd);
    co_await engine::until([this] { return retour; });
    retour = false;
    co_await slide(lerpEnd, lerpStart);
}

engine::Routine DefaultPanel::slide(engine::Vec2 from, engine::Vec2 to) {
    return engine::realTween(slideSeconds, [=, this](float share) { object().setPosition(glm::mix(from, to, share)); });
}

void DefaultPanel::fadeBackground(std::string_view trigger, std::string_view opposite) {
    if (!backgroundAnimator) return;
    backgroundAnimator->resetTrigger(opposite);
    backgroundAnimator->setTrigger(trigger);
}

void DefaultPanel::fadeCanvasTo(float alpha) {
    const auto canvas = fadeCanvas ? baseCanvasGroup() : nullptr;
    if (!canvas) return;

    canvasFade.stop();
    canvasFade = run(engine::realTween(canvasFadeSeconds, [canvas, alpha, from = canvas->alpha()](float share) {
        if (canvas) canvas->setAlpha(engine::lerp(from, alpha, share));
    }));
}

} // namespace game
