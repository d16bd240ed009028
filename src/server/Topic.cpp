/*
 * Collects the topics that static AddTopic objects register and brings their tables up to date.
 * One transaction covers the whole run. A topic waits for those it needs, then applies its
 * outstanding steps.
 */
#include "server/Topic.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace server {
namespace {

std::vector<Topic>& registry() {
    // Built on first call, so topics in other files can register whatever the order of static
    // initialisation.
    static std::vector<Topic> topics;
    return topics;
}

void migrateTopic(wire::Database& database, const Topic& topic) {
    const auto stored = database.queryRow("SELECT version FROM schema_versions WHERE topic = ?", {topic.name});
    const auto version = static_cast<std::size_t>(stored ? stored->at(0).integer() : 0);
    if (version > topic.migrations.size()) {
        throw wire::DatabaseError(fmt::format("the tables of \"{}\" are of a later version", topic.name));
    }
    // The version counts applied steps: with 1 stored and three migrations, steps 1 and 2 run,
    // storing 2, then 3.
    for (std::size_t step = version; step < topic.migrations.size(); ++step) {
        topic.migrations[step].apply(database);
        database.execute("REPLACE INTO schema_versions (topic, version) VALUES (?, ?)", {topic.name, step + 1});
    }
}

} // namespace

AddTopic::AddTopic(Topic topic) {
    registry().push_back(std::move(topic));
}

const std::vector<Topic>& allTopics() {
    return registry();
}

void migrate(wire::Database& database, const std::vector<Topic>& topics) {
    std::set<std::string_view> done;
    const auto isDone = [&](std::string_view name) { return done.contains(name); };
    const auto isReady = [&](const Topic& topic) {
        return !isDone(topic.name) && std::ranges::all_of(topic.needs, isDone);
    };

    database.transaction([&] {
        database.migrate({"CREATE TABLE schema_versions (topic TEXT PRIMARY KEY, version INTEGER NOT NULL)"});
        while (done.size() < topics.size()) {
            const auto next = std::ranges::find_if(topics, isReady);
            // A repeated name is never ready twice, so `done` stays short of the total and the
            // search fails here, as with a cycle.
            if (next == topics.end()) throw std::logic_error("a topic is named twice, or its needs cannot be met");
            migrateTopic(database, *next);
            done.insert(next->name);
        }
    });
}

} // namespace server
