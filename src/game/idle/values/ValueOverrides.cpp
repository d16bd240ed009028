/*
 * Keeps a unit's override values in the secure preferences, one entry for each value. Loading,
 * saving and deleting build their keys in `keyOf`, so they meet the same entries.
 */
#include "game/idle/values/ValueOverrides.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "game/foundation/saves/SecurePlayerPrefs.h"

namespace game {

namespace {

std::string keyOf(const std::string& unitTitle, IdleTypeIds id) {
    return "Override:" + unitTitle + ":" + engine::enumName(id);
}

} // namespace

// Deleting covers every id, whether or not `values` holds it, and leaves `values` as it is.
// Loading merges: an id without a readable number keeps what the map had.
void ValueOverrides::load(const std::string& unitTitle, bool deleteStored) {
    for (const IdleTypeIds id : engine::enumValues<IdleTypeIds>()) {
        const std::string key = keyOf(unitTitle, id);
        if (deleteStored)
            SecurePlayerPrefs::DeleteKey(key);
        else if (const std::optional<double> value = engine::parseDouble(SecurePlayerPrefs::GetString(key)))
            values[id] = *value;
    }
}

void ValueOverrides::makePersistent(const std::string& unitTitle, bool addValue) const {
    // Goes through `values` alone, so stored entries of other ids stay, even when deleting.
    for (const auto& [id, value] : values) {
        if (addValue)
            SecurePlayerPrefs::SetString(keyOf(unitTitle, id), engine::numberText(value));
        else
            SecurePlayerPrefs::DeleteKey(keyOf(unitTitle, id));
    }
}

} // namespace game
