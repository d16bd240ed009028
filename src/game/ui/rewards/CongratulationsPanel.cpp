/*
 * Gives the animation clips and buttons of the popup their actions; Exit only sets a trigger, and
 * the scene stays loaded until Close is called.
 */
#include "game/ui/rewards/CongratulationsPanel.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/foundation/Foundation.h"

namespace game {

namespace {

constexpr float bangScale = 5;

} // namespace

ENGINE_COMPONENT(CongratulationsPanel);

void CongratulationsPanel::describe(engine::Binding<CongratulationsPanel>& bind) {
    ENGINE_BIND(_bangPrefab, Exit, Bang, PlaySound, Close);
}

void CongratulationsPanel::Exit() {
    if (!DoubleClickSuppressor::suppress()) get<engine::Animator>().setTrigger("Exit");
}

void CongratulationsPanel::Bang() {
    _bangPrefab.instantiate(object()).setScale(bangScale);
}

void CongratulationsPanel::PlaySound() {
    // The fanfare obeys the music switch, not the one for sound.
    if (GameManager::musicOn) get<engine::AudioSource>().play();
}

void CongratulationsPanel::Close() {
    // Unloads only the scene that holds this panel.
    SceneChangeManager::UnloadScene(object().scene());
}

} // namespace game
