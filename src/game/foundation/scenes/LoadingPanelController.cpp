#include "game/foundation/scenes/LoadingPanelController.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/Text.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/text/CommonTexts.h"

namespace game {
namespace {

constexpr double fadeInSeconds = 0.25;
constexpr double fadeOutSeconds = 0.5;
constexpr double settleSeconds = 0.5;
/// The account's first request runs on this object, and needs a moment.
constexpr double lingerSeconds = 2.5;
/// The longest that the screen stays over a scene whose pictures are still being read; the rest are then read as
/// they are drawn.
constexpr double longestWaitForPictures = 1.5;

} // namespace

ENGINE_COMPONENT(LoadingPanelController);

void LoadingPanelController::describe(engine::Binding<LoadingPanelController>& bind) {
    ENGINE_BIND(loadingBar, loadingPercentText, cityText, pictures);
}

void LoadingPanelController::onCreate() {
    instance = this;
    showCity();
    run(cover());
}

engine::Routine LoadingPanelController::cover() {
    auto& group = get<engine::CanvasGroup>();
    const bool coversAnotherScene = engine::scenes().count() > 1;
    co_await engine::realTween(fadeInSeconds, [=, this, &group](float share) {
        if (coversAnotherScene) group.setAlpha(share);
        showProgress(share / 2);
    });

    object().keepAcrossScenes();
    isAnimating = true;
    co_await loadTarget();

    co_await engine::realTween(fadeOutSeconds, [&group](float share) { group.setAlpha(1 - share); });
    group.setBlocksTaps(false);
    object().destroyChildren();
    engine::pagesAhead().noteCoverGone();
    co_await engine::realSeconds(settleSeconds);
    isAnimating = false;
    co_await engine::realSeconds(lingerSeconds);
    object().destroy();
}

engine::Routine LoadingPanelController::loadTarget() {
    co_await engine::until([] { return !sceneToLoad.empty(); });
    const engine::Ref<engine::Scene> ownScene = engine::scenes().find("LoadingScene");

    const engine::SceneRequest request = engine::scenes().load(sceneToLoad);
    request.allowActivation(false);
    co_await engine::nextFrame();
    showProgress(request.progress());
    request.allowActivation(true);
    co_await request;
    showProgress(1);
    // The target's pictures are asked for with the request, so that they are read once the scene that it replaces has
    // let go of its own, and the screen stays over the target until they are in hand.
    co_await engine::pagesInHand(longestWaitForPictures);

    // Still there only if the target could not be read. The old scene is then all that the player has.
    if (ownScene) engine::scenes().unload(*ownScene);
}

void LoadingPanelController::showCity() {
    std::string sceneId = getSceneIdFromSceneName(sceneToLoad);
    if (sceneId.empty()) sceneId = GameManager::getActiveSceneId();
    if (sceneId.empty()) sceneId = firstSceneId;

    const Location location = std::min(locationOf(sceneId), Location::EventLocation);
    pictures.at(static_cast<std::size_t>(location) - 1)->setActive(true);
    cityText->setText(cityName(location));
}

void LoadingPanelController::showProgress(float share) {
    loadingBar->setFillAmount(share);
    loadingPercentText->setText(engine::formatNumber(share, "P0"));
}

} // namespace game
