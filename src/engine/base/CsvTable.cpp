/*
 * Splits a table's text into lines and each line into cells, all in the CsvTable constructor;
 * cells are parsed as numbers only when a row is asked for them. Every row carries its "file:line"
 * place, so that an error found later still names the line. A row may be shorter than the header,
 * which shows only when a missing cell is read.
 */
#include "engine/base/CsvTable.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace engine {
namespace {

/// Nothing if a quote is left open.
std::optional<std::vector<std::string>> splitCells(std::string_view line, char separator) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t position = 0; position < line.size(); ++position) {
        const char c = line[position];
        // Tested before the closing quote, since a pair inside quotes must not end the cell:
        // a,"b,""c""",d gives the cells a, then b,"c" and then d.
        if (quoted && line.substr(position).starts_with("\"\"")) {
            cells.back() += c;
            ++position;
        } else if (c == '"' && (quoted || cells.back().empty())) {
            // A quote opens a quoted cell only while the cell is still empty; later in an unquoted
            // cell, as in 5", it is plain text.
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    if (quoted) return std::nullopt;
    return cells;
}

template <class Number>
Number required(std::optional<Number> parsed, const CsvRow& row, std::size_t column) {
    if (!parsed || !std::isfinite(*parsed)) {
        const std::string_view needed = std::is_integral_v<Number> ? "a whole number" : "a number";
        row.fail(fmt::format("\"{}\" in column {} is not {}", row.text(column), column, needed));
    }
    return *parsed;
}

} // namespace

CsvRow::CsvRow(std::string place, std::vector<std::string> cells) : place(std::move(place)), cells(std::move(cells)) {}

const std::string& CsvRow::text(std::size_t column) const {
    if (column >= size()) fail(fmt::format("there is no column {}", column));
    return cells[column];
}

int CsvRow::integer(std::size_t column) const {
    return required(parseInt(text(column)), *this, column);
}

double CsvRow::number(std::size_t column) const {
    return required(parseDouble(text(column)), *this, column);
}

float CsvRow::single(std::size_t column) const {
    return required(parseFloat(text(column)), *this, column);
}

void CsvRow::fail(std::string_view problem) const {
    throw CsvError(fmt::format("{}: {}", place, problem));
}

CsvTable::CsvTable(std::string_view text, std::string_view fileName, char separator) {
    int lineNumber = 0;
    for (std::string_view line : split(text, '\n')) {
        // Counted before empty lines are skipped, so that the number matches the file.
        ++lineNumber;
        // Taken off before the test for an empty line, so that blank lines ending in \r\n are
        // skipped too.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;

        std::string place = fmt::format("{}:{}", fileName, lineNumber);
        auto cells = splitCells(line, separator);
        if (!cells) throw CsvError(place + ": a quote is not closed");
        lines.emplace_back(std::move(place), std::move(*cells));
    }
    // From here on there is at least a header, which header(), size() and row() rely on.
    if (lines.empty()) throw CsvError(fmt::format("{}:1: the table has no header", fileName));
}

std::size_t CsvTable::column(std::string_view heading) const {
    for (std::size_t column = 0; column < header().size(); ++column) {
        if (trim(header().text(column)) == heading) return column;
    }
    header().fail(fmt::format("there is no column \"{}\"", heading));
}

const CsvRow& CsvTable::row(std::size_t index) const {
    if (index >= size()) lines.back().fail(fmt::format("the table ends before row {}", index));
    return lines[index + 1];
}

} // namespace engine
