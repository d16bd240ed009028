/*
 * Checks the text helpers: splitting, number parsing, URI escapes, UTF-8 letters, format strings,
 * regular expressions and CSV tables. Bad input is reported in different ways, which the tests pin
 * down: parsers return nothing, a bad format placeholder stays visible, and a bad pattern or cell
 * throws.
 */
#include "engine/base/CsvTable.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(Strings, SplittingKeepsEmptyPiecesButNotEmptyLines) {
    EXPECT_EQ(split(",a,,b", ','), (Pieces{"", "a", "", "b"}));
    EXPECT_EQ(splitLines("Al\r\n\r\nBugsy\nCarlo"), (Pieces{"Al", "Bugsy", "Carlo"}));
}

TEST(Strings, ANumberMustFillItsText) {
    // A leading space, a plus sign and a trailing carriage return are allowed; 2147483648 below is
    // one past the largest int.
    EXPECT_EQ(parseInt(" +42\r"), 42);
    EXPECT_EQ(parseDouble("1.5E+15"), 1.5e15);
    for (const char* text : {"", "4x", "1.5", "+-1", "2147483648"})
        EXPECT_FALSE(parseInt(text)) << text;
}

TEST(Strings, EscapedValuesCannotLeaveTheirPathSegment) {
    const std::string value = "a/b?c#d%20 +=é";
    // The second argument lists characters to leave bare. The letter é is two bytes in UTF-8 and
    // so becomes two escapes.
    EXPECT_EQ(uriEscape(value, "+="), "a%2Fb%3Fc%23d%2520%20+=%C3%A9");
    EXPECT_EQ(uriUnescape(uriEscape(value, "+=")), value);
    for (const char* text : {"%", "%2", "%zz", "%-1"})
        EXPECT_FALSE(uriUnescape(text)) << text;
}

TEST(Strings, LettersAreCharactersNotBytes) {
    EXPECT_EQ(utf8Length("Дон 教父"), 6U);
    EXPECT_EQ(utf8Truncate("教父Don", 3), "教父D");
    // E6 opens a three-byte sequence that is cut off, and counts as one letter.
    EXPECT_EQ(utf8Length("a\xE6"), 2U);
    EXPECT_EQ(toUpper("café ёж 1"), "CAFÉ ЁЖ 1");
    EXPECT_TRUE(equalsIgnoringCase("Über", "üBER"));
}

TEST(Strings, ATranslatorsSlipShowsAndStopsNothing) {
    // Text put in for {1} is not searched again, so its own "{0}" survives. Doubled braces give
    // single ones, and 1.25 rounds to 1.3.
    EXPECT_EQ(formatText("{1} has {0:D2} {{{2:0.#}}}", 7, std::string("{0}"), 1.25), "{0} has 07 {1.3}");
    EXPECT_EQ(formatText("{3} {x} {0:Q} {0", 1), "{3} {x} {0:Q} {0");
}

TEST(Regex, FindsGroups) {
    const Regex sceneId("_([A-Z])([0-9])?");
    // The whole match comes first, then the groups; the digit group took no part and is empty.
    EXPECT_EQ(sceneId.find("Scene_Event"), (std::vector<std::string>{"_E", "E", ""}));
    EXPECT_FALSE(sceneId.find("MapScene"));
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

std::string csvProblem(const std::function<void()>& read) {
    try {
        read();
    } catch (const CsvError& error) {
        return error.what();
    }
    return {};
}

TEST(CsvTable, ReadsCellsAndNamesTheLineOfABadOne) {
    const CsvTable table("name,cost\r\n\"Al, \"\"Ace\"\"\",1.5e3\r\n\r\nBugsy,lots\n", "Capos.csv");
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table.row(0).text(0), "Al, \"Ace\"");
    EXPECT_EQ(table.row(0).number(table.column("cost")), 1500);

    EXPECT_EQ(csvProblem([&] { table.row(1).number(1); }), "Capos.csv:4: \"lots\" in column 1 is not a number");
    EXPECT_EQ(csvProblem([&] { table.row(0).text(2); }), "Capos.csv:2: there is no column 2");
    EXPECT_EQ(csvProblem([] { CsvTable("a\n\"b", "Open.csv").size(); }), "Open.csv:2: a quote is not closed");
}

} // namespace
} // namespace engine
