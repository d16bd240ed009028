#include "platform/files/Disk.h"

#include "platform/files/Descriptor.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>

#include <fmt/format.h>

namespace platform {

namespace {

void require(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

std::string readAll(const Descriptor& file) {
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    while (const ssize_t count = ::read(file.get(), buffer.data(), buffer.size())) {
        require(count > 0 || errno == EINTR);
        if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
}

void writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        require(count >= 0 || errno == EINTR);
        if (count > 0) bytes.remove_prefix(count);
    }
}

/// Makes a rename last. Some file systems refuse; the file is whole either way.
void syncFolder(const std::filesystem::path& folder) {
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.isOpen()) ::fsync(descriptor.get());
}

bool holds(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) != bytes.size()) return false;
    try {
        return Disk::read(file) == bytes;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

std::optional<std::string> Disk::read(const std::filesystem::path& file) {
    try {
        const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        if (!descriptor.isOpen() && errno == ENOENT) return std::nullopt;
        require(descriptor.isOpen());
        return readAll(descriptor);
    } catch (const std::system_error& error) {
        throw FileError(fmt::format("Cannot read {}: {}", file.string(), error.code().message()));
    }
}

void Disk::write(const std::filesystem::path& file, std::string_view bytes) {
    if (holds(file, bytes)) return;

    if (watching()) watching()(file, bytes);
    const std::filesystem::path temporary = file.parent_path() / fmt::format(".{}.new", file.filename().string());
    try {
        replace(file, temporary, bytes);
        ++completed;
    } catch (const std::system_error& error) {
        ++failed;
        ::unlink(temporary.c_str());
        throw FileError(fmt::format("Cannot write {}: {}", file.string(), error.code().message()));
    }
}

void Disk::failAt(Step step, int nth) {
    failingStep = step;
    stepsUntilFailure = nth;
}

void Disk::replace(const std::filesystem::path& file, const std::filesystem::path& temporary, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    const Descriptor descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    require(descriptor.isOpen());

    failIfAsked(Step::Write);
    writeAll(descriptor, bytes);

    failIfAsked(Step::Sync);
    if (durable) require(::fsync(descriptor.get()) == 0);

    failIfAsked(Step::Rename);
    std::filesystem::rename(temporary, file);
    if (durable) syncFolder(file.parent_path());
}

Disk::Watcher& Disk::watching() {
    static Watcher watcher;
    return watcher;
}

void Disk::failIfAsked(Step step) {
    const auto outOfSpace = std::make_error_code(std::errc::no_space_on_device);
    if (step == Step::Write && isFull) throw std::system_error(outOfSpace);
    if (step != failingStep || stepsUntilFailure == 0) return;
    if (--stepsUntilFailure == 0) throw std::system_error(outOfSpace);
}

} // namespace platform
