#pragma once

#include "server/Call.h"

#include <functional>
#include <string_view>
#include <vector>

namespace server {

/// Runs inside one transaction, and never beside another handler.
using Handler = Answer (*)(Call&);

enum class Access {
    /// The first two values are the id of an account and its API secret.
    Account,
    /// Likewise, but the handler also hears of an id that has no account.
    AccountIfKnown,
    /// The signature is enough.
    Anyone,
};

constexpr std::size_t kilobyte = 1024;
constexpr std::size_t defaultMaxBodyBytes = 64 * kilobyte;

/// A signed request of the game's API.
struct Form {
    std::string_view key;
    Handler handle = nullptr;
    Method method = Method::Get;
    Access access = Access::Account;
    std::size_t maxBodyBytes = defaultMaxBodyBytes;
};

/// An unsigned address outside the API. If its path ends in a slash, the segments that follow are the call's values.
struct Route {
    std::string_view path;
    Handler handle = nullptr;
    Method method = Method::Get;
};

/// One step from a version of a topic's tables to the next: a script, or a function such as one that seeds them.
struct Migration {
    Migration(wire::Sql script) : apply([script](wire::Database& database) { database.executeScript(script); }) {}
    Migration(void (*step)(wire::Database&)) : apply(step) {}

    std::function<void(wire::Database&)> apply;
};

/// One corner of the server: its tables and the requests that use them. Each topic has a file in topics/.
struct Topic {
    std::string_view name;
    /// The topics whose tables must be up to date before this one's are.
    std::vector<std::string_view> needs;
    /// A released step never changes; new ones go at the end.
    std::vector<Migration> migrations;
    std::vector<Form> forms;
    std::vector<Route> routes;
};

/// A static object of this type is all it takes to add a topic.
struct AddTopic {
    explicit AddTopic(Topic topic);
};

const std::vector<Topic>& allTopics();

/// Brings the tables of those topics up to date, all or none. Throws if the database is of a later version.
void migrate(wire::Database& database, const std::vector<Topic>& topics);

} // namespace server
