/*
 * Builds the request paths of the account forms and turns their answers into values that callers
 * read once the request is over. The forms that look for or make an account go through ask, which
 * empties the last result, and AccountForm::parseResult, which fills in id and secret together or
 * not at all.
 */
#include "game/foundation/online/account/AccountForms.h"

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/desktop/Device.h"

namespace game {

ENGINE_COMPONENT(CheckPlatformSavedForm);

engine::RoutineHandle AccountForm::ask(std::string newParameters) {
    // A failed request never reaches parseResult, so without this HasResult would go on reporting
    // the account of an earlier request.
    foundId.clear();
    foundSecret.clear();
    return sendGet(std::move(newParameters));
}

void AccountForm::parseResult(const std::string& text) {
    const engine::Json answer = engine::Json::parse(text);
    const auto isValue = [](const engine::Json& member) { return member.isString() || member.isNumber(); };
    // An answer with an id but no secret leaves both empty and is no failure: the request
    // succeeded and found no account. Numbers pass as well as strings, so an id may come as 12 or
    // "12".
    if (!isValue(answer["id"]) || !isValue(answer["secret"])) return;

    foundId = answer["id"].text();
    foundSecret = answer["secret"].text();
}

engine::RoutineHandle CreateUserForm::Request() {
    return ask(path(platform::device().model, platform::device().language));
}

engine::RoutineHandle CheckPlatformSavedForm::Request(const std::string& userId, const std::string& secret,
                                                      const std::string& platformId, const std::string& platformName) {
    return ask(path(userId, secret, platformId, platformName));
}

void CheckPlatformSavedForm::parseResult(const std::string& text) {
    AccountForm::parseResult(text);
    if (HasResult()) {
        VexLogger::Info("Found id " + GetId());
    } else {
        // Not the answer itself, which may hold a secret.
        VexLogger::Warning("Cannot retrieve _result from " + getFormKey());
    }
}

engine::RoutineHandle CheckSocialNetworkForm::Request(const std::string& userId, const std::string& secret,
                                                      const std::string& networkId) {
    return ask(path(userId, secret, networkId));
}

engine::RoutineHandle UserPlatformGameIdForm::Request(const std::string& userId, const std::string& secret,
                                                      const std::string& platformId, const std::string& platformName) {
    // Emptied so that IsStatusOk is false after a request that fails, whatever the previous answer
    // said.
    status.clear();
    return sendGet(path(userId, secret, platformId, platformName));
}

bool UserPlatformGameIdForm::IsStatusOk() const {
    // A link that exists already is as good as a new one. The words are searched for within the
    // status, so it may hold other text around them.
    return engine::contains(status, "added") || engine::contains(status, "already_saved");
}

void UserPlatformGameIdForm::parseResult(const std::string& text) {
    const engine::Json answer = engine::Json::parse(text);
    hasStatus = answer.contains("status");
    status = answer["status"].text();
}

engine::RoutineHandle UserExistsForm::Request(const std::string& userId, const std::string& secret) {
    return sendGet(path(userId, secret));
}

void UserExistsForm::parseResult(const std::string& text) {
    VexLogger::Info("Got returnString " + text);
    // The answer is plain text, not JSON, and must match exactly: "allow" is a no. A failed
    // request leaves the old value here, which is why doesUserExist also asks hasResult.
    allowed = text == "Allow";
}

} // namespace game
