/*
 * Gives an object a surface to be tapped on when none of its enabled graphics takes taps; disabled
 * graphics don't count.
 */
#include "engine/input/HitArea.h"

#include "engine/scenefile/Binding.h"

namespace engine {

ENGINE_COMPONENT(HitArea);

void HitArea::ensureOn(Object& object) {
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->isEnabled() && graphic->takesTaps()) return;
    }
    object.add<HitArea>();
}

} // namespace engine
