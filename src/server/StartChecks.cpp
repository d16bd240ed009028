#include "server/StartChecks.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

namespace server {
namespace {

/// Writing a file of its own is the one sure test: the permissions say nothing of a file system mounted read-only,
/// and an administrator may write where they forbid it.
void requireWritableFolder(const std::filesystem::path& folder) {
    std::string probe = (folder / ".write-check-XXXXXX").string();
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0) {
        const std::error_code error(errno, std::generic_category());
        throw std::runtime_error(
            fmt::format("The server cannot write to its folder {}: {}", folder.string(), error.message()));
    }
    ::close(descriptor);
    ::unlink(probe.c_str());
}

/// SQLite's findings break their lines; a refusal is one line.
std::string oneLine(std::string_view text) {
    std::string line;
    for (const std::string_view part : engine::splitLines(text)) {
        const std::string_view trimmed = engine::trim(part);
        if (trimmed.empty()) continue;
        if (!line.empty()) line += ": ";
        line += trimmed;
    }
    return line;
}

/// SQLite's own check of every page and tree of the file, without the slower comparison of indexes with their tables.
void requireSound(wire::Database& database, const std::filesystem::path& file) {
    std::string finding;
    try {
        const auto rows = database.query("PRAGMA quick_check(1)");
        if (!rows.empty() && rows.front().at(0).text() == "ok") return;
        finding = rows.empty() ? "no answer" : rows.front().at(0).text();
    } catch (const wire::DatabaseError& error) {
        finding = error.what();
    }
    throw std::runtime_error(
        fmt::format("The server's database {} is damaged ({}): restore it from a copy, or move it aside to start anew",
                    file.string(), oneLine(finding)));
}

} // namespace

wire::FileLock claimDatabase(const std::filesystem::path& file) {
    requireWritableFolder(file.parent_path().empty() ? "." : file.parent_path());
    // On the database itself rather than on a file beside the path given: a link to a served database, symbolic or
    // hard, is the same file. SQLite's own locks are of another kind and never meet this one.
    wire::FileLock lock(file);
    if (!lock.tryTake()) {
        throw std::runtime_error(fmt::format("Another server is already serving the database {}", file.string()));
    }
    return lock;
}

wire::Database openSoundDatabase(const std::filesystem::path& file) {
    wire::Database database(file);
    if (database.isReadOnly()) {
        throw std::runtime_error(fmt::format("The server cannot write to its database {}", file.string()));
    }
    requireSound(database, file);
    return database;
}

} // namespace server
