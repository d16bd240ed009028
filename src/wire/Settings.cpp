/*
 * Keeps this run's overriding values in one JSON object behind a mutex, where each Setting looks
 * its name up whenever it is read, so later changes reach settings constructed earlier.
 */
#include "wire/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/Record.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace wire {

void Settings::load(const std::filesystem::path& file) {
    clear();
    if (!std::filesystem::exists(file)) return;

    std::ifstream stream(file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    std::optional<engine::Json> loaded = engine::Json::tryParse(text);
    if (!loaded || !loaded->isObject()) {
        throw std::runtime_error(fmt::format("{} is not a JSON object; mend or remove it", file.string()));
    }

    // Locked only now, as clear() takes the same non-recursive mutex. A file that fails to parse
    // leaves no values, since they were cleared first.
    const std::scoped_lock lock(mutex);
    values = std::move(*loaded);
}

void Settings::set(std::string_view name, engine::Json value) {
    const std::scoped_lock lock(mutex);
    values.set(name, std::move(value));
}

void Settings::clear() {
    const std::scoped_lock lock(mutex);
    values = engine::Json::object();
}

std::optional<engine::Json> Settings::find(std::string_view name) const {
    const std::scoped_lock lock(mutex);
    // Returns a copy, since a pointer into values could dangle once the lock is released.
    if (const engine::Json* value = values.find(name)) return *value;
    return std::nullopt;
}

Settings& settings() {
    static Settings instance;
    return instance;
}

template <class T>
T Setting<T>::get() const {
    T value = builtIn;
    try {
        if (const std::optional<engine::Json> given = settings().find(name)) engine::readJson(*given, value);
    } catch (const engine::JsonError&) {
        engine::log::warning(fmt::format("The setting {} has a value of the wrong type and is ignored", name));
    }
    return value;
}

// The body of get() is in this file alone, so a Setting of another type would not link.
template class Setting<std::string>;
template class Setting<bool>;
template class Setting<int>;
template class Setting<double>;

} // namespace wire
