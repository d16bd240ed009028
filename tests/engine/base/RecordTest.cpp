/*
 * Saves structs as JSON and reads them back through the fields that SAVED_FIELDS lists, then tests
 * the JSON parser and writer by themselves. Most record tests start from a complete Shop turned
 * into JSON, change one or more members, and read it again. That start is needed because an absent
 * member is an error unless it is marked with later. Errors are compared as text, since they carry
 * the path of the value at fault.
 */
#include "engine/base/Record.h"

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <map>

namespace engine {
namespace {

enum class City { NewYork = 1, Chicago = 2 };

struct Pack {
    int amount = 3;
    City city = City::NewYork;
    // A record without city keeps NewYork, while one without amount is refused.
    SAVED_FIELDS(amount, later(city))
};

struct Shop {
    std::int64_t ticks = 0;
    float share = 0;
    double cash = 0;
    std::string name = "none";
    // The list starts with one Pack, so reading has to replace it; a reader that appended would
    // leave two where the tests expect one.
    std::vector<Pack> packs{Pack{}};
    std::vector<bool> flags;
    std::array<int, 2> pair{};
    OrderedMap<std::string, int> steps;
    std::map<City, double> prices;
    std::optional<Pack> offer;
    std::shared_ptr<Pack> gift;
    SAVED_FIELDS(ticks, share, cash, name, packs, flags, pair, steps, prices, offer, later(gift))
};

/// A whole record with these members in place of its own.
Json shopWith(std::string_view members) {
    Json whole = toJson(Shop{});
    const Json changes = Json::parse(members);
    // Text such as [] has no members to merge and is passed on whole, which lets a test try a
    // wrong type at the top.
    if (!changes.isObject()) return changes;
    for (std::size_t position = 0; position < changes.size(); ++position)
        whole.set(changes.keyAt(position), changes.at(position));
    return whole;
}

// Gives the message of the JsonError, or an empty string when the text reads well. Any other
// exception passes through and fails the test.
std::string problemIn(std::string_view text) {
    try {
        fromJson<Shop>(Json::parse(text));
    } catch (const JsonError& error) {
        return error.what();
    }
    return {};
}

TEST(Record, WritesWhatItReadInTheOrderOfItsFields) {
    // The values are chosen to show losses: the ticks lie far above 2^53, so a trip through a
    // double would drop the final 1; cash is the largest double; and "z" stands before "a" in
    // steps, so sorting the keys would change the text.
    const std::string text = R"({"ticks":639032112000000001,"share":0.1,"cash":1.7976931348623157e+308,)"
                             R"("name":"Al \"Ace\"\n","packs":[{"amount":1,"city":2}],"flags":[true,false],)"
                             R"("pair":[4,5],"steps":{"z":1,"a":2},"prices":{"2":1.5},"offer":null,)"
                             R"("gift":{"amount":9,"city":1}})";
    const Json saved = toJson(fromJson<Shop>(Json::parse(text)));
    EXPECT_EQ(saved.dump(), text);
    EXPECT_EQ(Json::parse(saved.pretty()), saved);
}

TEST(Record, AnAbsentMemberThatCameLaterKeepsItsDefaultAndAnyOtherIsWrong) {
    Json saved = toJson(Shop{});
    saved.erase("gift");
    // A member that no field claims is passed over without an error, as long as the record holds
    // some field it knows.
    saved.set("unknown", 1);
    saved.set("packs", Json::array({Json::object({{"amount", 1}})}));
    const auto shop = fromJson<Shop>(saved);
    EXPECT_EQ(shop.gift, nullptr);
    ASSERT_EQ(shop.packs.size(), 1U);
    EXPECT_EQ(shop.packs[0].city, City::NewYork);
    EXPECT_EQ(problemIn(saved.dump()), "");

    Json withoutFlags = saved;
    withoutFlags.erase("flags");
    EXPECT_EQ(problemIn(withoutFlags.dump()), "/flags: missing, though every version of the game writes it");
    saved.set("packs", Json::array({Json::object({{"city", 2}})}));
    EXPECT_EQ(problemIn(saved.dump()), "/packs/0/amount: missing, though every version of the game writes it");

    // An object with none of the fields gets its own message, whether it is empty or holds only
    // strangers, at the top or inside a list.
    EXPECT_EQ(problemIn("{}"), "the record holds none of its fields");
    EXPECT_EQ(problemIn(R"({"unknown":1})"), "the record holds none of its fields");
    saved.set("packs", Json::array({Json::object()}));
    EXPECT_EQ(problemIn(saved.dump()), "/packs/0: the record holds none of its fields");
}

TEST(Record, NullIsReadOnlyWhereTheGameWritesIt) {
    Json saved = toJson(Shop{});
    // A double may be null because that is how NaN is saved, and an empty optional is written as
    // null too.
    saved.set("cash", Json());
    saved.set("offer", Json());
    EXPECT_EQ(problemIn(saved.dump()), "");
    for (const char* member : {"ticks", "name", "packs", "flags", "steps"}) {
        // Each pass changes a fresh copy, so a refusal can come only from the member named.
        Json changed = saved;
        EXPECT_NE(problemIn(changed.set(member, Json()).dump()), "") << member;
    }
}

TEST(Record, AnEnumThatNamesNoMemberOtherThanZeroIsWrong) {
    const auto text = [](std::string_view city) { return fmt::format(R"({{"amount":1,"city":{}}})", city); };
    EXPECT_EQ(fromJson<Pack>(Json::parse(text("2"))).city, City::Chicago);
    // A record made and never set writes zero, which names no city either.
    EXPECT_EQ(fromJson<Pack>(Json::parse(text("0"))).city, City{});
    for (const char* city : {"3", "99", "-1"}) {
        EXPECT_THROW(fromJson<Pack>(Json::parse(text(city))), JsonError) << city;
    }
}

TEST(Record, ANumberThatJsonLacksIsWrittenAsTheNearestThatItHas) {
    Shop shop;
    // JSON has no infinity and no NaN. The infinities become the largest and lowest values of the
    // field's own type, and NaN becomes null, which reads back as 0.
    shop.cash = std::numeric_limits<double>::infinity();
    shop.share = -std::numeric_limits<float>::infinity();
    shop.prices[City::Chicago] = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::string> logged;
    log::setListener([&logged](log::Level, std::string_view line) { logged.emplace_back(line); });
    // Going through text shows what a file would hold, not just what the Json object keeps in
    // memory.
    const Json saved = Json::parse(toJson(shop).dump());
    // The listener refers to a local vector, so it has to be removed before the test ends.
    log::setListener({});
    EXPECT_TRUE(saved["prices"]["2"].isNull());
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("/prices is NaN and is saved as none")));

    const auto read = fromJson<Shop>(saved);
    EXPECT_EQ(read.cash, std::numeric_limits<double>::max());
    EXPECT_EQ(read.share, std::numeric_limits<float>::lowest());
    EXPECT_EQ(read.prices.at(City::Chicago), 0);

    // The spellings of an older version, which wrote them as text.
    Json spelt = saved;
    // The text forms end at the same limits: "-Infinity" in a double gives its lowest value,
    // "Infinity" in a float its largest.
    spelt.set("cash", "-Infinity").set("share", "Infinity");
    spelt.set("prices", Json::object({{"2", "NaN"}}));
    const auto old = fromJson<Shop>(spelt);
    EXPECT_EQ(old.cash, std::numeric_limits<double>::lowest());
    EXPECT_EQ(old.share, std::numeric_limits<float>::max());
    EXPECT_EQ(old.prices.at(City::Chicago), 0);
}

TEST(Record, AWrongValueIsNamedByItsPath) {
    EXPECT_EQ(problemIn(shopWith(R"({"packs":[{"amount":1,"city":1},{"amount":"2","city":1}]})").dump()),
              "/packs/1/amount: expected a whole number, found a string");
    // Each text breaks one member or the top level. Some only just miss or overshoot a range:
    // 3000000000 is too big for an int, 9223372036854775808 is one past the largest 64-bit
    // integer, and 1e300 does not fit a float.
    for (const char* text :
         {R"([])", R"({"cash":"12"})", R"({"ticks":1.5})", R"({"gift":{"amount":3000000000,"city":1}})",
          R"({"pair":[1,2,3]})", R"({"prices":{"x":1}})", R"({"ticks":9223372036854775808})", R"({"cash":"Infinity!"})",
          R"({"share":1e300})"}) {
        EXPECT_NE(problemIn(shopWith(text).dump()), "") << text;
    }
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    // A parser that called itself for every bracket with no limit could exhaust the stack here;
    // this text is balanced and must be refused for its depth.
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{"), std::string("{} x"), std::string("<html>"),
                                    std::string("[1,]"), std::string("\"\xFF\""), bottomless}) {
        EXPECT_FALSE(Json::tryParse(text)) << text;
        EXPECT_THROW(Json::typeOf(text), JsonError) << text;
    }
    EXPECT_EQ(Json::typeOf(R"( [1, {"a": [null]}, "b"] )"), Json::Type::Array);
    // This is 2^64 - 1, beyond a signed 64-bit integer, so it counts as a real number.
    EXPECT_EQ(Json::typeOf("18446744073709551615"), Json::Type::Real);
    EXPECT_THAT([] { Json::parse("{\n  \"cash\": 1,\n}\n"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("line 3")));
}

TEST(Json, StringsAreWrittenEscapedWhereTheyMustBe) {
    EXPECT_EQ(Json("Canvas/Game_UI/Cash (Clone)[2]").dump(), R"("Canvas/Game_UI/Cash (Clone)[2]")");
    // Quotes, backslashes and control characters below 0x20 are escaped; 0x7F and complete UTF-8
    // sequences are written as they are.
    EXPECT_EQ(Json("tab\t\x01 \"quoted\" back\\slash \x7F caf\xC3\xA9").dump(),
              "\"tab\\t\\u0001 \\\"quoted\\\" back\\\\slash \x7F caf\xC3\xA9\"");
    // The byte C3 opens a two-byte sequence that never finishes, so U+FFFD takes its place and the
    // output stays valid UTF-8.
    EXPECT_EQ(Json("cut \xC3").dump(), "\"cut \xEF\xBF\xBD\"");
}

TEST(Json, AnswersAreReadByPositionOrThroughTheirText) {
    const Json answer = Json::parse(R"({"id":123,"rank":"7","on":"True"})");
    EXPECT_EQ(answer.at(0).text(), "123");
    EXPECT_EQ(answer.at(1).toInt(), 7);
    EXPECT_TRUE(answer["on"].toBool());
    // A missing name gives null, and null can be asked for a name again, so a chain of lookups
    // needs no checks. A position past the end throws instead.
    EXPECT_TRUE(answer["missing"]["deeper"].isNull());
    EXPECT_THROW(answer.at(3), JsonError);
    EXPECT_THROW(answer["on"].toInt(), JsonError);
}

} // namespace
} // namespace engine
