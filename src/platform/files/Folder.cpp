/*
 * Checks bare names and passes reads, writes and removals of one folder on to the shared Disk. A
 * name reported as damaged waits in awaitingCopy, and each change of a file first goes through
 * copyIfDamaged, which sets the old bytes aside or throws before the file is touched. The JSON
 * helpers sit on top and turn failures into log lines, a false result or a callback.
 */
#include "platform/files/Folder.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

namespace platform {

namespace {

std::string textOf(const engine::Json& value) {
    return value.pretty() + '\n';
}

} // namespace

Folder::Folder(Disk& disk, std::filesystem::path location, std::filesystem::path damagedFolder)
    : disk(disk), location(std::move(location)), damagedFolder(std::move(damagedFolder)) {}

std::filesystem::path Folder::pathOf(std::string_view name) const {
    // The length is given because the literal holds a NUL, where a view made without it would end.
    // Refusing a leading dot also shuts out "..", so the path stays directly inside the folder.
    constexpr std::string_view forbidden("/\0", 2);
    if (name.empty() || name.starts_with('.') || name.find_first_of(forbidden) != std::string_view::npos) {
        throw FileError(fmt::format("\"{}\" is not the name of a file", name));
    }
    return location / name;
}

bool Folder::exists(std::string_view name) const {
    return disk.exists(pathOf(name));
}

std::vector<std::string> Folder::list() const {
    // The files that the disk has yet to write are not in the folder yet.
    disk.awaitAll();
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(location, error)) {
        std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.')) names.push_back(std::move(name));
    }
    // A folder that cannot be opened, a missing one included, throws here instead of passing for
    // an empty one.
    if (error) throw FileError(fmt::format("Cannot list {}: {}", location.string(), error.message()));
    // A batch that the system kept from putting its files in place holds what they are until it can.
    for (const std::filesystem::path& file : disk.unfinishedFiles()) {
        if (file.parent_path() != location) continue;
        // Erased first, so that no name is doubled or left over. A refused removal of a.json still
        // shows it in the folder, but disk.exists denies it and it is dropped; a write refused
        // because a folder is in the way was skipped above and is added.
        std::erase(names, file.filename().string());
        if (disk.exists(file)) names.push_back(file.filename());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Folder::read(std::string_view name) const {
    return disk.read(pathOf(name));
}

void Folder::write(std::string_view name, std::string_view bytes) {
    copyIfDamaged(name);
    disk.write(pathOf(name), std::string(bytes));
}

void Folder::writeLater(std::string_view name, std::string bytes, Disk::OnFailure onFailure) {
    copyIfDamaged(name);
    disk.writeLater(pathOf(name), std::move(bytes), std::move(onFailure));
}

void Folder::remove(std::string_view name) {
    copyIfDamaged(name);
    disk.remove(pathOf(name));
}

void Folder::removeLater(std::string_view name, Disk::OnFailure onFailure) {
    copyIfDamaged(name);
    disk.removeLater(pathOf(name), std::move(onFailure));
}

void Folder::removeAll() {
    // Whoever wrote these files hears of any write of them that failed now, not once they are gone.
    disk.flush();
    const std::vector<std::string> names = list();
    // With no names, size() - 1 below would wrap round and back() would have no element.
    if (names.empty()) return;
    copyDamagedAside();

    // One change, so that a kill leaves all of the files or none: the last removal waits, and takes the others along.
    const Disk::Batch batch(disk);
    // Of a, b and c, the first two join the batch here and the removal of c brings all three to
    // the disk. They need no callback, as that last call throws if the step fails.
    for (const std::string& name : names | std::views::take(names.size() - 1))
        disk.removeLater(pathOf(name), {});
    disk.remove(pathOf(names.back()));
}

void Folder::copyDamagedAside() {
    // A copy of the set, because copyIfDamaged erases the entry it has dealt with, which would
    // break a loop over the set itself.
    const std::vector<std::string> waiting(awaitingCopy.begin(), awaitingCopy.end());
    for (const std::string& name : waiting)
        copyIfDamaged(name);
}

void Folder::keepDamaged(std::string_view name) {
    metDamage = true;
    // Noted before the copy is tried: if that fails, the name stays, and the next write or removal
    // tries again.
    awaitingCopy.emplace(name);
    try {
        copyIfDamaged(name);
    } catch (const FileError& error) {
        engine::log::error(fmt::format("{} is damaged and stays as it is. {}", name, error.what()));
    }
}

std::optional<std::uintmax_t> Folder::sizeOf(std::string_view name) const {
    return disk.sizeOf(pathOf(name));
}

bool Folder::isLargerThanAnyWritten(std::string_view name) const {
    // An unknown size counts as 0 and is left for read to decide. A file of exactly 1048576 bytes
    // still passes.
    return sizeOf(name).value_or(0) > largestFile;
}

void Folder::loadJson(std::string_view name, const std::function<void(const engine::Json&)>& use) {
    try {
        if (isLargerThanAnyWritten(name)) throw engine::JsonError("it is larger than any that is written");
        if (const std::optional<std::string> text = read(name)) use(engine::Json::parse(*text));
    } catch (const std::runtime_error& error) {
        engine::log::error(fmt::format("Cannot load {}: {}", name, error.what()));
        keepDamaged(name);
    }
}

bool Folder::saveJson(std::string_view name, const engine::Json& value) {
    try {
        write(name, textOf(value));
        return true;
    } catch (const FileError& error) {
        engine::log::error(error.what());
        return false;
    }
}

void Folder::saveJsonLater(std::string_view name, const engine::Json& value, const std::function<void()>& onFailure) {
    try {
        // The callback holds its own copy of onFailure, since it may run frames later. The catch
        // below covers what throws at once, such as a damaged file that cannot be copied aside.
        writeLater(name, textOf(value), [onFailure](const Disk::Failure& failure) {
            engine::log::error(failure.reason);
            onFailure();
        });
    } catch (const FileError& error) {
        engine::log::error(error.what());
        onFailure();
    }
}

void Folder::copyIfDamaged(std::string_view name) {
    const auto waiting = awaitingCopy.find(name);
    if (waiting == awaitingCopy.end()) return;

    if (const std::optional<std::string> bytes = read(name)) {
        // An earlier copy with other bytes may be the better one, so it is never replaced.
        std::filesystem::path copy = damagedFolder / name;
        // A missing copy counts as equal and ends the loop at a free name; one with the same bytes
        // ends it too. If a.json is taken by other bytes, a.json.2 is tried next, then a.json.3.
        for (int number = 2; disk.read(copy).value_or(*bytes) != *bytes; ++number) {
            copy = damagedFolder / fmt::format("{}.{}", name, number);
        }
        disk.write(copy, *bytes);
        engine::log::warning(fmt::format("{} is damaged; a copy is kept as {}", name, copy.string()));
    }
    // Comes last, so that a read or copy that throws leaves the file barred from changes.
    awaitingCopy.erase(waiting);
}

} // namespace platform
