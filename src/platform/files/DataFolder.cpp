#include "platform/files/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include <fmt/format.h>

namespace platform {

namespace {

FileError cannotWrite(const std::filesystem::path& location, const std::error_code& error) {
    return FileError(fmt::format("Cannot write to the data folder {}: {}", location.string(), error.message()));
}

void requireWritable(const std::filesystem::path& location) {
    if (location.empty())
        throw FileError("There is no home folder to keep the game in: name a data folder with --data");
    std::error_code error;
    std::filesystem::create_directories(location / "saves", error);
    const bool writable =
        !error && ::access(location.c_str(), W_OK) == 0 && ::access((location / "saves").c_str(), W_OK) == 0;
    if (!error && !writable) error.assign(errno, std::generic_category());
    if (error) throw cannotWrite(location, error);
}

wire::FileLock openLockFile(const std::filesystem::path& location) {
    requireWritable(location);
    try {
        return wire::FileLock(location / ".lock");
    } catch (const std::system_error& failure) {
        throw cannotWrite(location, failure.code());
    }
}

Folder folderBelow(Disk& disk, const std::filesystem::path& location, std::string_view name) {
    const std::filesystem::path root = std::filesystem::absolute(location);
    return Folder(disk, name.empty() ? root : root / name, root / "damaged");
}

/// Empty unless the variable holds an absolute path: the XDG rules have a relative one ignored, and a game that kept
/// its data below the current folder would lose it when started from another.
std::filesystem::path absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || *value != '/') return {};
    return value;
}

/// $HOME, or else the user's own entry in the system's list of users; empty if neither names one.
std::filesystem::path homeFolder() {
    if (std::filesystem::path home = absoluteVariable("HOME"); !home.empty()) return home;

    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    const std::string_view folder = found->pw_dir;
    return folder.starts_with('/') ? std::filesystem::path(folder) : std::filesystem::path();
}

} // namespace

DataFolder::DataFolder(const std::filesystem::path& location, bool durable)
    : lock(openLockFile(location)), theDisk(std::filesystem::absolute(location) / commitRecord, durable),
      rootFolder(folderBelow(theDisk, location, "")), savesFolder(folderBelow(theDisk, location, "saves")) {
    if (!lock.tryTake()) {
        throw FileError(fmt::format("Another copy of the game is already using the data folder {}", location.string()));
    }
    // Only the copy that holds the folder may finish what the last one was writing as it ended.
    theDisk.finishCommittedBatch();
}

std::filesystem::path DataFolder::defaultLocation() {
    if (const std::filesystem::path dataHome = absoluteVariable("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / "corvado";
    const std::filesystem::path home = homeFolder();
    return home.empty() ? home : home / ".local/share/corvado";
}

} // namespace platform
