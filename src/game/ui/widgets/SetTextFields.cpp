/*
 * Draws one tip at the start and switches the others off.
 */
#include "game/ui/widgets/SetTextFields.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"

namespace game {

ENGINE_COMPONENT(SetTextFields);

void SetTextFields::describe(engine::Binding<SetTextFields>& bind) {
    ENGINE_BIND(tips);
}

void SetTextFields::start() {
    if (tips.empty()) return;

    const engine::Ref<engine::Object> chosen = engine::random().pick(tips);
    // Each tip is set, so it does not matter which ones the scene file left active.
    for (const auto& tip : tips)
        tip->setActive(tip == chosen);
}

} // namespace game
