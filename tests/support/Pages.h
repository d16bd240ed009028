#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteLibrary.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace support {

/// The file of the page that holds the picture, or of the first page of a folder's pictures.
inline std::string pageOf(std::string_view address) {
    return std::string(engine::sprites().pagesOf(address).at(0));
}

/// The folder that the page holding the picture lies in: a folder's whole pages lie in the folder itself, each small
/// page in a folder of its own below it.
inline std::string folderOfPage(std::string_view address) {
    return std::filesystem::path(pageOf(address)).parent_path().filename().string();
}

/// The small page that the screens of every hour draw their icons from.
inline std::string everydayIconsPage() {
    return pageOf("icons/map");
}

/// The pictures of a folder that the images below the object draw; those hidden among them unless `inactive` skips
/// them.
inline std::set<std::string> picturesDrawnBelow(const engine::Object& object, std::string_view folder,
                                                engine::Inactive inactive = engine::Inactive::Include) {
    const std::string prefix = std::string(folder) + "/";
    std::set<std::string> pictures;
    for (const auto& image : object.findAllInChildren<engine::Image>(inactive)) {
        const std::string& address = image->sprite().address();
        if (address.starts_with(prefix)) pictures.insert(address);
    }
    return pictures;
}

/// The icons that the images below the object draw, those that start hidden among them.
inline std::set<std::string> iconsDrawnBelow(const engine::Object& object) {
    return picturesDrawnBelow(object, "icons");
}

} // namespace support
