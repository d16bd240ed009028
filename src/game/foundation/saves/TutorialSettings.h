#pragma once

#include "engine/base/State.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

/// Whole numbers by key, in a save file of their own: each business's tutorial step under its scene id, and the flags
/// of many features. The file is read on first use.
class TutorialSettings {
public:
    /// The last step of the first business's tutorial.
    static constexpr int finishedStep = 46;

    static int GetInt(std::string_view key, int initialValue = 0);
    static bool HasKey(std::string_view key) { return entries().contains(key); }
    static void SetInt(std::string_view key, int value);
    static void Save(bool forceSave = false);
    static void Reload();

private:
    using Entries = std::map<std::string, int, std::less<>>;

    static Entries& entries();
    static void upgradeOldFile();
    static void takeOverPreferences();

    static inline auto& dict = engine::state<Entries>();
    static inline bool& isLoaded = engine::state(false);
    static inline bool& hasChanges = engine::state(false);
};

} // namespace game
