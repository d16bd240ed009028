#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace wire {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text of a statement. It must be known when compiling, so that values can only get in as bound parameters.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// A parameter of a statement or a cell of its result. Null reads as zero or as the empty text.
class SqlValue {
public:
    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    template <std::integral T>
    SqlValue(T number) : value(static_cast<std::int64_t>(number)) {}
    SqlValue(double number) : value(number) {}
    SqlValue(const char* text) : value(std::string(text)) {}
    SqlValue(std::string_view text) : value(std::string(text)) {}
    SqlValue(std::string text) : value(std::move(text)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    /// These throw DatabaseError for a value of another type; `real` also takes a whole number.
    std::int64_t integer() const;
    double real() const;
    std::string text() const;

private:
    friend class Database;

    std::variant<std::monostate, std::int64_t, double, std::string> value;
};

using SqlRow = std::vector<SqlValue>;

/// A connection to an SQLite file that only its owner can read. Everything throws DatabaseError. One thread at a time.
///
///     if (auto row = database.queryRow("SELECT secret FROM users WHERE id = ?", {id})) use(row->at(0).text());
class Database {
public:
    using Parameters = std::initializer_list<SqlValue>;
    static constexpr const char* inMemory = ":memory:";

    /// Creates the file if there is none.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement and returns the number of rows that it changed.
    int execute(Sql sql, Parameters parameters = {});
    /// Runs one INSERT and returns the new row's id.
    std::int64_t insert(Sql sql, Parameters parameters = {});
    std::vector<SqlRow> query(Sql sql, Parameters parameters = {});
    std::optional<SqlRow> queryRow(Sql sql, Parameters parameters = {});
    /// Runs several statements that take no parameters.
    void executeScript(Sql sql);

    /// Whether SQLite opened the file for reading alone, as it does with one that it may not write.
    bool isReadOnly() const;
    /// The rows that statements have inserted, changed or deleted since the connection opened.
    std::int64_t rowsChanged() const;

    /// Keeps all that `work` changes, or nothing if it throws. Transactions may nest.
    void transaction(const std::function<void()>& work);
    /// Brings the schema up to date: script N turns version N into N + 1, so a released script never changes.
    /// Refuses a file of a later version.
    void migrate(std::initializer_list<Sql> scripts);

private:
    void run(const char* script);
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace wire
