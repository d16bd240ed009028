#include "platform/files/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

#include <fmt/format.h>

namespace platform {

namespace {

FileError cannotWrite(const std::filesystem::path& location, const std::error_code& error) {
    return FileError(fmt::format("Cannot write to the data folder {}: {}", location.string(), error.message()));
}

void requireWritable(const std::filesystem::path& location) {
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

} // namespace

DataFolder::DataFolder(const std::filesystem::path& location, bool durable)
    : lock(openLockFile(location)), theDisk(durable), rootFolder(folderBelow(theDisk, location, "")),
      savesFolder(folderBelow(theDisk, location, "saves")) {
    if (!lock.tryTake()) {
        throw FileError(fmt::format("Another copy of the game is already using the data folder {}", location.string()));
    }
}

std::filesystem::path DataFolder::defaultLocation() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "corvado";

    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/corvado";
}

} // namespace platform
