#pragma once

#include "engine/base/CsvTable.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The folder that the running program lies in. The baked assets are in its "assets".
std::filesystem::path programFolder();

/// Lays another folder of assets over the game's, for fixtures. It counts for worlds that are made afterwards.
void addAssetRoot(const std::filesystem::path& folder);

/// The file at a path such as "art/index.tsv", if there is one.
std::optional<std::filesystem::path> findAsset(std::string_view relativePath);
/// Throws when the file is missing.
std::string readAsset(std::string_view relativePath);
std::string readTextFile(const std::filesystem::path& file);

/// A written or generated file by its path below assets/tables/, such as "capos/CapoLevels.csv".
std::string readTableText(std::string_view relativePath);
CsvTable readTable(std::string_view relativePath, char separator = ',');

/// All files with that extension below a folder, by address: their path from there, without the extension.
using AssetList = std::map<std::string, std::filesystem::path, std::less<>>;
AssetList listAssets(std::string_view folder, std::string_view extension);

} // namespace engine
