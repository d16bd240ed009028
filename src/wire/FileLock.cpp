#include "wire/FileLock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace wire {

namespace {

/// A hold needs the file open, not writable: a file that may only be read is held for reading.
int openToHold(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor >= 0 || (errno != EACCES && errno != EROFS)) return descriptor;
    return ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
}

} // namespace

FileLock::FileLock(const std::filesystem::path& file) : descriptor(openToHold(file)) {
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());
}

FileLock::FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FileLock::~FileLock() {
    if (descriptor >= 0) ::close(descriptor);
}

bool FileLock::tryTake() {
    // Each open of the file has a lock of its own, so that two holds within one process exclude each other too. A file
    // system that keeps no locks lets every holder through rather than none.
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace wire
