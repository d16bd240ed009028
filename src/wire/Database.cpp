#include "wire/Database.h"

#include <span>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <sqlite3.h>

namespace wire {

namespace {

// How long SQLite keeps retrying a lock held by another connection before the statement fails as
// busy.
constexpr int busyTimeoutMilliseconds = 2000;

// Null gives T's zero or empty value; otherwise the stored type must be exactly T, as nothing is
// converted here.
template <class T, class Variant>
T valueAs(const Variant& value) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw DatabaseError("a column holds a value of another type");
}

/// SQLite would create the file readable by everyone. Its journals take the mode of the file.
void createPrivately(const std::filesystem::path& file) {
    // O_EXCL makes this fail on a file that exists, which so keeps its mode and content. Other
    // failures are ignored too, since opening the database next reports them.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0) ::close(descriptor);
}

struct Binder {
    int operator()(std::monostate) const { return sqlite3_bind_null(statement, place); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, place, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, place, number); }
    int operator()(const std::string& text) const {
        // SQLITE_STATIC means that SQLite does not copy the text, so it must outlive the
        // statement. It does: the parameters live until query returns, and the statement is
        // finalized before that.
        return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3_stmt* statement;
    int place;
};

SqlValue readCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    // Text and blobs both become byte strings. The length comes from SQLite, so zero bytes inside
    // survive, and the copy is needed because the pointer is valid only until the next step.
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
}

SqlRow readRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.push_back(readCell(statement, column));
    return row;
}

} // namespace

std::int64_t SqlValue::integer() const {
    return valueAs<std::int64_t>(value);
}

double SqlValue::real() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    return valueAs<double>(value);
}

std::string SqlValue::text() const {
    return valueAs<std::string>(value);
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    if (file != inMemory) createPrivately(file);

    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // Taken over before the result is checked, because SQLite usually hands out a connection even
    // when opening fails, and that one must be closed too.
    connection.reset(opened);
    if (result != SQLITE_OK) throw DatabaseError(fmt::format("{}: {}", file.string(), sqlite3_errstr(result)));

    sqlite3_busy_timeout(opened, busyTimeoutMilliseconds);
    // SQLite leaves foreign keys unenforced by default, and the setting belongs to the connection,
    // not the file.
    run("PRAGMA foreign_keys = ON");
}

// Meant for INSERT, UPDATE and DELETE: after any other statement SQLite still reports the count of
// the last one of these.
int Database::execute(Sql sql, Parameters parameters) {
    query(sql, parameters);
    return sqlite3_changes(connection.get());
}

std::int64_t Database::insert(Sql sql, Parameters parameters) {
    query(sql, parameters);
    return sqlite3_last_insert_rowid(connection.get());
}

std::vector<SqlRow> Database::query(Sql sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    // SQLite would silently treat a parameter without a value as null, so the counts must match.
    if (std::ssize(parameters) != sqlite3_bind_parameter_count(statement)) {
        throw DatabaseError(fmt::format("{} values do not fit the statement {}", parameters.size(), sql.text));
    }
    int place = 0;
    // Parameter places count from 1, hence the increment before use.
    for (const SqlValue& parameter : parameters)
        check(std::visit(Binder{statement, ++place}, parameter.value));

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    if (result != SQLITE_DONE) check(result);
    return rows;
}

// Fetches the whole result and drops all but the first row, so a query that matches many rows
// should limit itself.
std::optional<SqlRow> Database::queryRow(Sql sql, Parameters parameters) {
    std::vector<SqlRow> rows = query(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::executeScript(Sql sql) {
    run(sql.text);
}

bool Database::isReadOnly() const {
    return sqlite3_db_readonly(connection.get(), "main") == 1;
}

std::int64_t Database::rowsChanged() const {
    return sqlite3_total_changes64(connection.get());
}

void Database::transaction(const std::function<void()>& work) {
    // Nested calls can share the name, as RELEASE and ROLLBACK TO act on the innermost savepoint
    // called that. Changes are committed only when the outermost one is released.
    run("SAVEPOINT work");
    try {
        work();
        run("RELEASE work");
    } catch (...) {
        // Unchecked: after some errors SQLite has rolled back by itself, and the first error is the one to tell.
        sqlite3_exec(connection.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::migrate(std::initializer_list<Sql> scripts) {
    const std::int64_t version = queryRow("PRAGMA user_version").value().at(0).integer();
    if (version < 0 || version > std::ssize(scripts)) throw DatabaseError("the database is of a later version");
    if (version == std::ssize(scripts)) return;

    transaction([&] {
        // The stored version counts the scripts already run: at version 2 of 4, the scripts at
        // index 2 and 3 run and the version becomes 4. If one fails, all are undone and the
        // version stays 2.
        for (const Sql& script : std::span(scripts).subspan(version))
            run(script.text);
        run(fmt::format("PRAGMA user_version = {}", scripts.size()).c_str());
    });
}

void Database::run(const char* script) {
    check(sqlite3_exec(connection.get(), script, nullptr, nullptr, nullptr));
}

// Call it right after the SQLite call it judges, since the message is that of the connection's
// latest call.
void Database::check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection.get()));
}

} // namespace wire
