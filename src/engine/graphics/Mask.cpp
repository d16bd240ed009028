/*
 * Registers the mask as a component; it has no fields to bind.
 */
#include "engine/graphics/Mask.h"

#include "engine/scenefile/Binding.h"

namespace engine {

ENGINE_COMPONENT(Mask);

} // namespace engine
