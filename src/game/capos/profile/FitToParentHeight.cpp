/*
 * Scales the object to its parent's height, up to maxScale: parent 1200, own height 1000, cap 1.5
 * gives 1.2.
 */
#include "game/capos/profile/FitToParentHeight.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(FitToParentHeight);

void FitToParentHeight::describe(engine::Binding<FitToParentHeight>& bind) {
    ENGINE_BIND(maxScale);
}

void FitToParentHeight::lateUpdate() {
    object().setScale(std::min(object().parent()->size().y / object().size().y, maxScale));
}

} // namespace game
