/*
 * Shows a unit's manager at his post, or a vacancy, and starts his effect on a tap.
 * `setManagerInfos` polls the unit at each tick of a timer, sums up what decides the pictures in a
 * `Look`, and calls `dress` just when that differs from the last one. The countdown text is
 * written at every poll outside the ready phase, and the glow moves on with every `update` while
 * the effect is active.
 */
#include "game/idle/managers/ManagerPost.h"

#include "engine/graphics/CanvasGroup.h"
#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/Worker.h"
#include "game/idle/managers/ManagerLooks.h"
#include "game/idle/units/IdleBase.h"

namespace game {

using Phase = ManagerObject::Phase;

ENGINE_COMPONENT(ManagerPost);

void ManagerPost::describe(engine::Binding<ManagerPost>& bind) {
    ENGINE_BIND(unit, glow, timeText);
}

void ManagerPost::onEnable() {
    run(Worker::HeadBob(child("Figure/Head")));
}

void ManagerPost::start() {
    // A unit bound beforehand is kept; otherwise the post looks for one among its parents.
    if (!unit) unit = object().findInParents<IdleBase>();
    onTap(this, get<engine::Button>(), &ManagerPost::OnManagerButtonClicked);
    onTap(this, "Figure/EffectPanel", &ManagerPost::OnEffectButtonClicked);
    setManagerInfos();
}

void ManagerPost::update() {
    if (tickTimer.tick()) setManagerInfos();
    // Kept outside the timer, as steps 0.3 apart would make the glow jerk.
    if (shown && shown->phase == Phase::Active) pulseGlow();
}

void ManagerPost::OnManagerButtonClicked() {
    constexpr std::string_view panel = "RecruitManagerScene";
    if (SceneChangeManager::waitingForStorySceneToLoad) return;

    // A panel that is already loaded may belong to another unit, so it is unloaded before the
    // dialog starts with this one.
    if (SceneChangeManager::IsSceneLoaded(panel)) SceneChangeManager::UnloadAllAdditiveScenes();
    SceneChangeManager::LoadSceneAndStartDialog<engine::Ref<IdleBase>>(panel, unit);
}

void ManagerPost::OnEffectButtonClicked() {
    if (ManagerObject* manager = unit->getIdleManagerIdle().getManager()) IdleManager::startEffectOf(*manager);
    // Shows the new phase at once instead of at the next tick.
    setManagerInfos();
}

void ManagerPost::setManagerInfos() {
    ManagerObject* manager = unit->getIdleManagerIdle().getManager();
    std::optional<Look> look;
    if (manager) look = Look{manager->title, manager->spriteIndex, manager->effectType, manager->phase()};

    // `exchange` stores the new look and returns the old one, so a single line compares and
    // remembers. The phase is part of the look, so the end of an effect also gets here.
    if (std::exchange(shown, look) != look) {
        child("Vacancy").setActive(!look);
        child("Figure").setActive(look.has_value());
        if (look) dress(*manager, look->phase);
    }
    // A ready manager has no countdown, and past this line `manager` is not null, because `look`
    // is set only together with it.
    if (!look || look->phase == Phase::Ready) return;

    const float seconds =
        manager->isActive() ? manager->getRemainingEffectTime() : manager->getRemainingCoolingDownTime();
    timeText->setText(ManagerObject::SecondsToTimeString(seconds));
}

void ManagerPost::dress(const ManagerObject& manager, Phase phase) {
    const engine::Color color = managerLooks::colorOf(manager.title);
    get<engine::Image>("Figure/Body").setSprite(managerLooks::body(manager));
    get<engine::Image>("Figure/Head").setSprite(managerLooks::head(manager));
    get<engine::Image>("Figure/EffectPanel/Image").setSprite(managerLooks::effectIcon(manager));

    glow->setColor(color);
    glow->object().setActive(phase == Phase::Active);
    child("Figure/EffectPanel").setActive(phase == Phase::Ready);
    child("Figure/Countdown").setActive(phase != Phase::Ready);
    get<engine::CanvasGroup>("Figure/Countdown").setAlpha(phase == Phase::Active ? 1 : 0.8f);
    timeText->setColor(phase == Phase::Active ? color : engine::Color{1, 1, 1, 1});
}

void ManagerPost::pulseGlow() {
    constexpr float period = 1.2f;
    glowProgress += engine::clock().deltaTime() / period;
    // Progress runs from 0.2 to 1.2, which takes 1.2 seconds. The alpha below goes from 0.8 down
    // to 0.4 at progress 0.6, up to 1.0 at the end, and starts again at 0.8. `period` is both the
    // divisor and the upper limit, so changing it alters the brightest point as well as the pace.
    if (glowProgress > period) glowProgress = 0.2f;
    glow->setAlpha(std::abs(glowProgress - 0.6f) + 0.4f);
}

} // namespace game
