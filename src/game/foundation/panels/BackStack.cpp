/*
 * Keeps the open panels in order and gives the back key to the last one. Each refresh drops dead,
 * hidden and closing panels from open, then adds live ones from existing whose returnTime has
 * passed. Both beginFrame and top refresh before they look at the stack.
 */
#include "game/foundation/panels/BackStack.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/foundation/util/DoubleClickSuppressor.h"

#include <algorithm>

namespace game {
namespace {

constexpr double secondsUntilReturn = 1;

} // namespace

BackStack::BackStack() {
    // Services take their turns in the order of their making, and the keys must have been read before ours.
    engine::input();
}

engine::Ref<BackStack::Panel> BackStack::top() {
    refresh();
    return open.empty() ? nullptr : open.back();
}

bool BackStack::contains(const Panel& panel) {
    return std::ranges::any_of(open, [&panel](const auto& entry) { return entry.get() == &panel; });
}

bool BackStack::isClosing() const {
    // Searches existing, since refresh takes closing panels out of open.
    return std::ranges::any_of(existing,
                               [](const auto& panel) { return panel && panel->isLive() && panel->isClosing(); });
}

void BackStack::push(Panel& panel) {
    // Removing first moves a panel that is already in the stack to the top instead of listing it
    // twice.
    remove(panel);
    open.emplace_back(panel);
}

void BackStack::remove(Panel& panel) {
    std::erase(open, engine::Ref<Panel>(panel));
    panel.returnTime = engine::clock().unscaledTime() + secondsUntilReturn;
}

void BackStack::remove(std::string_view objectName) {
    // Loops over a copy because remove erases from open.
    for (const auto& panel : std::vector(open)) {
        if (panel && panel->name() == objectName) remove(*panel);
    }
}

void BackStack::clearPanelAndScenesDictionary() {
    for (const auto& panel : std::vector(open)) {
        if (panel) remove(*panel);
    }
}

void BackStack::beginFrame() {
    refresh();
    backKeyLeftOver = false;
    // While scenes switch, the key is dropped and not reported as left over.
    if (!engine::input().wasBackPressed() || SceneChangeManager::isSwitching()) return;

    const engine::Ref<Panel> panel = top();
    if (!panel)
        backKeyLeftOver = !isClosing();
    else if (!DoubleClickSuppressor::suppress())
        engine::guarded(*panel, [&panel] { panel->OnExitButtonClicked(); });
}

void BackStack::refresh() {
    std::erase_if(existing, [](const auto& panel) { return !panel; });
    std::erase_if(open, [](const auto& panel) { return !panel || !panel->isLive() || panel->isClosing(); });
    // onFirstShown may create panels, whose constructors append to existing, hence the copy.
    for (const auto& panel : std::vector(existing))
        engine::guarded(*panel, [&] { refresh(*panel); });
}

void BackStack::refresh(Panel& panel) {
    if (!panel.isLive()) {
        // A hidden panel forgets its delay, so it can enter on the first refresh after it is shown
        // again.
        panel.returnTime = 0;
        return;
    }
    // A panel removed at 10.0 while still open has a returnTime of 11.0: it is passed over at 10.5
    // and pushed from 11.0 on.
    if (!contains(panel) && !panel.isClosing() && engine::clock().unscaledTime() >= panel.returnTime) push(panel);
    if (!std::exchange(panel.wasShown, true)) panel.onFirstShown();
}

} // namespace game
