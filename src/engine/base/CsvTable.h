#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A table that cannot be read. The message starts with "file:line:".
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a table. Columns count from 0; a missing or malformed cell throws CsvError.
class CsvRow {
public:
    CsvRow(std::string place, std::vector<std::string> cells);

    std::size_t size() const { return cells.size(); }
    const std::string& text(std::size_t column) const;
    int integer(std::size_t column) const;
    double number(std::size_t column) const;
    float single(std::size_t column) const;

    /// For a reader's own checks: throws a CsvError that names this line.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    std::string place;
    std::vector<std::string> cells;
};

/// A table of the game: a header line, then a row a line. Empty lines are skipped. A cell that starts with a double
/// quote runs to the closing one and may hold separators; two quotes in it stand for one.
class CsvTable {
public:
    /// `fileName` is only for error messages.
    CsvTable(std::string_view text, std::string_view fileName, char separator = ',');

    const CsvRow& header() const { return lines.front(); }
    /// The position of the column with this heading.
    std::size_t column(std::string_view heading) const;

    /// The rows below the header.
    std::size_t size() const { return lines.size() - 1; }
    const CsvRow& row(std::size_t index) const;
    auto begin() const { return lines.begin() + 1; }
    auto end() const { return lines.end(); }

private:
    std::vector<CsvRow> lines;
};

} // namespace engine
