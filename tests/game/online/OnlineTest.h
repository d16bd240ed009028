#pragma once

#include "platform/net/Http.h"
#include "support/GameTest.h"
#include "wire/Database.h"

#include <string>
#include <vector>

namespace game {

/// The game with its real server, an empty "Scripts" object, and every line of its log at hand.
class OnlineTest : public support::GameTest {
protected:
    OnlineTest();
    ~OnlineTest() override;

    static void createAccount();
    /// From now on every request is noted in `requests` and gets this answer in place of the server's.
    void answerWith(const std::string& body, int status = 200);
    wire::Database serverDatabase() const { return wire::Database(dataFolder().path() / "server.db"); }

    std::vector<platform::HttpRequest> requests;
    std::string log;
    engine::Ref<engine::Object> scripts;
};

} // namespace game
