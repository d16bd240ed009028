#pragma once

#include "engine/graphics/Image.h"

namespace game {

namespace UIFX {

inline void GreyScale(engine::Image& image) {
    image.setSaturation(0);
}

} // namespace UIFX

} // namespace game
