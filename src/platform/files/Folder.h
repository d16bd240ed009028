#pragma once

#include "engine/base/Json.h"
#include "platform/files/Disk.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The files of one folder, by bare name. A name that is empty, starts with a dot or holds a slash throws FileError,
/// as does everything that the disk refuses.
class Folder {
public:
    /// More than ten times the largest file of a game at its end. A file beyond it was not written by the game, and
    /// reading it would cost many times its size.
    static constexpr std::uintmax_t largestFile = std::uintmax_t{1} << 20;

    Folder(Disk& disk, std::filesystem::path location, std::filesystem::path damagedFolder);

    const std::filesystem::path& path() const { return location; }
    std::filesystem::path pathOf(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> list() const;

    /// Nothing if there is no such file.
    std::optional<std::string> read(std::string_view name) const;
    /// All or nothing: after a failure the old file is still there. Waits for the disk.
    void write(std::string_view name, std::string_view bytes);
    /// The same without waiting: a failure of the disk is told to `onFailure` on a later frame.
    void writeLater(std::string_view name, std::string bytes, Disk::OnFailure onFailure);
    /// A missing file is no error. Waits for the disk.
    void remove(std::string_view name);
    /// The same without waiting, as `writeLater`: inside a batch, the removal is one of its steps.
    void removeLater(std::string_view name, Disk::OnFailure onFailure);
    /// In one step with the batch that is open, if any. Waits for the disk.
    void removeAll();

    /// Call this for a file that makes no sense. It is copied to the damaged folder; until that has succeeded, writing
    /// and removing it fail. Does not throw.
    void keepDamaged(std::string_view name);
    bool hasMetDamage() const { return metDamage; }
    /// Copies aside every damaged file whose copy has not succeeded yet, and waits for the disk: called before a batch
    /// that writes or removes them, whose step the copies' waits would split. Throws FileError if one fails.
    void copyDamagedAside();

    /// As the disk reads it, the last bytes handed over; nothing if the disk cannot tell it. The file is not read.
    std::optional<std::uintmax_t> sizeOf(std::string_view name) const;
    /// Past `largestFile`, as `sizeOf` tells it.
    bool isLargerThanAnyWritten(std::string_view name) const;

    /// For the platform's own small files, which the game can do without: hands the file's value to `use`. A file that
    /// cannot be read, is larger than `largestFile`, or for which `use` throws, is logged and kept as damaged.
    void loadJson(std::string_view name, const std::function<void(const engine::Json&)>& use);
    /// Logs a failure and returns false.
    bool saveJson(std::string_view name, const engine::Json& value);
    /// Does not wait for the disk: a failure is logged, and `onFailure` called, then or on a later frame.
    void saveJsonLater(std::string_view name, const engine::Json& value, const std::function<void()>& onFailure);

private:
    void copyIfDamaged(std::string_view name);

    Disk& disk;
    std::filesystem::path location;
    std::filesystem::path damagedFolder;
    std::set<std::string, std::less<>> awaitingCopy;
    bool metDamage = false;
};

/// The game's own folder, which a new game empties.
Folder& saves();

} // namespace platform
