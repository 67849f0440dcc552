/*
 * Compares the fast ball tests of ViewFrustum with slower or simpler answers on thousands of
 * random shapes. The first test holds Contains and ContainsSwept against the exact Touches and
 * TouchesHull for the box within the ball; the second holds the batch form of Contains against the
 * single one. Both count how often each of the three answers turns up, so that a run which met
 * only easy cases fails.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/RenderInstance.h"
#include "engine/render/ViewFrustum.h"

namespace halvorn {
namespace {

// What the quick tests of a ball, still or sliding, may say must agree with the exact tests of the box
// inside it: boxes of every size and turn, many of them near a frustum's planes, where rounding decides.
TEST(ViewFrustumTest, ABallsContainmentNeverContradictsTheExactTestOfItsBox) {
    const ViewFrustum frusta[] = {
        ViewFrustum(Matrix4::Perspective(60, 9.0f / 16.0f, 0.3f, 1000.0f) *
                    Matrix4::View({0, 30, -30}, Quaternion::Euler(50, 0, 0))),
        ViewFrustum(Matrix4::Orthographic(30, 30, 0, 200) *
                    Matrix4::View({0, 60, -60}, Quaternion::Euler(50, -30, 0))),
    };
    // A fixed seed makes the same standard library produce the same boxes, so the index printed by
    // a failure can be found again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-120.0f, 120.0f);
    std::uniform_real_distribution<float> turn(-180.0f, 180.0f);
    std::uniform_real_distribution<float> size(0.001f, 6.0f);
    std::uniform_real_distribution<float> blend(0.0f, 1.0f);
    // Indexed by the numeric value of Containment, which must therefore stay within 0 to 2.
    int counted[3] = {};
    for (const ViewFrustum& frustum : frusta) {
        for (int i = 0; i < 20000; ++i) {
            RenderInstance instance;
            // Heights are squeezed to -36..36, while x and z range over -120..120.
            instance.Model = Matrix4::TRS({place(random), place(random) * 0.3f, place(random)},
                                          Quaternion::Euler(turn(random), turn(random), turn(random)),
                                          {size(random), size(random), size(random)});
            // One box in three gets a blend shape, so that the bounds are tried both with and
            // without one.
            instance.BlendShape = i % 3 == 0 ? blend(random) : 0.0f;
            const InstanceBounds bounds(instance);
            const InstanceBox& box = bounds.Box;
            const ViewFrustum::Containment containment = frustum.Contains(box.Center, bounds.Radius);
            ++counted[static_cast<int>(containment)];
            // The box slid some way along a light: both ends of the slide are points of what it sweeps.
            const Vector3 slide =
                Quaternion::Euler(turn(random), turn(random), 0) * Vector3::Forward() * size(random);
            // Corners 0 to 7 hold the box at the start and 8 to 15 the same corners at the end, so
            // the hull of all sixteen is what the box sweeps.
            ViewFrustum::Points<16> swept;
            for (size_t corner = 0; corner < 8; ++corner) {
                const Vector3 at = box.Corner(static_cast<int>(corner));
                const Vector3 end = at + slide;
                swept.X[corner] = at.x, swept.Y[corner] = at.y, swept.Z[corner] = at.z;
                swept.X[corner + 8] = end.x, swept.Y[corner + 8] = end.y, swept.Z[corner + 8] = end.z;
            }
            const ViewFrustum::Containment sweep =
                frustum.ContainsSwept(box.Center, box.Center + slide, bounds.Radius);
            // Only the two definite answers promise anything. The one between them may be given
            // for a box that is in fact wholly in or out, so nothing is checked for it.
            if (sweep == ViewFrustum::Containment::Outside) {
                EXPECT_FALSE(frustum.TouchesHull(swept)) << i;
            }
            if (sweep == ViewFrustum::Containment::Inside) {
                // Inside is the strong claim: each point, tested alone as a hull of one, must be
                // in the frustum.
                for (size_t p = 0; p < 16; ++p) {
                    EXPECT_TRUE(
                        frustum.TouchesHull(ViewFrustum::Points<1>{{swept.X[p]}, {swept.Y[p]}, {swept.Z[p]}}))
                        << i << " point " << p;
                }
            }
            const bool touches = frustum.Touches(box.Center, box.Half[0], box.Half[1], box.Half[2]);
            if (containment == ViewFrustum::Containment::Outside) {
                EXPECT_FALSE(touches) << i;
            }
            // From here on only balls found Inside are left, and their boxes must have each corner
            // inside too.
            if (containment != ViewFrustum::Containment::Inside) continue;
            EXPECT_TRUE(touches) << i;
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 at = box.Corner(corner);
                EXPECT_TRUE(frustum.TouchesHull(ViewFrustum::Points<1>{{at.x}, {at.y}, {at.z}}))
                    << i << " corner " << corner;
            }
        }
    }
    // Without this the checks above could pass by never being reached.
    for (const int count : counted) EXPECT_GT(count, 1000) << "each answer is met often";
}

// Many balls tested at once must get the very answers each gets alone, the last few past a multiple of
// four included, rounding at the planes and all.
TEST(ViewFrustumTest, BallsTestedTogetherGetTheAnswersEachGetsAlone) {
    const ViewFrustum frustum(Matrix4::Perspective(60, 9.0f / 16.0f, 0.3f, 1000.0f) *
                              Matrix4::View({0, 30, -30}, Quaternion::Euler(50, 0, 0)));
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-120.0f, 120.0f);
    std::uniform_real_distribution<float> radius(0.0f, 8.0f);
    // 4 * 5000 + 3, so three balls are left over after the groups of four.
    constexpr size_t COUNT = 20003;
    std::vector<float> x(COUNT), y(COUNT), z(COUNT), margins(COUNT), radii(COUNT);
    for (size_t i = 0; i < COUNT; ++i) {
        x[i] = place(random), y[i] = place(random) * 0.3f, z[i] = place(random), radii[i] = radius(random);
        // The batch form takes a margin made from centre and radius where the single form takes
        // the radius itself; both must lead to the same answer.
        margins[i] = ViewFrustum::BallMargin({x[i], y[i], z[i]}, radii[i]);
    }
    std::vector<ViewFrustum::Containment> together(COUNT);
    frustum.Contains(x, y, z, margins, together);
    int counted[3] = {};
    for (size_t i = 0; i < COUNT; ++i) {
        ++counted[static_cast<int>(together[i])];
        // Equality is exact, with no allowance for balls that lie near a plane, so both forms have
        // to round alike.
        EXPECT_EQ(together[i], frustum.Contains({x[i], y[i], z[i]}, radii[i])) << i;
    }
    for (const int count : counted) EXPECT_GT(count, 500) << "each answer is met often";
}

}  // namespace
}  // namespace halvorn
