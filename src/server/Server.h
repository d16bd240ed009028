#pragma once

#include "server/Call.h"
#include "server/Topic.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace server {

/// What the server grants its callers. Each connection waits on its own socket and none on a thread, so these bounds
/// are all that a caller who sends slowly, reads slowly or opens many connections can take from the others.
struct Bounds {
    /// Connections open at once, in all and from one address. One past either takes the place of the connection open
    /// longest that is not with the handlers, from the same address at that address's bound; with none, it is closed
    /// as soon as it is taken. The server also keeps half of its open files for its database and the program around
    /// it.
    std::size_t connections = 1000;
    std::size_t connectionsPerAddress = 500;
    /// Requests that wait for the handlers or are with them, at most half the connections of one address. One past it
    /// is turned away as busy once its headers have come, before anything else is read.
    std::size_t waitingRequests = 64;
    /// The bodies of all the requests being read and answered, and of the answers being sent, as their bytes come.
    /// Once it or a caller's share of it is used up, a request is turned away as busy before its handler acts; a
    /// body that would pass either as it comes is turned away then. An answer whose handler changed something is sent
    /// whatever the room, as is a short one; a long one that several callers take in at once holds room once. A
    /// caller is the account that a form names, and otherwise the address.
    std::size_t bodyBytesInFlight = 64 * kilobyte * kilobyte;
    std::size_t bodyBytesPerCaller = 16 * kilobyte * kilobyte;
    /// From the connection's opening to the last byte of its request, and from the answer's first byte to its last.
    std::chrono::milliseconds readingDeadline = std::chrono::seconds(5);
    std::chrono::milliseconds writingDeadline = std::chrono::seconds(10);
};

/// The game server: HTTP on loopback over one SQLite file. It answers from threads of its own for as long as this
/// object lives. Keys come from wire::settings(), so inside the game it shares them, and the time from its clock.
class Server {
public:
    /// Port 0 takes a free one. Throws std::runtime_error if the database or the port cannot be had.
    explicit Server(const std::filesystem::path& databaseFile, int port = 0, const Bounds& bounds = {},
                    Clock clock = &machineTime);
    /// Lets the handler under way finish, and drops every connection.
    ~Server();

    /// Such as "http://127.0.0.1:8470": the value for the setting `wire::serverAddress`.
    std::string address() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener;
};

} // namespace server
