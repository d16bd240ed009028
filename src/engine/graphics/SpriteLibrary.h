#pragma once

#include "engine/core/Service.h"
#include "engine/graphics/Sprite.h"

#include <map>
#include <vector>

namespace engine {

/// The baked pictures, by address. A page of them is read when it is first drawn, and goes with its last sprite.
///
/// A picture with a small page of its own may keep a place on its folder's larger page too, which it is drawn from
/// while that page is in memory for the other sprites there (`Sprite::toDraw`).
class SpriteLibrary : public Service {
public:
    SpriteLibrary();

    bool exists(std::string_view address) const { return entries.contains(address); }
    /// No sprite, and no fault, when there is none.
    Sprite find(std::string_view address);
    /// The sprites directly in a folder, by name, with numbers in order: "walk_2" comes before "walk_10".
    std::vector<Sprite> atlas(std::string_view folder);
    bool atlasExists(std::string_view folder) const { return !addressesIn(folder).empty(); }
    /// The files of the pages that hold the sprite of that address, or else the sprites directly in that folder: a
    /// sprite's own page, not the larger one that it is drawn from only while that is in memory. Reads nothing.
    std::vector<std::string_view> pagesOf(std::string_view addressOrFolder) const;

    /// A PNG or JPEG file as one sprite of one unit a pixel; none if it cannot be read.
    static Sprite loadFile(const std::string& path);

    /// Adds the sprites that a baked art folder lists.
    void addFolder(const std::string& folder);

private:
    struct Place {
        std::string pageFile;
        /// The top left corner of the sprite's pixels there.
        Vec2 onPage{0};
        std::weak_ptr<const Sprite::Data> inUse;
    };

    struct Entry {
        Place own;
        /// Its place on its folder's page, where the index names one.
        std::optional<Place> home;
        SpriteShape shape;
    };

    /// Whether a place holds its page for the sprite's own, or as a place that the page lends it (`Texture::lend`).
    enum class Hold { Own, Lent };

    std::shared_ptr<const Sprite::Data> dataAt(const std::string& address, Place& place, const SpriteShape& shape,
                                               std::shared_ptr<const Sprite::Data> elsewhere, Hold hold = Hold::Own);
    std::vector<std::string_view> addressesIn(std::string_view folder) const;
    std::shared_ptr<Texture> page(const std::string& file);

    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, std::weak_ptr<Texture>> pages;
};

inline SpriteLibrary& sprites() {
    return service<SpriteLibrary>();
}

} // namespace engine
