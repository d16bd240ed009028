#include "game/foundation/saves/TutorialSettings.h"

#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/state/Location.h"
#include "platform/files/Preferences.h"

namespace game {
namespace {

constexpr int fileVersion = 2;

/// A new game writes each business's step, and every save of this version the version and the first tutorial's last
/// step: a file of this version without one was not the game's. An older game's file is taken up as it stands.
void requireWhatTheGameWrites(const std::map<std::string, int, std::less<>>& read) {
    if (read.empty()) throw engine::JsonError("it holds no step");
    const auto version = read.find("Version");
    if (version == read.end() || version->second < fileVersion) return;

    std::vector<std::string> keys = sceneOrderList();
    keys.emplace_back("TutorialFinished");
    for (const std::string& key : keys) {
        if (!read.contains(key))
            throw engine::JsonError("/" + key + ": missing, though every file of its version has it");
    }
}

} // namespace

int TutorialSettings::GetInt(std::string_view key, int initialValue) {
    const auto entry = entries().find(key);
    return entry == dict.end() ? initialValue : entry->second;
}

void TutorialSettings::SetInt(std::string_view key, int value) {
    if (HasKey(key) && GetInt(key) == value) return;
    dict[std::string(key)] = value;
    hasChanges = true;
    // A step taken or a tutorial turned off must outlast a game that is killed the next moment.
    Save();
}

void TutorialSettings::Save(bool forceSave) {
    if (!forceSave && !hasChanges) return;

    Entries& written = entries();
    written.insert_or_assign("Version", fileVersion);
    written.insert_or_assign("TutorialFinished", finishedStep);
    // A business without a step is one whose tutorial has not begun, as a new game writes it.
    for (const std::string& sceneId : sceneOrderList())
        written.try_emplace(sceneId, 0);
    SaveFiles::SaveJSonLater(FileType::TutorialSettings, engine::toJson(written).pretty() + '\n');
}

void TutorialSettings::Reload() {
    isLoaded = true;
    hasChanges = false;
    dict.clear();
    SaveFiles::readJSon(FileType::TutorialSettings, [](const engine::Json& json) {
        auto read = engine::fromJson<Entries>(json);
        requireWhatTheGameWrites(read);
        dict = std::move(read);
    });
    upgradeOldFile();
}

TutorialSettings::Entries& TutorialSettings::entries() {
    if (!isLoaded) {
        Reload();
        takeOverPreferences();
        Save();
    }
    return dict;
}

/// Older versions counted the first tutorial's steps differently, so their players are taken to have finished it.
void TutorialSettings::upgradeOldFile() {
    constexpr int lastStepThatCarriesOver = 37;
    if (!HasKey("A1")) return;

    const int step = GetInt("A1");
    const bool isMarkedFinished = step != finishedStep && GetInt("TutorialFinished", finishedStep) == step;
    if (!isMarkedFinished && GetInt("Version") > 1) return;

    hasChanges = true;
    if (isMarkedFinished || !HasKey("A3") || step > lastStepThatCarriesOver) SetInt("A1", finishedStep);
}

void TutorialSettings::takeOverPreferences() {
    platform::Preferences& preferences = platform::preferences();
    for (const std::string& sceneId : sceneOrderList()) {
        if (!preferences.hasKey(sceneId)) continue;
        SetInt(sceneId, sceneId == firstSceneId ? finishedStep : preferences.getInt("Tutorials_" + sceneId));
        preferences.deleteKey(sceneId);
    }
    for (const char* key : {"ActiveTutorial", "ActiveTutorialChicago", "PrestigeAvailable", "BoughtDoubleIC",
                            "BoughtDoubleINC", "ChicagoBought", "NumberOfBoughtPackages"}) {
        if (!preferences.hasKey(key)) continue;
        SetInt(key, preferences.getInt(key));
        preferences.deleteKey(key);
    }
}

} // namespace game
