#pragma once

#include "engine/base/Json.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

/// The values that replace built-in defaults in this run: the members of settings.json, and whatever the command
/// line or a test puts on top. Safe from any thread, since the embedded server reads the same keys as the game.
class Settings {
public:
    /// Forgets all values and takes those of the file, if there is one. Throws std::runtime_error if it is not a JSON
    /// object: going on with the built-in keys could make every save unreadable.
    void load(const std::filesystem::path& file);
    /// For this run only; the file stays as it is.
    void set(std::string_view name, engine::Json value);
    void clear();
    std::optional<engine::Json> find(std::string_view name) const;

private:
    mutable std::mutex mutex;
    engine::Json values = engine::Json::object();
};

Settings& settings();

/// A setting with its default, declared beside the code that uses it. T is std::string, bool, int or double.
///
///     const wire::Setting<double> requestTimeout{"requestTimeoutSeconds", 15};
///     ... requestTimeout.get() ...
template <class T>
class Setting {
public:
    Setting(std::string_view name, T builtIn) : name(name), builtIn(std::move(builtIn)) {}

    /// A value of the wrong type is logged, and the default holds.
    T get() const;
    /// For this run only.
    void set(const T& value) const { settings().set(name, value); }

private:
    std::string name;
    T builtIn;
};

} // namespace wire
