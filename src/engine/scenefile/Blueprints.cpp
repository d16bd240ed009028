/*
 * Caches scenes and templates in two layers: parsed XML by file path and finished blueprints by
 * the requested name. BlueprintReader fetches nested templates as XML and reads them anew at each
 * use, since parameters can differ. A failed read throws before anything is stored in the layer
 * that failed.
 */
#include "engine/scenefile/Blueprints.h"

#include "engine/base/Strings.h"
#include "engine/scenefile/BlueprintReader.h"

#include <fmt/format.h>

namespace engine {

Blueprints::Blueprint Blueprints::scene(std::string_view name) {
    if (const auto known = readScenes.find(name); known != readScenes.end()) return known->second;

    const auto blueprint = BlueprintReader::readScene(sceneFiles.source(name));
    blueprint->name = sceneFiles.path(name).stem();
    return readScenes.emplace(name, blueprint).first->second;
}

// Read without parameters, so the template's defaults apply.
Blueprints::Blueprint Blueprints::objectTemplate(std::string_view address) {
    if (const auto known = readTemplates.find(address); known != readTemplates.end()) return known->second;
    return readTemplates.emplace(address, BlueprintReader::readTemplate(templateSource(address))).first->second;
}

Blueprints::Files::Files(std::string_view folder) : folder(folder), byAddress(listAssets(folder, ".xml")) {
    for (const auto& [address, file] : byAddress)
        byName.emplace(toLower(file.stem().string()), file);
}

// Also true for a bare name that several files share, for which path then throws.
bool Blueprints::Files::contains(std::string_view name) const {
    return byAddress.contains(name) || byName.contains(toLower(name));
}

// An exact address wins. Otherwise "Shop" matches any file whose stem is "shop" in lower case, and
// there must be just one.
const std::filesystem::path& Blueprints::Files::path(std::string_view name) const {
    if (const auto entry = byAddress.find(name); entry != byAddress.end()) return entry->second;

    const std::string key = toLower(name);
    const std::size_t count = byName.count(key);
    if (count != 1) throw std::runtime_error(fmt::format("{} files in {} are named \"{}\"", count, folder, name));
    return byName.find(key)->second;
}

// Keyed by path, so an address and a bare name lead to the same element. Map entries do not move
// when others are added, so the references stay good.
const XmlElement& Blueprints::Files::source(std::string_view name) {
    const std::filesystem::path& file = path(name);
    const auto known = sources.find(file);
    return known != sources.end() ? known->second : sources.emplace(file, readXmlFile(file)).first->second;
}

} // namespace engine
