#pragma once

#include <string>
#include <string_view>

namespace game {

/// Preferences whose keys and values cannot be read or edited by hand. One that was tampered with is logged and reads
/// as absent.
class SecurePlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
};

} // namespace game
