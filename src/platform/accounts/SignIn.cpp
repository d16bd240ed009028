/*
 * Signs the player in with an id kept in the settings file, made on first need. authenticate()
 * settles the outcome at once but posts both the new user and the callback, in that order.
 */
#include "platform/accounts/SignIn.h"

#include "engine/base/Log.h"
#include "platform/Answers.h"
#include "platform/Setting.h"
#include "platform/files/DataFolder.h"
#include "wire/Crypto.h"

#include <fmt/format.h>

namespace platform {

namespace {

constexpr std::string_view idSettingName = "signInId";
constexpr std::size_t idBytes = 16;

const Setting<std::string> userId{idSettingName, ""};
const Setting<std::string> userName{"signInName", "Player"};
const Setting<bool> succeeds{"signInSucceeds", true};

} // namespace

void SignIn::authenticate(std::function<void(bool)> onDone) {
    std::optional<LocalUser> user;
    if (succeeds.get()) {
        if (const std::optional<std::string> id = lastingId()) user = LocalUser{*id, userName.get()};
    }
    answers.post(std::function([this, user] { signedIn = user; }));
    answers.post(std::move(onDone), user.has_value());
}

/// An id that could not be stored is not used: the account linked to it would be lost with this run.
std::optional<std::string> SignIn::lastingId() {
    if (!userId.get().empty()) return userId.get();

    const std::string id = wire::toHex(wire::randomBytes(idBytes));
    try {
        // The file is read again and only this key is set, so the other settings in it survive;
        // without a file it starts from an empty object.
        engine::Json stored = engine::Json::parse(folder.read(DataFolder::settingsFile).value_or("{}"));
        stored.set(idSettingName, id);
        if (!folder.saveJson(DataFolder::settingsFile, stored)) return std::nullopt;
    } catch (const std::runtime_error& error) {
        engine::log::error(fmt::format("Cannot keep the sign-in id: {}", error.what()));
        return std::nullopt;
    }
    // Set only once the file is written, so after a failure the next attempt makes and tries to
    // store a new id.
    userId.set(id);
    return id;
}

} // namespace platform
