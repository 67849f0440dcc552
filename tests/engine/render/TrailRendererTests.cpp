/*
 * Moves objects through a test world and checks the points that trails and lines keep. The trail
 * tests set a position and then run Frames, since points are gathered and aged as frames pass. The
 * line test needs no frames: it reads back what the setters stored.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class TrailRendererTest : public testing::WorldTest {};

TEST_F(TrailRendererTest, DropsPointsAsItMovesAndForgetsOldOnes) {
    TrailRenderer& trail = Make("Shot").AddComponent<TrailRenderer>();
    // Long enough to keep all four points while they are laid, yet short enough to run out within
    // the six frames after emission stops.
    trail.Time = 0.1f;
    trail.MinVertexDistance = 0.5f;
    for (int i = 0; i < 4; ++i) {
        trail.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        Frames(1);
    }
    EXPECT_EQ(trail.Points().size(), 4u);
    // Only 0.2 from the last point at z = 3, under the 0.5 minimum.
    trail.GetTransform().SetPosition({0, 0, 3.2f});
    Frames(1);
    EXPECT_EQ(trail.Points().size(), 4u) << "closer than MinVertexDistance adds nothing";
    trail.SetEmitting(false);
    Frames(6);
    EXPECT_TRUE(trail.Points().empty());
    trail.SetEmitting(true);
    // Lays a point again, so that Clear has something to remove.
    Frames(1);
    trail.Clear();
    EXPECT_TRUE(trail.Points().empty());
}

TEST_F(TrailRendererTest, ReenablingStartsAFreshStreak) {
    TrailRenderer& trail = Make("Shot").AddComponent<TrailRenderer>();
    trail.Time = 10.0f;
    trail.GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    trail.GetTransform().SetPosition({0, 0, 5});
    Frames(1);
    ASSERT_EQ(trail.Points().size(), 2u);
    trail.GetGameObject().SetActive(false);
    // Moved while inactive: a trail that kept its old points would draw a streak from (0, 0, 5) to
    // here.
    trail.GetTransform().SetPosition({9, 0, 9});
    trail.GetGameObject().SetActive(true);
    Frames(1);
    ASSERT_EQ(trail.Points().size(), 1u);
    EXPECT_EQ(trail.Points()[0].Position, (Vector3{9, 0, 9}));
}

TEST_F(TrailRendererTest, ALinePositionOutsideItsCountIsLoggedAndIgnored) {
    LogCapture log;
    LineRenderer& line = Make("Laser").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    // With a count of 2 the valid indexes are 0 and 1, so this is one past the end and the next
    // call is below the start; each must log one warning.
    line.SetPosition(2, {1, 1, 1});
    line.SetPosition(-1, {1, 1, 1});
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(line.Positions[1], Vector3::Zero());
    line.UseWorldSpace = false;
    line.GetTransform().SetPosition({0, 2, 0});
    // Taken as local once UseWorldSpace is off: (1, 0, 0) plus the object's (0, 2, 0) gives (1, 2,
    // 0).
    line.SetPosition(1, {1, 0, 0});
    EXPECT_EQ(line.WorldPosition(1), (Vector3{1, 2, 0}));
}

}  // namespace
}  // namespace halvorn
