#pragma once

#include "engine/graphics/SpriteLibrary.h"

#include <string>
#include <string_view>

namespace support {

/// The file of the page that holds the picture, or of the first page of a folder's pictures.
inline std::string pageOf(std::string_view address) {
    return std::string(engine::sprites().pagesOf(address).at(0));
}

} // namespace support
