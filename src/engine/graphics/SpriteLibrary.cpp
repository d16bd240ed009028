/*
 * Reads the index of each art folder into entries and turns an entry into a sprite when it is
 * asked for. `addFolder` only parses text; `find` goes through `dataAt` to `page`, which opens the
 * texture. Entries and pages hold what they gave out by weak pointers, so callers share one block
 * of data while any of them keeps it, and the library itself keeps no page in memory. The entries
 * are sorted by address, which the folder searches rely on.
 */
#include "engine/graphics/SpriteLibrary.h"

#include "engine/base/Strings.h"
#include "engine/core/Faults.h"
#include "engine/graphics/render/Texture.h"
#include "engine/scenefile/Assets.h"

#include <cstring>
#include <fstream>

namespace engine {
namespace {

/// Takes the numbers of a line of the index one after the other.
class Columns {
public:
    explicit Columns(std::span<const std::string_view> texts) : rest(texts) {}

    float number() {
        const std::optional<float> value = rest.empty() ? std::nullopt : parseFloat(rest.front());
        if (!value) throw std::runtime_error("a number is missing");
        rest = rest.subspan(1);
        return *value;
    }
    // Braces evaluate from left to right, so the first column becomes x. Parentheses would not
    // promise that order.
    Vec2 pair() { return {number(), number()}; }
    std::optional<std::string_view> text() {
        if (rest.empty()) return std::nullopt;
        const std::string_view value = rest.front();
        rest = rest.subspan(1);
        return value;
    }

private:
    std::span<const std::string_view> rest;
};

// The order of these reads is the order of the columns in the index, so none of them can be moved
// alone.
SpriteShape readShape(Columns& columns) {
    const Vec2 onPage = columns.pair();
    const Vec2 trimmed = columns.pair();
    const Vec2 margin = columns.pair();
    const Vec2 full = columns.pair();
    const float scale = columns.number();
    const Vec2 pivot = columns.pair();
    const Vec2 leftTop = columns.pair() / scale;
    const Vec2 rightBottom = columns.pair() / scale;
    // Put as a negation so that a value that is not a number is turned away too. The divisions by
    // `scale` above are of floats and do no harm before this check.
    if (!(full.x > 0 && full.y > 0 && scale > 0)) throw std::runtime_error("the sprite has no size");

    // The margin counts from the top left, `covered` from the bottom left. A full size of 100 by
    // 100 with a margin of 10, 20 and 50 by 30 trimmed pixels gives a bottom of 100 - 20 - 30 =
    // 50, and so covers 0.1 to 0.6 across and 0.5 to 0.8 upwards.
    const Vec2 bottomLeft{margin.x, full.y - margin.y - trimmed.y};
    return {.source = {onPage, onPage + trimmed},
            .size = full / scale,
            .covered = {bottomLeft / full, (bottomLeft + trimmed) / full},
            .pivot = pivot,
            .slices = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y}};
}

} // namespace

SpriteLibrary::SpriteLibrary() {
    addFolder(programFolder() / "assets/art");
}

void SpriteLibrary::addFolder(const std::string& folder) {
    constexpr std::size_t textColumns = 2;
    const std::string indexFile = folder + "/index.tsv";
    std::ifstream index(indexFile);
    std::string line;
    // A folder without an index fails at the first `getline` and adds nothing. A bad line is
    // reported by its number and the lines after it are still read.
    for (int lineNumber = 1; std::getline(index, line); ++lineNumber) {
        const std::vector<std::string_view> columns = split(line, '\t');
        try {
            // The limit keeps `subspan` within a short line. Such a line then has no numbers, so
            // `readShape` throws before `columns[1]` is reached below.
            Columns numbers(std::span(columns).subspan(std::min(textColumns, columns.size())));
            Entry entry{.shape = readShape(numbers)};
            entry.own = {.pageFile = fmt::format("{}/{}", folder, columns[1]), .onPage = entry.shape.source.min};
            if (const std::optional<std::string_view> homePage = numbers.text())
                entry.home = Place{.pageFile = fmt::format("{}/{}", folder, *homePage), .onPage = numbers.pair()};
            // A later line with the same address replaces the earlier one. Sprites already given
            // out keep their old data.
            entries[std::string(columns[0])] = std::move(entry);
        } catch (const std::runtime_error& error) {
            reportFault(fmt::format("{}:{}", indexFile, lineNumber), error.what());
        }
    }
}

Sprite SpriteLibrary::find(std::string_view address) {
    const auto found = entries.find(address);
    if (found == entries.end()) return {};

    Entry& entry = found->second;
    Sprite sprite;
    sprite.data = entry.own.inUse.lock();
    if (sprite) return sprite;

    guarded("sprites", [&] {
        std::shared_ptr<const Sprite::Data> home;
        // The lent place comes first, because the sprite's own data cannot be changed once made
        // and has to be given it as `elsewhere`.
        if (entry.home) home = dataAt(found->first, *entry.home, entry.shape, nullptr, Hold::Lent);
        sprite.data = dataAt(found->first, entry.own, entry.shape, std::move(home));
    });
    return sprite;
}

/// The sprite's pixels at that place. Reading the page's size is all that it reads.
std::shared_ptr<const Sprite::Data> SpriteLibrary::dataAt(const std::string& address, Place& place,
                                                          const SpriteShape& shape,
                                                          std::shared_ptr<const Sprite::Data> elsewhere, Hold hold) {
    if (std::shared_ptr<const Sprite::Data> kept = place.inUse.lock()) return kept;

    SpriteShape placed = shape;
    // Both places hold the same pixels at the same size, so only the corner differs.
    placed.source = {place.onPage, place.onPage + shape.source.size()};
    std::shared_ptr<Texture> texture = page(place.pageFile);
    if (hold == Hold::Lent) texture = Texture::lend(std::move(texture));
    auto data = std::make_shared<const Sprite::Data>(
        Sprite::Data{.address = address, .texture = std::move(texture), .shape = placed, .elsewhere = elsewhere});
    place.inUse = data;
    return data;
}

// An exact address wins over a folder of that name. The views point into the entries and last only
// until an entry is replaced.
std::vector<std::string_view> SpriteLibrary::pagesOf(std::string_view addressOrFolder) const {
    if (const auto found = entries.find(addressOrFolder); found != entries.end()) return {found->second.own.pageFile};

    std::vector<std::string_view> files;
    for (const std::string_view address : addressesIn(addressOrFolder)) {
        const std::string& file = entries.find(address)->second.own.pageFile;
        if (std::ranges::find(files, file) == files.end()) files.emplace_back(file);
    }
    return files;
}

std::vector<Sprite> SpriteLibrary::atlas(std::string_view folder) {
    std::vector<Sprite> members;
    for (const std::string_view address : addressesIn(folder))
        members.push_back(find(address));
    // The map sorts by characters and would put "walk_10" before "walk_2"; `strverscmp` compares
    // the digits as numbers.
    std::ranges::sort(members, [](const Sprite& left, const Sprite& right) {
        return strverscmp(left.address().c_str(), right.address().c_str()) < 0;
    });
    return members;
}

Sprite SpriteLibrary::loadFile(const std::string& path) {
    try {
        const std::shared_ptr<Texture> texture = Texture::ofBitmap(Bitmap::read(path));
        const SpriteShape whole{.source = {Vec2{0}, texture->size()}, .size = texture->size()};
        return {std::filesystem::path(path).replace_extension().string(), texture, whole};
    } catch (const std::runtime_error&) {
        return {};
    }
}

std::vector<std::string_view> SpriteLibrary::addressesIn(std::string_view folder) const {
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<std::string_view> addresses;
    // Addresses with the same prefix stand next to each other in the map, so the walk can end at
    // the first that lacks it. For "ui", "ui/ok" is taken, while "ui/icons/ok" has a further slash
    // and is skipped.
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        if (entry->first.find('/', prefix.size()) == std::string::npos) addresses.push_back(entry->first);
    }
    return addresses;
}

std::shared_ptr<Texture> SpriteLibrary::page(const std::string& file) {
    // If reading the file throws, the entry stays empty and the next call tries again.
    std::weak_ptr<Texture>& inUse = pages[file];
    std::shared_ptr<Texture> texture = inUse.lock();
    if (!texture) inUse = texture = Texture::ofFile(file);
    return texture;
}

} // namespace engine
