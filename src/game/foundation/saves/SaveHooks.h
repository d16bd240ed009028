#pragma once

#include "engine/core/Faults.h"

#include <vector>

namespace game {

struct GameSaveData;

/// Where a feature takes part in saving. Its source file says once:
///
///     const AddSaveHooks saveHooks({.saveBeforeUpload = &VehicleManager::saveToJSON});
struct SaveHooks {
    /// Its fields of the game save. Reading happens whenever a base scene loads.
    void (*writeGameSave)(GameSaveData&) = nullptr;
    void (*readGameSave)(const GameSaveData&) = nullptr;
    /// On every full scene switch, after the game and scene saves.
    void (*saveBeforeSwitch)() = nullptr;
    /// On pause and quit, before the game and scene saves.
    void (*saveBeforeUpload)() = nullptr;

    static std::vector<SaveHooks>& all() {
        static std::vector<SaveHooks> added;
        return added;
    }

    /// One feature's fault must not keep the others from saving.
    template <class Hook, class... Arguments>
    static void callAll(Hook SaveHooks::* hook, Arguments&... arguments) {
        for (const SaveHooks& hooks : all()) {
            if (hooks.*hook) engine::guarded("SaveHooks", [&] { (hooks.*hook)(arguments...); });
        }
    }
};

struct AddSaveHooks {
    explicit AddSaveHooks(const SaveHooks& hooks) { SaveHooks::all().push_back(hooks); }
};

} // namespace game
