/*
 * Binds the fields that graphics share, and passes changes of preferred size to the stage's
 * listener, if one is set.
 */
#include "engine/graphics/Graphic.h"

#include "engine/graphics/Stage.h"
#include "engine/scenefile/Binding.h"

namespace engine {

ENGINE_COMPONENT(Graphic);

void Graphic::describe(Binding<Graphic>& bind) {
    bind.inherit<Sorted>();
    bind.field("color", &Graphic::setColor);
    bind.field("alpha", &Graphic::setAlpha);
    bind.field("blend", &Graphic::setBlend);
    bind.field("takesTaps", &Graphic::setTakesTaps);
}

bool Graphic::takesTaps() const {
    // An explicit false is a choice too; the subclass decides only while none was made.
    return tapChoice ? *tapChoice : takesTapsByDefault();
}

void Graphic::notifyPreferredSizeChanged() {
    if (const auto& listener = stage().onPreferredSizeChanged) listener(*this);
}

} // namespace engine
