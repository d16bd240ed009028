#pragma once

#include "platform/files/Disk.h"
#include "platform/files/Folder.h"
#include "wire/FileLock.h"

#include <filesystem>

namespace platform {

/// The folder that holds all that the game keeps: saves/ and damaged/, and beside them preferences, settings, logs and
/// the server's database. It is locked for as long as this object lives.
class DataFolder {
public:
    static constexpr std::string_view settingsFile = "settings.json";
    /// Names the files of a change across files while the disk makes it.
    static constexpr std::string_view commitRecord = ".commit";

    /// Creates the folder if need be. Throws FileError, with one line for the player, if it cannot be written or
    /// another copy of the game is using it.
    explicit DataFolder(const std::filesystem::path& location, bool durable = true);

    /// $XDG_DATA_HOME/corvado, or else ~/.local/share/corvado of $HOME or of the user's entry in the system; a relative
    /// path in either variable counts as none. Empty if no home folder can be found, which the constructor refuses.
    static std::filesystem::path defaultLocation();

    Disk& disk() { return theDisk; }
    Folder& root() { return rootFolder; }
    Folder& saves() { return savesFolder; }
    /// Whether any file has been found damaged in this run.
    bool hasMetDamage() const { return rootFolder.hasMetDamage() || savesFolder.hasMetDamage(); }

private:
    wire::FileLock lock;
    Disk theDisk;
    Folder rootFolder;
    Folder savesFolder;
};

DataFolder& dataFolder();

} // namespace platform
