#pragma once

#include "server/Topic.h"
#include "wire/FileLock.h"

#include <filesystem>
#include <mutex>

namespace server {

/// Finds the handler of a request, checks the caller, and runs the handler in a transaction. Safe from any thread.
class Dispatcher {
public:
    /// Throws std::runtime_error, with one line for whoever started the server, if another server serves the file, if
    /// it or its folder cannot be written, or if it is damaged.
    explicit Dispatcher(const std::filesystem::path& databaseFile);

    /// Every failure becomes an answer with an HTTP error.
    Answer answer(const Request& request);
    /// The longest body that the form or address of the path takes, known before the body is read, so that a
    /// longer one need not be.
    static std::size_t maxBodyBytes(Method method, std::string_view path);

private:
    Answer answerForm(const Request& request);
    Answer answerRoute(const Request& request);

    /// On the database file, and let go only after the database is closed: closing a file lets go of every lock that
    /// the process holds on it, SQLite's among them.
    wire::FileLock lock;
    std::mutex mutex;
    wire::Database database;
};

} // namespace server
