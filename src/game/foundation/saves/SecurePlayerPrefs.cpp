/*
 * Keeps strings and whole numbers in the ordinary preferences, with both key and value encrypted.
 * Numbers pass through the string methods, so they carry two salts, the string one outermost.
 */
#include "game/foundation/saves/SecurePlayerPrefs.h"

#include "engine/base/Strings.h"
#include "game/foundation/saves/SecureOrn.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/Setting.h"
#include "platform/files/Preferences.h"
#include "wire/Crypto.h"

namespace game {
namespace {

const platform::Setting<std::string> intSalt{"intSalt", "r7m2k9x4q1w8z5t"};
const platform::Setting<std::string> stringSalt{"stringSalt", "h3n8q6 w1z9k4 p7t2vb"};

std::string withoutSalt(const std::string& text, const platform::Setting<std::string>& salt) {
    // Cuts by length without comparing the salt itself, so a salt of another length would garble
    // values already stored. A text shorter than the salt gives an empty string, where a plain
    // substr would throw.
    return text.substr(std::min(text.size(), salt.get().size()));
}

} // namespace

bool SecurePlayerPrefs::HasKey(std::string_view key) {
    return platform::preferences().hasKey(SecureOrn::EncryptString(key));
}

void SecurePlayerPrefs::DeleteKey(std::string_view key) {
    platform::preferences().deleteKey(SecureOrn::EncryptString(key));
}

void SecurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    const std::string salted = stringSalt.get().append(value);
    platform::preferences().setString(SecureOrn::EncryptString(key), SecureOrn::EncryptString(salted));
}

std::string SecurePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string stored = platform::preferences().getString(SecureOrn::EncryptString(key));
    try {
        if (!stored.empty()) return withoutSalt(SecureOrn::DecryptString(stored), stringSalt);
    } catch (const wire::CryptoError& error) {
        VexLogger::Error("Cannot read the preference " + std::string(key) + ": " + error.what());
    }
    return std::string(defaultValue);
}

void SecurePlayerPrefs::SetInt(std::string_view key, int value) {
    SetString(key, intSalt.get() + std::to_string(value));
}

int SecurePlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    // For a stored 7, GetString strips the outer salt and this strips the inner one, leaving "7".
    // A missing or undecipherable entry arrives as empty text, holds no number and gives the
    // default.
    return engine::parseInt(withoutSalt(GetString(key), intSalt)).value_or(defaultValue);
}

} // namespace game
