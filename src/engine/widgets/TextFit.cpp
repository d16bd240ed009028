#include "engine/widgets/TextFit.h"

#include "engine/graphics/Text.h"
#include "engine/scenefile/Binding.h"

#include <cmath>

namespace engine {

ENGINE_COMPONENT(TextFit);

float TextFit::contentSize(int axis) const {
    const Text& label = get<Text>();
    // Rounded up: a box that is a hair too small would wrap or shrink the text.
    return std::ceil(axis == 0 ? label.preferredWidth() : label.preferredHeight(object().size().x));
}

} // namespace engine
