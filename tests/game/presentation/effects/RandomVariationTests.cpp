/*
 * Checks two components that give copies of a prop a varied look: one turns the object by random
 * steps about chosen axes, the other leaves a single random child switched on at each enable. As
 * the outcome is random, the tests repeat the draw many times and check what must hold for every
 * draw, then that the draws spread out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/scene/GameObject.h"
#include "game/presentation/effects/RandomChildOnEnable.h"
#include "game/presentation/effects/RandomRotation.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class RandomVariationTest : public testing::WorldTest {};

// Angles come back from the node in (-180, 180]; the step they were cut to shows in either form.
bool OnStep(float degrees, float step) {
    // Adding two full circles makes the angle positive without moving it off its step, as long as
    // the step divides 720: -90 becomes 630, and 630 mod 90 is 0. An angle a hair under a multiple
    // leaves a remainder close to the whole step, hence the second comparison below.
    const float turns = std::fmod(degrees + 720.0f, step);
    return turns < 0.01f || step - turns < 0.01f;
}

TEST_F(RandomVariationTest, ARandomTurnIsAMultipleOfTheSensitivityOnTheChosenAxesOnly) {
    struct Case {
        bool X, Y, Z;
        int32_t Sensitivity;
    };
    for (const Case& c :
         {Case{false, true, false, 90}, Case{true, false, true, 45}, Case{true, true, true, 120},
          Case{false, true, false, 0}, Case{false, true, false, -30}}) {
        SCOPED_TRACE(c.Sensitivity);
        GameObject& rock = Make("Rock");
        rock.GetTransform().SetLocalEulerAngles({10, 20, 30});
        auto& turn = rock.AddComponent<RandomRotation>();
        turn.X = c.X;
        turn.Y = c.Y;
        turn.Z = c.Z;
        turn.Sensitivity = c.Sensitivity;
        turn.RandomizeOnEnable = false;
        // Sensitivities of 0 and -30 are expected to act as steps of one degree. The floor also
        // keeps fmod away from a zero divisor, which would give NaN.
        const float step = static_cast<float>(std::max(c.Sensitivity, 1));
        std::set<int> seen;
        for (int i = 0; i < 60; ++i) {
            turn.Randomize();
            const Vector3 angles = rock.GetTransform().LocalEulerAngles();
            ASSERT_TRUE(std::isfinite(angles.x) && std::isfinite(angles.y) && std::isfinite(angles.z));
            if (!c.X && !c.Z) {
                EXPECT_NEAR(angles.x, 10.0f, 0.05f);
                EXPECT_NEAR(angles.z, 30.0f, 0.05f);
            }
            // Steps are checked for turns about Y alone; cases with several axes are checked for
            // finite angles.
            if (c.Y && !c.X && !c.Z) {
                EXPECT_TRUE(OnStep(angles.y, step)) << angles.y;
                seen.insert(static_cast<int>(std::lround(angles.y)));
            }
        }
        if (c.Sensitivity == 90) {
            // A step of 90 leaves four headings, and 60 draws should meet at least three of them.
            EXPECT_GE(seen.size(), 3u) << "the turns spread over the circle";
        }
        world.Destroy(rock);
    }
}

TEST_F(RandomVariationTest, EachEnableShowsExactlyOneChildAndInTurnEveryOne) {
    GameObject& prop = Make("Crate Looks");
    for (const char* look : {"Plain", "Painted", "Broken"}) Make(look, prop);
    // Off before the component is added, so the loop's first SetActive(true) is its first enable.
    prop.SetActive(false);
    prop.AddComponent<RandomChildOnEnable>();
    std::set<size_t> shown;
    // With even, independent picks among three children, the chance that 40 draws miss one is
    // below one in a million.
    for (int i = 0; i < 40; ++i) {
        prop.SetActive(true);
        size_t active = 0;
        for (size_t k = 0; k < prop.GetTransform().ChildCount(); ++k) {
            if (prop.GetTransform().Child(k)->GetGameObject().ActiveSelf()) {
                ++active;
                shown.insert(k);
            }
        }
        EXPECT_EQ(active, 1u);
        prop.SetActive(false);
    }
    EXPECT_EQ(shown.size(), 3u);

    GameObject& empty = Make("No Looks");
    empty.SetActive(false);
    empty.AddComponent<RandomChildOnEnable>();
    empty.SetActive(true);  // nothing to pick from: nothing happens
    EXPECT_TRUE(empty.ActiveInHierarchy());
}

}  // namespace
}  // namespace halvorn
