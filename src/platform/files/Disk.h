#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads and writes whole files. Whenever a write is cut off, the file holds either its old bytes or its new ones.
class Disk {
public:
    enum class Step { Write, Sync, Rename };

    /// Without `durable`, a write survives the end of the program but not a power cut; it is many times quicker.
    explicit Disk(bool durable) : durable(durable) {}

    /// Nothing if there is no such file. Throws FileError if there is one that cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& file);
    /// Leaves a file alone that already holds these bytes. Throws FileError.
    void write(const std::filesystem::path& file, std::string_view bytes);

    int completedWrites() const { return completed; }
    int failedWrites() const { return failed; }

    /// For tests: the `nth` write from now on fails at that step.
    void failAt(Step step, int nth = 1);
    /// For tests: while the disk is full, every write fails as it would for want of space.
    void setFull(bool full) { isFull = full; }

    using Watcher = std::function<void(const std::filesystem::path& file, std::string_view bytes)>;
    /// For tests: from now on each disk, before it begins to write a file, shows the watcher the bytes to come.
    static void watchWrites(Watcher watcher) { watching() = std::move(watcher); }

private:
    void replace(const std::filesystem::path& file, const std::filesystem::path& temporary, std::string_view bytes);
    void failIfAsked(Step step);
    static Watcher& watching();

    bool durable;
    int completed = 0;
    int failed = 0;
    Step failingStep = Step::Write;
    int stepsUntilFailure = 0;
    bool isFull = false;
};

} // namespace platform
