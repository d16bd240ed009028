/*
 * Keeps the values in memory as one JSON object, loaded once by the constructor. Setters and
 * deletions mark it as changed, and update counts down until save may hand the whole object to the
 * folder. A failed save marks it as changed again and lengthens the wait.
 */
#include "platform/files/Preferences.h"

#include "platform/files/Folder.h"

#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view fileName = "preferences.json";
// A value that changes every frame must not cost a write every frame, nor a full disk a line of the log.
constexpr float secondsBetweenSaves = 1;
constexpr float secondsAfterFailure = 30;

} // namespace

Preferences::Preferences(Folder& folder) : folder(folder) {
    folder.loadJson(fileName, [this](const engine::Json& loaded) {
        if (!loaded.isObject()) throw engine::JsonError("expected an object");
        values = loaded;
    });
}

Preferences::~Preferences() {
    save();
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const engine::Json& value = values[key];
    // The range is checked before asInt: a stored 3000000000 gives the fallback.
    const bool isInt = value.type() == engine::Json::Type::Integer && std::in_range<int>(value.asInt64());
    return isInt ? value.asInt() : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const engine::Json& value = values[key];
    return value.isNumber() ? static_cast<float>(value.asDouble()) : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const engine::Json& value = values[key];
    return value.isString() ? value.asString() : std::string(fallback);
}

// JSON has no form for NaN or infinity, so these are not stored as numbers.
void Preferences::setFloat(std::string_view key, float value) {
    set(key, std::isfinite(value) ? engine::Json(value) : engine::Json());
}

void Preferences::deleteKey(std::string_view key) {
    if (!hasKey(key)) return;
    values.erase(key);
    changed = true;
}

void Preferences::deleteAll() {
    values = engine::Json::object();
    changed = true;
}

void Preferences::save() {
    if (!changed) return;
    // Both fields are set before the call, because saveJsonLater may call the failure callback at
    // once. Set afterwards, they would wipe out its retry mark and its 30 seconds.
    changed = false;
    secondsUntilSave = secondsBetweenSaves;
    folder.saveJsonLater(fileName, values, [this] {
        changed = true;
        secondsUntilSave = secondsAfterFailure;
    });
}

void Preferences::update(float realSeconds) {
    secondsUntilSave -= realSeconds;
    if (secondsUntilSave <= 0) save();
}

void Preferences::set(std::string_view key, engine::Json value) {
    // Setting the same value each frame thus costs no write. A missing key goes on to be stored,
    // whatever values[key] gives for it.
    if (hasKey(key) && values[key] == value) return;
    values.set(key, std::move(value));
    changed = true;
}

} // namespace platform
