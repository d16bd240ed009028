#pragma once

#include "server/Call.h"
#include "server/Topic.h"
#include "wire/FileLock.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace server {

/// Finds the handler of a request, checks the caller, and runs the handler in a transaction. Safe from any thread.
class Dispatcher {
public:
    /// Throws std::runtime_error, with one line for whoever started the server, if another server serves the file, if
    /// it or its folder cannot be written, or if it is damaged.
    Dispatcher(const std::filesystem::path& databaseFile, Clock clock);

    /// Every failure becomes an answer with an HTTP error.
    Answer answer(const Request& request);
    /// What a request's line tells before anything is checked: the longest body that its form or address takes, so
    /// that a longer one need not be read, and the account that it names, if its form carries one.
    struct Head {
        std::size_t maxBodyBytes = defaultMaxBodyBytes;
        std::string account;
    };
    static Head headOf(Method method, std::string_view path);
    /// The refusal of a request before its body is read: an unknown form or address, a wrong signature, an account
    /// that does not exist or a wrong secret. Nothing if the caller may send the body.
    std::optional<Answer> refusalBeforeBody(const Request& head);

private:
    /// The form that the path names, with the caller identified in the call. Refuses a caller that the form does not
    /// take.
    const Form& checkedForm(const Request& request, std::optional<Call>& call);
    Answer answerForm(const Request& request);
    Answer answerRoute(const Request& request);

    Clock clock;
    /// On the database file, and let go only after the database is closed: closing a file lets go of every lock that
    /// the process holds on it, SQLite's among them.
    wire::FileLock lock;
    std::mutex mutex;
    wire::Database database;
};

} // namespace server
