/*
 * Resolves texts through one translator shared by the whole program; until one is installed, every
 * key counts as unknown and throws.
 */
#include "engine/scenefile/Translator.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

Translator installed;

} // namespace

void setTranslator(Translator translator) {
    installed = std::move(translator);
}

std::string resolveText(std::string_view written) {
    if (!written.starts_with('@')) return std::string(written);

    const std::string_view key = written.substr(1);
    // "@@Name" comes out as "@Name", without a look-up.
    if (key.starts_with('@')) return std::string(key);

    std::optional<std::string> text = installed ? installed(key) : std::nullopt;
    if (!text) throw std::runtime_error(fmt::format("there is no text \"{}\"", key));
    return std::move(*text);
}

} // namespace engine
