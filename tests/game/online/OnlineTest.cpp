/*
 * Connects a test to the game's log and HTTP layer through two global hooks, which the destructor
 * must clear because both hold `this`.
 */
#include "game/online/OnlineTest.h"

#include "engine/base/Log.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/util/VexLogger.h"

namespace game {

OnlineTest::OnlineTest() {
    constexpr int everyLevel = 6;
    VexLogger::LogLevel = everyLevel;
    engine::log::setListener([this](engine::log::Level, std::string_view line) { log.append(line).append("\n"); });
    loadXml(R"(<Object name="Scripts"/>)");
    scripts = engine::getObject("Scripts");
}

OnlineTest::~OnlineTest() {
    engine::log::setListener({});
    platform::http().setResponder({});
}

void OnlineTest::createAccount() {
    UserController::RequestCreateUser();
    frames(10);
}

void OnlineTest::answerWith(const std::string& body, int status) {
    // Body and status are captured by copy, since the responder goes on answering after this call
    // has returned.
    platform::http().setResponder([this, body, status](const platform::HttpRequest& request) {
        requests.push_back(request);
        return platform::HttpResponse{.status = status, .body = body};
    });
}

} // namespace game
