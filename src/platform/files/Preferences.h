#pragma once

#include "engine/base/Json.h"

#include <string>
#include <string_view>

namespace platform {

class Folder;

/// Single values by key, kept in preferences.json; a new game leaves them alone. A value that is read as another type
/// than it was set as gives the fallback. Changes reach the disk by themselves, within a second.
class Preferences {
public:
    explicit Preferences(Folder& folder);
    ~Preferences();

    bool hasKey(std::string_view key) const { return values.contains(key); }
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value) { set(key, value); }
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Hands any changes to the disk at once. A failure is logged, and tried again later.
    void save();
    void update(float realSeconds);

private:
    void set(std::string_view key, engine::Json value);

    Folder& folder;
    engine::Json values = engine::Json::object();
    bool changed = false;
    float secondsUntilSave = 0;
};

Preferences& preferences();

} // namespace platform
