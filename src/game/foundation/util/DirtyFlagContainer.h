#pragma once

#include "game/foundation/util/IdleNumber.h"

#include <map>

namespace game {

/// Lets code that runs often skip a computation while the numbers it depends on stay the same.
class DirtyFlagContainer {
public:
    /// True the first time, and whenever the value differs from the last one given under that name.
    bool isDirty(const std::string& elementName, int actValue) {
        const auto [entry, isNew] = oldIntElementValues.try_emplace(elementName, actValue);
        return isNew || std::exchange(entry->second, actValue) != actValue;
    }

    bool hasValue(const std::string& name) const { return idleValues.contains(name); }
    IdleNumber getValue(const std::string& name) const { return hasValue(name) ? idleValues.at(name) : IdleNumber(); }
    void setValue(const std::string& name, IdleNumber value) { idleValues[name] = value; }

private:
    std::map<std::string, IdleNumber> idleValues;
    std::map<std::string, int> oldIntElementValues;
};

} // namespace game
