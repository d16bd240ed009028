/*
 * Finds and reads asset files through an ordered list of root folders, where the first root that
 * has a file wins. The text and table readers reach their files through findAsset, while
 * listAssets walks every root and merges the results with the same precedence. A root has to be
 * added before the lookups that should see it.
 */
#include "engine/scenefile/Assets.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The topmost comes first.
std::vector<fs::path>& roots() {
    static std::vector<fs::path> folders{programFolder() / "assets"};
    return folders;
}

} // namespace

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A folder that is already listed keeps its place. Paths are compared as they are written.
void addAssetRoot(const fs::path& folder) {
    if (std::ranges::find(roots(), folder) == roots().end()) roots().insert(roots().begin(), folder);
}

std::optional<fs::path> findAsset(std::string_view relativePath) {
    for (const fs::path& root : roots()) {
        if (fs::path file = root / relativePath; fs::exists(file)) return file;
    }
    return std::nullopt;
}

std::string readAsset(std::string_view relativePath) {
    const auto file = findAsset(relativePath);
    if (!file) throw std::runtime_error(fmt::format("the asset \"{}\" is missing", relativePath));
    return readTextFile(*file);
}

std::string readTextFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));

    std::ostringstream text;
    // An empty file puts the string stream into a failed state, but the result is still an empty
    // string.
    text << stream.rdbuf();
    return std::move(text).str();
}

std::string readTableText(std::string_view relativePath) {
    // The generated folder is searched in all roots first, so a generated table in the lowest root
    // still beats one under tables/ in the topmost.
    const auto generated = findAsset(fmt::format("generated/{}", relativePath));
    return generated ? readTextFile(*generated) : readAsset(fmt::format("tables/{}", relativePath));
}

CsvTable readTable(std::string_view relativePath, char separator) {
    return {readTableText(relativePath), relativePath, separator};
}

AssetList listAssets(std::string_view folder, std::string_view extension) {
    AssetList list;
    for (const fs::path& root : roots()) {
        const fs::path top = root / folder;
        if (!fs::is_directory(top)) continue;

        for (const fs::path& file : fs::recursive_directory_iterator(top)) {
            // The map keeps the first entry for an address, so the upper root wins. Below a top of
            // "assets/scenes", the file "assets/scenes/town/Shop.xml" gets the address
            // "town/Shop".
            if (file.extension() == extension) list.emplace(file.lexically_relative(top).replace_extension(), file);
        }
    }
    return list;
}

} // namespace engine
