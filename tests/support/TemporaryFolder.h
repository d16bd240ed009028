#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// An empty folder that is removed, with all that is in it, when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return location; }
    /// Makes the folders on the way.
    void write(const std::filesystem::path& name, std::string_view bytes) const;
    /// Empty if there is no such file.
    std::string read(const std::filesystem::path& name) const;

private:
    std::filesystem::path location;
};

} // namespace support
