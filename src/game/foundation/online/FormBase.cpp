/*
 * Builds request addresses and carries a form's request through to a parsed result or a logged
 * error. exchange clears the flags, sends the request and waits, then receive gives the body to
 * the derived form's parseResult, and any failure ends in parseHTTPError. The static post stands
 * apart: it needs no form object, and its answer matters only for logging a failure.
 */
#include "game/foundation/online/FormBase.h"

#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "game/foundation/online/InternetConnectionHandler.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/util/VexLogger.h"
#include "wire/Protocol.h"

namespace game {
namespace {

std::string urlOf(const std::string& key, const std::string& parameters) {
    // A key that holds "://" is a whole address already and is used unsigned; any other is a path
    // on the game's server, signed together with its parameters.
    if (engine::contains(key, "://")) return key + parameters;
    return wire::serverOrigin() + wire::signedPath(key + parameters);
}

/// By the form's key, since its URL holds the player's secret.
void logFailure(const std::string& key, const platform::HttpResponse& response) {
    VexLogger::LocalError("Error requesting " + key + ": " + response.error);
}

} // namespace

std::string FormBase::createCompleteURL() const {
    return urlOf(getFormKey(), getApiParameterString());
}

platform::HttpRequest FormBase::getWebRequest() const {
    return {.url = createCompleteURL()};
}

platform::HttpRequest FormBase::createPostWebRequest(std::string jsonString, const Headers& headers) const {
    platform::HttpRequest request{createCompleteURL(), std::move(jsonString), {{"Content-Type", "application/json"}}};
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    return request;
}

void FormBase::post(const std::string& key, const std::string& parameters, std::string jsonBody) {
    // The key is captured by value, because the answer can come after post has returned and its
    // arguments are gone.
    platform::http().postJson(urlOf(key, parameters), std::move(jsonBody), [key](const platform::HttpResponse& answer) {
        if (!answer.succeeded()) logFailure(key, answer);
    });
}

std::string FormBase::joinSegments(std::initializer_list<engine::TextArgument> values) {
    std::string segments;
    // Each value is encoded on its own before joining, so the bounds between segments are set here
    // and not by what a value contains.
    for (const engine::TextArgument& value : values)
        segments += wire::pathSegment(value.text({}));
    return segments;
}

std::string FormBase::accountSegments() {
    return path(UserController::GetUserId(), UserController::GetAPISecret());
}

std::string FormBase::cleanJSONString(std::string_view jsonString) {
    const std::string quoted = engine::replaceAll(jsonString, "\\", "");
    // Drops the first and last character, the outer quotes: "{\"a\":1}" becomes {"a":1}. Shorter
    // text has no pair to drop, and size() - 2 would wrap around.
    return quoted.size() < 2 ? "" : quoted.substr(1, quoted.size() - 2);
}

void FormBase::openNoInternetConnectionPrefab(engine::Object& parent) {
    InternetConnectionHandler::openNoConnectionPrefab(parent);
}

engine::RoutineHandle FormBase::sendGet(std::string newParameters) {
    parameters = std::move(newParameters);
    return runUntilDestroyed(requestOrn());
}

engine::RoutineHandle FormBase::sendPost(std::string newParameters, std::string jsonBody) {
    parameters = std::move(newParameters);
    return runUntilDestroyed(exchange(createPostWebRequest(std::move(jsonBody))));
}

engine::Routine FormBase::exchange(platform::HttpRequest request) {
    // Both flags are reset, since a form can be used again and must not show the outcome of its
    // last request while the new one runs.
    _answerAvailable = false;
    failed = false;
    const platform::HttpCall call = platform::http().send(std::move(request));
    co_await engine::until([call] { return call.isDone(); });
    receive(call.response());
}

void FormBase::receive(platform::HttpResponse response) {
    // Means that the request is over, not that it went well; it is set for failures too.
    _answerAvailable = true;
    if (response.succeeded()) {
        try {
            parseResult(response.body);
            return;
        } catch (const engine::JsonError& error) {
            // A body that cannot be parsed becomes a failure like one of the connection, with the
            // parser's message as its error. Only JsonError is turned this way; another exception
            // from parseResult passes through.
            response.error = std::string("unreadable answer: ") + error.what();
        }
    }
    failed = true;
    parseHTTPError(response);
}

void FormBase::parseHTTPError(const platform::HttpResponse& response) {
    logFailure(getFormKey(), response);
}

// Finds the object by name among the kept ones and makes it on first use, so that later calls with
// the same name share one object across scenes.
engine::Object& keptObject(std::string_view name) {
    const engine::Ref<engine::Object> present = engine::scenes().kept().holder().find(name);
    if (present) return *present;

    engine::Object& made = engine::createObject(std::string(name));
    made.keepAcrossScenes();
    return made;
}

} // namespace game
