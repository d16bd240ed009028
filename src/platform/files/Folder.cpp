#include "platform/files/Folder.h"

#include "engine/base/Log.h"

#include <algorithm>

#include <fmt/format.h>

namespace platform {

Folder::Folder(Disk& disk, std::filesystem::path location, std::filesystem::path damagedFolder)
    : disk(disk), location(std::move(location)), damagedFolder(std::move(damagedFolder)) {}

std::filesystem::path Folder::pathOf(std::string_view name) const {
    constexpr std::string_view forbidden("/\0", 2);
    if (name.empty() || name.starts_with('.') || name.find_first_of(forbidden) != std::string_view::npos) {
        throw FileError(fmt::format("\"{}\" is not the name of a file", name));
    }
    return location / name;
}

bool Folder::exists(std::string_view name) const {
    // A file whose state cannot be told counts as there, so that nobody takes it for a missing save.
    std::error_code ignored;
    return std::filesystem::symlink_status(pathOf(name), ignored).type() != std::filesystem::file_type::not_found;
}

std::vector<std::string> Folder::list() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(location, error)) {
        std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.')) names.push_back(std::move(name));
    }
    if (error) throw FileError(fmt::format("Cannot list {}: {}", location.string(), error.message()));
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Folder::read(std::string_view name) const {
    return Disk::read(pathOf(name));
}

void Folder::write(std::string_view name, std::string_view bytes) {
    copyIfDamaged(name);
    disk.write(pathOf(name), bytes);
}

void Folder::remove(std::string_view name) {
    copyIfDamaged(name);
    std::error_code error;
    std::filesystem::remove(pathOf(name), error);
    if (error) throw FileError(fmt::format("Cannot remove {}: {}", pathOf(name).string(), error.message()));
}

void Folder::removeAll() {
    for (const std::string& name : list())
        remove(name);
}

void Folder::keepDamaged(std::string_view name) {
    metDamage = true;
    awaitingCopy.emplace(name);
    try {
        copyIfDamaged(name);
    } catch (const FileError& error) {
        engine::log::error(fmt::format("{} is damaged and stays as it is. {}", name, error.what()));
    }
}

void Folder::loadJson(std::string_view name, const std::function<void(const engine::Json&)>& use) {
    try {
        if (const std::optional<std::string> text = read(name)) use(engine::Json::parse(*text));
    } catch (const std::runtime_error& error) {
        engine::log::error(fmt::format("Cannot load {}: {}", name, error.what()));
        keepDamaged(name);
    }
}

bool Folder::saveJson(std::string_view name, const engine::Json& value) {
    try {
        write(name, value.pretty() + '\n');
        return true;
    } catch (const FileError& error) {
        engine::log::error(error.what());
        return false;
    }
}

void Folder::copyIfDamaged(std::string_view name) {
    const auto waiting = awaitingCopy.find(name);
    if (waiting == awaitingCopy.end()) return;

    if (const std::optional<std::string> bytes = read(name)) {
        // An earlier copy with other bytes may be the better one, so it is never replaced.
        std::filesystem::path copy = damagedFolder / name;
        for (int number = 2; Disk::read(copy).value_or(*bytes) != *bytes; ++number) {
            copy = damagedFolder / fmt::format("{}.{}", name, number);
        }
        disk.write(copy, *bytes);
        engine::log::warning(fmt::format("{} is damaged; a copy is kept as {}", name, copy.string()));
    }
    awaitingCopy.erase(waiting);
}

} // namespace platform
