/*
 * Creates the Don when his conditions are met and ends his offer. The update waits for tutorial,
 * chapter, time in the scene and the pause since the last offer, then draws an offer and hands it
 * to the figure. resetTimer closes the cycle by starting that pause.
 */
#include "game/progression/don/DonBonusController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/time/StoredTime.h"
#include "game/progression/don/DonBonus.h"
#include "game/progression/don/DonPanelController.h"
#include "game/story/StoryQuestManager.h"

namespace game {

namespace {

using namespace std::chrono_literals;

constexpr StoredTime lastOfferEnd{"LastDonBonus"};
constexpr auto waitBeforeNextOffer = 2min;
constexpr int firstTutorialStep = 38;
constexpr int firstChapterCounter = 2;

} // namespace

ENGINE_COMPONENT(DonBonusController);

void DonBonusController::describe(engine::Binding<DonBonusController>& bind) {
    ENGINE_BIND(_instanceParent, interpolationPeriod);
}

void DonBonusController::start() {
    DonPanelController::donBonusSceneOpened = false;
}

bool DonBonusController::IsButtonReady() {
    const std::chrono::milliseconds elapsed = lastOfferEnd.elapsed();
    // A negative time means the clock was set back; it counts as ready, so the player need not
    // wait for the clock to catch up.
    return elapsed > waitBeforeNextOffer || elapsed < 0ms;
}

void DonBonusController::update() {
    if (TutorialSettings::GetInt(firstSceneId) < firstTutorialStep) return;
    if (StoryQuestManager::chapterCounter < firstChapterCounter) return;
    time += engine::clock().deltaTime();
    // The time is never reset, so after the first visit only the pause and the open scene or
    // figure hold him back.
    if (time < interpolationPeriod || _donBonus || DonPanelController::donBonusSceneOpened || !IsButtonReady()) return;

    _donBonus = engine::instantiate("progression/DonBonus", _instanceParent).get<DonBonus>();
    _donBonus->show(DonOffer::draw(epicDonBonusChanceAsDecimal));
}

void DonBonusController::resetTimer() {
    lastOfferEnd.setToNow();
    platform::preferences().deleteKey("EpicDon");
    if (_donBonus) _donBonus->CloseAndDestroy();
}

} // namespace game
