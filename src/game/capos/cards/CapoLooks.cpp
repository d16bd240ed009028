/*
 * Turns rarities, classes and safe kinds into localized names and sprite paths, using the enum
 * value as an index into constant tables. The order of each table therefore has to follow its
 * enum, and a new enum value needs an entry of its own. The lookup checks its bounds, so a value
 * past the end of a table throws std::out_of_range.
 */
#include "game/capos/cards/CapoLooks.h"

#include "game/foundation/text/ScriptTexts.h"

#include <array>

namespace game::CapoLooks {

namespace {

struct RarityLook {
    const char* style;
    const char* nameKey;
    const char* profileNameKey;
};

struct SafeLook {
    const char* nameKey;
    const char* style;
};

constexpr RarityLook legendary{"Legendary", "chest_legendary", "chest_legendary"};
// The fourth entry serves Player, which looks and reads as Legendary. A Rare capo gets
// "chest_rare" from rarityName but "chest_common" from getRarityString.
constexpr std::array rarities = {RarityLook{"Rare", "chest_rare", "chest_common"},
                                 RarityLook{"Epic", "chest_epic", "chest_rare"}, legendary, legendary};

/// None and Same have a name, but no icon.
constexpr std::array classNameKeys = {"1612", "1723", "1783", "1612", "1612"};
// Shorter than the enum: None has the value 3 and Same 4, so looking up either throws.
constexpr std::array classIcons = {"icons/classFighter", "icons/classTank", "icons/classBuffer"};

constexpr std::array safes = {SafeLook{"1392", "Steel"}, SafeLook{"1394", "Violet"}, SafeLook{"1395", "Brass"},
                              SafeLook{"1693", "Bullets"}, SafeLook{"1694", "Class"}};

const auto& entry(const auto& table, auto member) {
    return table.at(static_cast<std::size_t>(member));
}

} // namespace

std::string styleOf(const Capo& capo) {
    // Uniqueness is tested first, since the rarity alone would give that capo an ordinary style.
    return capo.isUnique() ? "Unique" : styleOf(capo.capoRarityType);
}

std::string styleOf(Capo::CapoRarityType rarity) {
    return entry(rarities, rarity).style;
}

std::string rarityName(Capo::CapoRarityType rarity) {
    return localize(entry(rarities, rarity).nameKey);
}

std::string getRarityString(Capo::CapoRarityType rarity) {
    return localize(entry(rarities, rarity).profileNameKey);
}

std::string getCapoClassName(Capo::CapoClass capoClass) {
    return localize(entry(classNameKeys, capoClass));
}

engine::Sprite getClassSprite(Capo::CapoClass capoClass) {
    return entry(classIcons, capoClass);
}

std::string getSafeName(SafeRarityTypes kind) {
    return localize(entry(safes, kind).nameKey);
}

std::string safeStyle(SafeRarityTypes kind) {
    return entry(safes, kind).style;
}

engine::Sprite safePicture(SafeRarityTypes kind) {
    return "items/safe" + safeStyle(kind);
}

} // namespace game::CapoLooks
