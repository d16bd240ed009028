#pragma once

#include <filesystem>

namespace engine {

/// How many seconds a .wav or .ogg file lasts, told from its headers without decoding it. Zero if they do not say.
float soundFileSeconds(const std::filesystem::path& file);

} // namespace engine
