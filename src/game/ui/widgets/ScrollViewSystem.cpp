/*
 * Polls two held buttons on each frame and moves the list by one fixed step for each.
 */
#include "game/ui/widgets/ScrollViewSystem.h"

#include "engine/Engine.h"
#include "engine/widgets/ScrollView.h"

namespace game {

ENGINE_COMPONENT(ScrollButton);
ENGINE_COMPONENT(ScrollViewSystem);

void ScrollViewSystem::describe(engine::Binding<ScrollViewSystem>& bind) {
    ENGINE_BIND(_topButton, _bottomButton, scrollSpeed);
}

void ScrollViewSystem::update() {
    auto& list = get<engine::ScrollView>();
    // Down is towards 0. The limit is tested before the step, so from 0 one more step is still
    // asked for.
    if (_bottomButton->isDown && list.verticalPosition() >= 0) {
        list.setVerticalPosition(list.verticalPosition() - scrollSpeed);
    }
    // No `else`: with both held in mid-range, the two steps cancel out.
    if (_topButton->isDown && list.verticalPosition() <= 1) {
        list.setVerticalPosition(list.verticalPosition() + scrollSpeed);
    }
}

} // namespace game
