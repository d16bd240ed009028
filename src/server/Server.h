#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace server {

/// The game server: HTTP on loopback over one SQLite file. It answers from threads of its own for as long as this
/// object lives. Keys come from wire::settings() and the time from engine::clock(), so inside the game it shares both.
class Server {
public:
    /// Port 0 takes a free one. Throws std::runtime_error if the database or the port cannot be had.
    explicit Server(const std::filesystem::path& databaseFile, int port = 0);
    /// Lets the requests under way finish.
    ~Server();

    /// Such as "http://127.0.0.1:8470": the value for the setting `wire::serverAddress`.
    std::string address() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener;
};

} // namespace server
