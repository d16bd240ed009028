#pragma once

#include "engine/base/Json.h"
#include "server/Server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// A server on a free port and a fresh database, and a client that speaks to it over HTTP.
class ServerFixture : public testing::Test {
public:
    using Values = std::vector<std::string>;
    using Headers = std::multimap<std::string, std::string>;

    struct Account {
        std::string id;
        std::string secret;
    };

    struct Reply {
        int status = 0;
        std::string body;

        engine::Json json() const { return engine::Json::parse(body); }
    };

    ServerFixture();
    ~ServerFixture() override;

    void restart(const Bounds& bounds = {});
    /// Starts again on a new database seeded from the game's own seed file: its rivals and its three clans.
    void seedFromTheGamesFile();
    Account createAccount() const;

    /// The signed path of a form, with the account before the values.
    static std::string pathOf(const Account& account, const std::string& key, const Values& values = {});
    Reply get(const Account& account, const std::string& key, const Values& values = {}) const;
    Reply post(const Account& account, const std::string& key, const std::string& body,
               const Values& values = {}) const;
    Reply getPath(const std::string& path) const;
    Reply postPath(const std::string& path, const std::string& body, const Headers& headers = {}) const;

    int port() const;
    std::filesystem::path databaseFile() const { return folder / "server.db"; }
    /// The bytes of the database, to show that a request changed nothing.
    std::string snapshot() const;

    std::filesystem::path folder;
    std::optional<Server> server;
};

} // namespace server
