/*
 * Runs a panel from opening to closing by setting animator triggers and taking calls back from key
 * frames. onEnable starts the fades and a fail-safe timer; AfterIntro or PanelReady sets
 * panelReady, which keeps that timer from stepping in. ClosePanel sets closing and starts the
 * outro, whose key frames can hide, destroy or unload the panel. onDisable then undoes what
 * closing changed, so that the panel can open again.
 */
#include "game/foundation/panels/DefaultPanel.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Sorting.h"
#include "engine/graphics/Stage.h"
#include "engine/scenefile/Blueprints.h"
#include "game/foundation/scenes/SceneChangeManager.h"

namespace game {
namespace {

using engine::Animator;
using engine::CanvasGroup;

constexpr double failSafeSeconds = 2;
constexpr double slideSeconds = 1.0 / 6;
constexpr double canvasFadeSeconds = 0.25;
constexpr float soundVolume = 0.4f;
/// Tutorial hints lie over the rest of their screen at orders up to 20.
constexpr int overTheScreensHints = 30;

engine::Ref<CanvasGroup> baseCanvasGroup() {
    // The first name found wins, so a scene with both "GameCanvas" and "Canvas" yields
    // "GameCanvas".
    for (const char* name : {"MapCanvas", "QuarterCanvas", "GameCanvas", "Canvas"}) {
        if (const auto canvas = engine::scenes().base().holder().find(name)) return canvas->getOrAdd<CanvasGroup>();
    }
    return nullptr;
}

/// True while the object draws at its screen's own order, where the hints of a tutorial, which set orders of their
/// own, lie over it.
bool liesUnderTheScreensHints(const engine::Object& object) {
    // Starts at the object itself and walks up to the root; one canvas with its own order on the
    // way is enough for false.
    for (const engine::Object* holder = &object; holder; holder = holder->parent().get()) {
        const auto canvas = holder->find<engine::Canvas>();
        if (canvas && canvas->hasOwnOrder()) return false;
    }
    return true;
}

// Works on the scene's blueprint, before its objects are made, so the field is compared as text
// and only "true" counts. The search goes down through the children and stops at the first match.
bool opensFillingTheScreen(const engine::ObjectBlueprint& object) {
    const auto isFilling = [](const engine::ComponentBlueprint& component) {
        return component.type->name() == "DefaultPanel" &&
               std::ranges::any_of(component.fields, [](const engine::XmlAttribute& field) {
                   return field.name == "fillsTheScreen" && field.value == "true";
               });
    };
    if (std::ranges::any_of(object.components, isFilling)) return true;
    return std::ranges::any_of(object.children, [](const auto& child) { return opensFillingTheScreen(*child); });
}

} // namespace

ENGINE_COMPONENT(DefaultPanel);

bool DefaultPanel::fillsTheScreenIn(std::string_view scene) {
    if (!engine::Scenes::exists(scene)) return false;
    try {
        return opensFillingTheScreen(*engine::service<engine::Blueprints>().scene(scene));
    } catch (const std::exception&) {
        // The load that follows reports what is wrong with the file.
        return false;
    }
}

void DefaultPanel::describe(engine::Binding<DefaultPanel>& bind) {
    ENGINE_BIND(backgroundAnimator, objectToDestroy, audioClip, fadeCanvas, fillsTheScreen, lerpStart, lerpEnd,
                introStarted, introFinished, outroStarted, outroFinished, ClosePanel, OnIntro, AfterIntro, OnOutro,
                AfterOutro, PanelReady, PlayAnimationSound, UnloadScene, DeactivatePanel, SelfDesctruct,
                ReleaseInstance, FadeInBackground, FadeOutBackground, FadeInCanvas, FadeOutCanvas, SetLerpStart,
                StartLerp, LerpRetour);
}

void DefaultPanel::ClosePanel() {
    // A second call during the outro must not set the triggers again.
    if (closing) return;

    FadeOutBackground();
    const auto animator = find<Animator>();
    // Returns with closing still false, since no outro will play that could end it.
    if (!animator || !isLive()) return;

    closing = true;
    if (fillsTheScreen) engine::stage().holdWhole(object());
    object().getOrAdd<CanvasGroup>().setInteractable(false);
    FadeInCanvas();
    animator->setBool("Bonus", false);
    // A fail-safe trigger that is still pending could otherwise compete with the outro.
    animator->resetTrigger("FailSafe");
    animator->setTrigger("ClosePanel");
}

void DefaultPanel::AfterIntro() {
    // Lets go of the picture that onEnable asked for with holdBelow.
    engine::stage().releaseStill(object());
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

void DefaultPanel::onCreate() {
    // A panel that opens into a screen such as a business covers all of it. A group, so that the canvases inside the
    // panel keep their places among its own parts.
    if (liesUnderTheScreensHints(object()))
        object().getOrAdd<engine::SortingGroup>().setSortingOrder(overTheScreensHints);
}

void DefaultPanel::onEnable() {
    // Without this, a panel that is opened again would still count as ready from last time, and
    // failSafe would do nothing.
    panelReady = false;
    if (fillsTheScreen) engine::stage().holdBelow(object());
    FadeOutCanvas();
    FadeInBackground();
    run(failSafe());
}

void DefaultPanel::onDisable() {
    // Only ClosePanel sets closing, and it also adds the CanvasGroup, so get finds one here.
    // Without this step a panel that is shown again would answer no taps.
    if (std::exchange(closing, false)) get<CanvasGroup>().setInteractable(true);
    // Set at once, not faded, so the base canvas shows again even if the panel was hidden without
    // ClosePanel.
    if (const auto canvas = fadeCanvas ? baseCanvasGroup() : nullptr) canvas->setAlpha(1);
}

engine::Routine DefaultPanel::failSafe() {
    co_await engine::realSeconds(failSafeSeconds);
    const auto animator = find<Animator>();
    // Nothing is left to rescue if the intro has reported in, the outro has begun or there is no
    // animator.
    if (panelReady || closing || !animator) co_return;

    animator->setTrigger("FailSafe");
    // The fail-safe opens the panel without its intro's end, which would have let go of the still below it.
    engine::stage().releaseStill(object());
    // The slide may not have been started by now, so a mini panel is put straight at its end
    // position.
    if (animator->controllerName() == "MiniPanel") object().setPosition(lerpEnd);
}

engine::Routine DefaultPanel::LerpPosition() {
    co_await slide(lerpStart, lerpEnd);
    // If LerpRetour came during the slide in, the condition already holds and the panel turns back
    // as soon as it arrives. Clearing retour makes the next StartLerp wait again.
    co_await engine::until([this] { return retour; });
    retour = false;
    co_await slide(lerpEnd, lerpStart);
}

engine::Routine DefaultPanel::slide(engine::Vec2 from, engine::Vec2 to) {
    return engine::realTween(slideSeconds, [=, this](float share) { object().setPosition(glm::mix(from, to, share)); });
}

void DefaultPanel::fadeBackground(std::string_view trigger, std::string_view opposite) {
    if (!backgroundAnimator) return;
    // The opposite trigger may still be waiting and would undo this fade once taken.
    backgroundAnimator->resetTrigger(opposite);
    backgroundAnimator->setTrigger(trigger);
}

void DefaultPanel::fadeCanvasTo(float alpha) {
    const auto canvas = fadeCanvas ? baseCanvasGroup() : nullptr;
    if (!canvas) return;

    // Two tweens running on the same alpha would overwrite each other.
    canvasFade.stop();
    // Starts from the present alpha, so an interrupted fade turns round without a jump: from 0.4
    // towards 1, a share of 0.5 gives 0.7.
    canvasFade = run(engine::realTween(canvasFadeSeconds, [canvas, alpha, from = canvas->alpha()](float share) {
        if (canvas) canvas->setAlpha(engine::lerp(from, alpha, share));
    }));
}

} // namespace game
