/*
 * Builds the arrow under `ButtonsPanel` on the first call, keeps the reference in engine state and
 * returns that same reference from then on.
 */
#include "game/tutorials/arrows/BouncingArrow4Boost.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(BouncingArrow4Boost);

namespace {

constexpr const char* arrowName = "BouncingArrow4Boost";

} // namespace

engine::Ref<BouncingArrow4Boost> BouncingArrow4Boost::Instance() {
    if (instance) return instance;
    // An object of this name without a stored reference was not made here, so the caller gets null
    // and has to check for it.
    if (engine::findObject(arrowName)) {
        VexLogger::Error("BouncingArrow4Boost already instantiated!!!");
        return nullptr;
    }

    engine::Object& arrow = engine::instantiate(arrowName, engine::getObject("ButtonsPanel"));
    arrow.setName(arrowName);
    instance = arrow.get<BouncingArrow4Boost>();
    instance->reset();
    return instance;
}

void BouncingArrow4Boost::reset() {
    SetActive(false);
    const engine::Object& button = child("../AdBoostButton/Button");
    object().setWorldPosition(button.worldPosition() + engine::Vec2{0, button.size().y});
}

} // namespace game
