#include "platform/files/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>

#include <fmt/format.h>

namespace platform {

namespace {

int openLockFile(const std::filesystem::path& location) {
    std::error_code error;
    std::filesystem::create_directories(location / "saves", error);
    if (!error) {
        const bool writable =
            ::access(location.c_str(), W_OK) == 0 && ::access((location / "saves").c_str(), W_OK) == 0;
        const int lock = writable ? ::open((location / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
        if (lock >= 0) return lock;
        error.assign(errno, std::generic_category());
    }
    throw FileError(fmt::format("Cannot write to the data folder {}: {}", location.string(), error.message()));
}

Folder folderBelow(Disk& disk, const std::filesystem::path& location, std::string_view name) {
    const std::filesystem::path root = std::filesystem::absolute(location);
    return Folder(disk, name.empty() ? root : root / name, root / "damaged");
}

} // namespace

DataFolder::DataFolder(const std::filesystem::path& location, bool durable)
    : lock(openLockFile(location)), theDisk(durable), rootFolder(folderBelow(theDisk, location, "")),
      savesFolder(folderBelow(theDisk, location, "saves")) {
    // The system drops this lock with the process, so a crash leaves none behind.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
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
