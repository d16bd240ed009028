/*
 * Checks that a rectangle's area is zero unless both its sides are positive.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GeometryTest, OnlyARectangleWithRoomInsideHasAnArea) {
    struct Case {
        const char* what;
        Rect rect;
        float area;
    };
    // Turned round on both sides, the upright rectangle measures -30 by -10, whose plain product
    // is again 300; each side has to be checked by itself.
    const Case cases[] = {
        {"upright", {Vec2{10, 20}, Vec2{40, 30}}, 300},
        {"a line", {Vec2{10, 20}, Vec2{40, 20}}, 0},
        {"turned the wrong way round on one side", {Vec2{40, 20}, Vec2{10, 30}}, 0},
        {"turned the wrong way round on both", {Vec2{40, 30}, Vec2{10, 20}}, 0},
        {"what two rectangles apart share", Rect{Vec2{0}, Vec2{10}}.intersection({Vec2{20}, Vec2{30}}), 0},
    };
    for (const Case& test : cases)
        EXPECT_FLOAT_EQ(test.rect.area(), test.area) << test.what;
}

} // namespace
} // namespace engine
