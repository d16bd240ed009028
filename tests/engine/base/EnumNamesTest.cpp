/*
 * Checks that enum values turn into their declared names and back, with a negative value, gaps and
 * an unsigned type.
 */
#include "engine/base/EnumNames.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Map {
    enum class Place { Nowhere = -1, A1 = 23, Scene_Event = 127 };
};

enum class Small : std::uint8_t { First, Second };

TEST(EnumNames, MembersAreKnownByTheirNames) {
    EXPECT_EQ(enumName(Map::Place::Nowhere), "Nowhere");
    EXPECT_EQ(enumName(Map::Place::Scene_Event), "Scene_Event");
    // No member has the value 5, so its digits stand in for a name.
    EXPECT_EQ(enumName(static_cast<Map::Place>(5)), "5");
    EXPECT_EQ(parseEnum<Map::Place>("A1"), Map::Place::A1);
    // Case counts: "a1" is not A1.
    EXPECT_FALSE(parseEnum<Map::Place>("a1"));
    EXPECT_EQ(enumValues<Small>(), (std::vector{Small::First, Small::Second}));
}

} // namespace
} // namespace engine
