/*
 * Runs SQL through Database: bound values, nested transactions and schema steps. Two tests keep
 * their database in memory; the third opens one file anew in each statement, so that what it finds
 * there was really stored.
 */
#include "wire/Database.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace wire {
namespace {

constexpr Sql createUsers = "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT UNIQUE)";
constexpr Sql addUser = "INSERT INTO users (name) VALUES (?)";

TEST(DatabaseTest, ValuesStayValues) {
    Database database(Database::inMemory);
    database.migrate({createUsers});
    const std::string name = "'); DROP TABLE users; --";
    const std::int64_t id = database.insert(addUser, {name});

    // Above 2^53, where a double can't hold each integer: a detour through one would lose the
    // final 1.
    const std::int64_t ticks = 639'032'112'000'000'001;
    const SqlRow row = database.queryRow("SELECT name, ?, NULL FROM users WHERE id = ?", {ticks, id}).value();
    EXPECT_EQ(row[0].text(), name);
    EXPECT_EQ(row[1].integer(), ticks);
    EXPECT_TRUE(row[2].isNull());
    // SQLite itself takes an unbound parameter as NULL, which UNIQUE allows, so the missing value
    // has to be noticed before the insert runs.
    EXPECT_THROW(database.execute(addUser), DatabaseError);
}

TEST(DatabaseTest, AFailedTransactionChangesNothing) {
    Database database(Database::inMemory);
    database.migrate({createUsers});
    const auto addTwins = [&] {
        // The inner transaction succeeds, and the second Ada then breaks UNIQUE; the outer failure
        // must undo the inner one's row as well.
        database.transaction([&] { database.insert(addUser, {"Ada"}); });
        database.insert(addUser, {"Ada"});
    };
    EXPECT_THROW(database.transaction(addTwins), DatabaseError);
    EXPECT_TRUE(database.query("SELECT * FROM users").empty());
}

TEST(DatabaseTest, AFileIsPrivateAndOnlyMigratesForward) {
    const support::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "server.db";
    Database(file).migrate({createUsers});
    // Only the second step may run here, since creating the table again would fail.
    Database(file).migrate({createUsers, "ALTER TABLE users ADD secret TEXT"});

    EXPECT_NO_THROW(Database(file).query("SELECT secret FROM users"));
    // The file has two steps behind it, so a list that knows just one is refused.
    EXPECT_THROW(Database(file).migrate({createUsers}), DatabaseError);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

} // namespace
} // namespace wire
