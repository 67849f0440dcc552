/*
 * Checks small vector helpers that replace, add to or flatten single components, and others that
 * give directions and ground distances. The helpers return new vectors and leave their arguments
 * alone.
 */
#include "game/framework/VectorExtensions.h"

#include <gtest/gtest.h>

namespace halvorn {
namespace {

TEST(VectorExtensionsTest, ReplaceAndAddSingleComponents) {
    // The same constant feeds every call, so each result differs from it only in the one component
    // named.
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(WithX(v, 9), (Vector3{9, 2, 3}));
    EXPECT_EQ(WithY(v, 9), (Vector3{1, 9, 3}));
    EXPECT_EQ(WithZ(v, 9), (Vector3{1, 2, 9}));
    EXPECT_EQ(WithAddedX(v, 0.5f), (Vector3{1.5f, 2, 3}));
    EXPECT_EQ(WithAddedY(v, -2), (Vector3{1, 0, 3}));
    EXPECT_EQ(WithAddedZ(v, 1), (Vector3{1, 2, 4}));
    EXPECT_EQ(FlatOnY(v), (Vector3{1, 0, 3}));
}

TEST(VectorExtensionsTest, DirectionsAndGroundDistances) {
    const Vector3 origin{1, 1, 1};
    EXPECT_EQ(FromThisTo(origin, Vector3{4, 5, 1}), (Vector3{3, 4, 0}));
    // The offset is (3, 4, 0) with length 5, so the unit direction is (0.6, 0.8, 0).
    const Vector3 direction = DirectionTo(origin, Vector3{4, 5, 1});
    EXPECT_FLOAT_EQ(direction.x, 0.6f);
    EXPECT_FLOAT_EQ(direction.y, 0.8f);
    EXPECT_EQ(direction.z, 0.0f);

    struct Case {
        Vector3 target;
        bool zero;
    };
    const Case nearby[] = {
        {{1, 1, 1}, true},
        {{1.000005f, 1, 1}, true},  // within 0.00001: no meaningful direction
        {{1, 1, 1.0001f}, false},
    };
    for (const Case& c : nearby) {
        EXPECT_EQ(DirectionTo(origin, c.target) == Vector3::Zero(), c.zero)
            << c.target.x << ", " << c.target.z;
    }

    // The heights differ by 150 but do not count; 3 across and 4 deep give 5.
    EXPECT_FLOAT_EQ(DistanceIgnoreY(Vector3{0, 100, 0}, Vector3{3, -50, 4}), 5.0f);
    EXPECT_EQ(DistanceIgnoreY(Vector3{2, 0, 2}, Vector3{2, 9, 2}), 0.0f);
}

}  // namespace
}  // namespace halvorn
