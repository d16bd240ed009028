/*
 * Keeps the player's account on the device and checks it with the server. On start, a stored
 * account is reported to the server, and a missing one is requested through SocialUser, which
 * hands the new one to SetUserId. The answer to the check either confirms the account or has
 * another made. Two flags shared by all instances record whether the server has vouched for the
 * account and whether a check went unanswered.
 */
#include "game/foundation/online/account/UserController.h"

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/graphics/Text.h"
#include "game/foundation/online/Claims.h"
#include "game/foundation/online/account/SocialUser.h"
#include "game/foundation/saves/SecurePlayerPrefs.h"
#include "platform/desktop/CrashReports.h"
#include "platform/desktop/Device.h"
#include "platform/files/Preferences.h"
#include "wire/Protocol.h"

#include <fmt/format.h>

#include <utility>

namespace game {
namespace {

constexpr const char* userIdKey = "userid";
constexpr const char* secretKey = "secret";

auto& isAccountStanding = engine::state(false);
/// The last check of the account had no answer: until it is asked again, the account's standing is unknown.
auto& isCheckUnanswered = engine::state(false);

} // namespace

ENGINE_COMPONENT(UserController);

void UserController::describe(engine::Binding<UserController>& bind) {
    ENGINE_BIND(Scene, label_userid, InfoPanel, checkIfUserIdExists, openInfoPanel, closeInfoPanel);
}

std::string UserController::GetUserId() {
    return platform::preferences().getString(userIdKey);
}

std::string UserController::GetSecret() {
    // Early versions kept it in the clear.
    if (platform::preferences().hasKey(secretKey)) {
        // Copied before the clear one is deleted, so the secret is stored somewhere at each step.
        SecurePlayerPrefs::SetString(secretKey, platform::preferences().getString(secretKey));
        platform::preferences().deleteKey(secretKey);
    }
    return SecurePlayerPrefs::GetString(secretKey);
}

bool UserController::hasAccount() {
    return !GetUserId().empty() && !GetSecret().empty();
}

bool UserController::accountStands() {
    // The flag follows the id alone, so an id stored with an empty secret sets it; hasAccount
    // rules that case out.
    return isAccountStanding && hasAccount();
}

void UserController::SetUserId(std::string_view newUserId, std::string_view newSecret) {
    isAccountStanding = !newUserId.empty();
    platform::preferences().setString(userIdKey, newUserId);
    // A clear secret left behind would be copied over the new one by the next GetSecret.
    platform::preferences().deleteKey(secretKey);
    SecurePlayerPrefs::SetString(secretKey, newSecret);
    platform::preferences().save();
    if (!newUserId.empty()) platform::crashReports().setUserId(newUserId);
}

std::string UserController::createAPISecret(std::string_view secret) {
    return wire::makeApiSecret(secret);
}

void UserController::RequestCreateUser() {
    SocialUser::Instance().RequestCreateUser();
}

void UserController::start() {
    if (hasAccount()) {
        checkIfUserIdExists();
    } else {
        RequestCreateUser();
    }
    // With id 1234 and version 2.0 the label reads "CVD1234 V2.0". On a first start the id is
    // still empty here, as the account has only just been requested, and the label keeps its text.
    if (label_userid && Scene == "loading" && !GetUserId().empty()) {
        label_userid->setText(fmt::format("CVD{} V{}", GetUserId(), platform::Device::appVersion));
    }
}

void UserController::checkIfUserIdExists() {
    sendGet(accountPath(Scene));
}

void UserController::checkAgainIfUnanswered() {
    // The flag is taken down before asking, so several callers cause one request. If that one
    // fails too, parseHTTPError raises it again.
    if (!std::exchange(isCheckUnanswered, false)) return;
    // The form has to outlive a change of scene, or its answer would be lost with it.
    engine::Object& kept = keptObject("GetSocialGO");
    // A new one asks as it starts, as the loading screen's does.
    if (const auto form = kept.find<UserController>())
        form->checkIfUserIdExists();
    else
        kept.add<UserController>();
}

void UserController::parseResult(const std::string& text) {
    // An answer that is not JSON throws here and counts as a failed request. It never gets as far
    // as RequestCreateUser, so a garbled reply does not replace the player's account.
    const std::string status = engine::Json::parse(text).at("status").text();
    // Either status means that the server holds the account. Any other makes it ask for a new one,
    // which overwrites the stored id and secret when it arrives.
    if (status != "updated" && status != "added") {
        RequestCreateUser();
        return;
    }
    engine::log::info(fmt::format("User <{}> existiert bereits!", GetUserId()));
    isAccountStanding = true;
    platform::crashReports().setUserId(GetUserId());
    // The server is there: whatever it was asked for and never answered is asked for again.
    Claims::serverFound();
}

void UserController::parseHTTPError(const platform::HttpResponse& response) {
    // The base class logs the failure; the override only adds the mark for checkAgainIfUnanswered.
    FormBase::parseHTTPError(response);
    isCheckUnanswered = true;
}

void UserController::openInfoPanel() {
    InfoPanel->setActive(true);
}

void UserController::closeInfoPanel() {
    InfoPanel->setActive(false);
}

} // namespace game
