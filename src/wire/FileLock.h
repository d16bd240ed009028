#pragma once

#include <filesystem>

namespace wire {

/// A hold on a lock file that keeps a second program off what it guards: the game off a data folder that another
/// copy uses, a server off a database that another one serves. The system lets go of it with the process, so a crash
/// leaves none behind.
class FileLock {
public:
    /// Opens the file, created readable by its owner alone if need be, and holds nothing yet. The hold is on the file
    /// itself, so that a symbolic or hard link to it is the same file. Throws std::system_error if it cannot be opened.
    explicit FileLock(const std::filesystem::path& file);
    FileLock(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

    /// Takes the hold and tells whether it was free. A second lock on the same file, in this process or another, is
    /// refused for as long as the first one lives.
    bool tryTake();

private:
    int descriptor;
};

} // namespace wire
