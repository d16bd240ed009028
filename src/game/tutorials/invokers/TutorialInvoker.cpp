/*
 * Collects marks from derived classes and tests them all whenever cash changes. A mark that fires
 * loads its scene on top of the current one, but nothing here moves the setting on, so the mark
 * keeps matching until other code does.
 */
#include "game/tutorials/invokers/TutorialInvoker.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/util/Messenger.h"

namespace game {

ENGINE_COMPONENT(TutorialInvoker);

namespace {

constexpr std::string_view settingPrefix = "ActiveTutorial";
constexpr std::string_view scenePrefix = "TutorialScene";

} // namespace

void TutorialInvoker::onCreate() {
    Messenger::cashChanged.add(this, &TutorialInvoker::OnCashMoneyChanged);
}

void TutorialInvoker::LoadTutorialWhen(double minimumCashMoney, int activeTutorialValue, std::string sceneAvailable,
                                       std::string sceneAddendum) {
    invokeElements.push_back(
        {minimumCashMoney, activeTutorialValue, std::move(sceneAvailable), std::move(sceneAddendum)});
}

bool TutorialInvoker::fires(const InvokeElement& element) {
    // The addendum picks both names: "Chicago" gives the setting "ActiveTutorialChicago" and the
    // scene "TutorialSceneChicago".
    const std::string key = std::string(settingPrefix) + element.sceneAddendum;
    const double cash = GameManager::getCashMoney(GameManager::getCurrentLocation());
    const bool businessOpen = element.sceneAvailable.empty() || GameManager::isSceneAvailable(element.sceneAvailable);
    // Cash exactly equal to the mark does not fire it.
    return cash > element.minimumCashMoney && TutorialSettings::GetInt(key) == element.activeTutorialValue &&
           businessOpen;
}

void TutorialInvoker::OnCashMoneyChanged(double /*cash*/) {
    for (const InvokeElement& element : invokeElements) {
        if (!fires(element)) continue;
        const std::string scene = std::string(scenePrefix) + element.sceneAddendum;
        // Cash can change again while the scene is open, and this keeps a second copy from
        // loading.
        if (!SceneChangeManager::IsSceneLoaded(scene)) SceneChangeManager::LoadSceneAdditive(scene);
    }
}

} // namespace game
