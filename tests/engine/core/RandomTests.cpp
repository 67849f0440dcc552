/*
 * Checks Random in two ways: exactly, against an independent reference and against itself after
 * reseeding or copying, and statistically, by counting or averaging hundreds or thousands of
 * draws. Each test seeds its own Random with a constant, so a given build sees the same draws on
 * every run and a statistical bound does not fail now and then. Draws within a test come from one
 * stream, so adding, removing or reordering one shifts the values after it and can move a count
 * across its bound.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace halvorn {
namespace {

// The published xoshiro128** step, written out independently of the generator under test.
struct ReferenceXoshiro128 {
    uint32_t s[4];

    // k must stay between 1 and 31, because shifting a 32-bit value by 32 is undefined; the calls
    // here pass 7 and 11.
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    uint32_t Next() {
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        // Taken before s[1] is mixed below. Some later steps read words that earlier ones have
        // just changed, so the order is part of the algorithm.
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

TEST(RandomTest, SequenceIsXoshiro128StarStarSeededBySplitMix64) {
    // splitmix64 from 0 gives 0xE220A8397B1DCDAF then 0x6E789E6AA1B965F4 (its published first outputs);
    // the two words fill the state low half first.
    ReferenceXoshiro128 reference{{0x7B1DCDAFu, 0xE220A839u, 0xA1B965F4u, 0x6E789E6Au}};
    Random random(0);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(random.NextUInt32(), reference.Next()) << "at draw " << i;
    }
}

TEST(RandomTest, SameSeedGivesTheSameSequenceAndReseedRestarts) {
    // Interleaves four kinds of draw, so a kind that consumed a varying amount of the stream
    // between equal generators would put everything after it out of step. The generator is taken
    // by reference and stays advanced afterwards.
    auto draw = [](Random& random) {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(random.Range(-5.0f, 5.0f));
            // Integers below 1000 convert to float exactly, so no difference between draws is
            // rounded away.
            values.push_back(static_cast<float>(random.Range(0, 1000)));
            values.push_back(random.InsideUnitSphere().x);
            values.push_back(random.Rotation().w);
        }
        return values;
    };
    Random first(12345);
    Random second(12345);
    Random other(12346);
    const std::vector<float> firstValues = draw(first);
    EXPECT_EQ(firstValues, draw(second));
    EXPECT_NE(firstValues, draw(other));

    first.Reseed(12345);
    EXPECT_EQ(firstValues, draw(first));

    Random copy = first;  // a copy continues the same sequence from where it was taken
    // Fails if the copy shared state with first, since drawing from one would then advance the
    // other.
    EXPECT_EQ(draw(first), draw(copy));
}

TEST(RandomTest, IntRangeExcludesTheMaximumAndReturnsMinForAnEmptyRange) {
    Random random(1);
    std::map<int32_t, int> counts;
    for (int i = 0; i < 3000; ++i) {
        const int32_t value = random.Range(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2);
        ++counts[value];
    }
    // The loop below visits just the values that occurred, so a missing one has to be caught here.
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [value, count] : counts) {
        // 3000 draws over -1, 0 and 1 give about 1000 each, with a standard deviation near 26, so
        // 150 either way is wide.
        EXPECT_GT(count, 850) << value;
        EXPECT_LT(count, 1150) << value;
    }

    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(7, 8), 7);
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // The span is 4294967295, which fits uint32_t but overflows int32_t. Seeing both signs
        // shows that the range did not collapse to one side.
        const int32_t value = random.Range(lowest, highest);
        EXPECT_LT(value, highest);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
    EXPECT_EQ(random.NextBelow(0), 0u);
}

TEST(RandomTest, FloatRangeIncludesBothEndsAndAcceptsReversedBounds) {
    Random random(2);
    struct Case {
        float a, b;
    };
    // Neither -0.1 nor 0.7 is exact in binary, so rounding could overshoot an end. Near 1e6 floats
    // are 0.0625 apart, leaving nine values in the last range; its 1 percent margin of 0.005 is
    // met only by drawing both ends exactly.
    const Case cases[] = {{1.0f, 2.0f}, {2.0f, 1.0f}, {-0.1f, 0.7f}, {0.7f, -0.1f}, {1e6f, 1e6f + 0.5f}};
    for (const Case& c : cases) {
        const float low = std::min(c.a, c.b);
        const float high = std::max(c.a, c.b);
        // The extremes start at the opposite ends, so draws can only pull them outwards.
        float seenMin = high;
        float seenMax = low;
        for (int i = 0; i < 5000; ++i) {
            const float value = random.Range(c.a, c.b);
            ASSERT_GE(value, low) << c.a << ".." << c.b;
            ASSERT_LE(value, high) << c.a << ".." << c.b;
            seenMin = std::min(seenMin, value);
            seenMax = std::max(seenMax, value);
        }
        // Spread over the whole range, whichever way round it was given.
        EXPECT_LT(seenMin - low, (high - low) * 0.01f);
        EXPECT_LT(high - seenMax, (high - low) * 0.01f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);

    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
    }
    // The mean of 10000 uniform draws has a standard deviation near 0.003, so 0.02 catches a bias
    // rather than noise.
    EXPECT_NEAR(sum / 10000.0, 0.5, 0.02);
}

TEST(RandomTest, ShapesStayInsideTheirBoundsAndAreCentred) {
    Random random(4);
    Vector3 sphereSum;
    Vector3 surfaceSum;
    Vector3 rotatedSum;
    std::set<int> quadrants;
    constexpr int COUNT = 4000;
    for (int i = 0; i < COUNT; ++i) {
        const Vector2 circle = random.InsideUnitCircle();
        ASSERT_LE(circle.SqrLength(), 1.0f);
        // Numbers the quadrants 0 to 3: x = 0.3, y = -0.2 gives 1 + 0 = 1. The set reaches size 4
        // once each has been hit.
        quadrants.insert((circle.x >= 0 ? 1 : 0) + (circle.y >= 0 ? 2 : 0));

        const Vector3 inside = random.InsideUnitSphere();
        ASSERT_LE(inside.SqrLength(), 1.0f);
        sphereSum += inside;

        const Vector3 onSurface = random.OnUnitSphere();
        ASSERT_NEAR(onSurface.Length(), 1.0f, 1e-5f);
        surfaceSum += onSurface;

        const Quaternion rotation = random.Rotation();
        ASSERT_NEAR(Quaternion::Dot(rotation, rotation), 1.0f, 1e-5f);
        rotatedSum += rotation * Vector3::Forward();
    }
    EXPECT_EQ(quadrants.size(), 4u);
    // Directions without bias nearly cancel: the mean of 4000 random unit vectors is typically
    // about 1 / sqrt(4000) = 0.016 long.
    EXPECT_LT((sphereSum / COUNT).Length(), 0.05f);
    EXPECT_LT((surfaceSum / COUNT).Length(), 0.05f);
    EXPECT_LT((rotatedSum / COUNT).Length(), 0.05f);  // rotations favour no direction
}

TEST(RandomTest, ShuffleGivesEveryOrderAlikeAndKeepsTheElements) {
    Random random(5);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        // Rebuilt on each pass so that every count measures one shuffle from the same starting
        // order.
        std::vector<int> items = {1, 2, 3};
        random.Shuffle(items);
        ++counts[items];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }

    std::vector<int> many(100);
    for (int i = 0; i < 100; ++i) {
        many[i] = i;
    }
    std::vector<int> shuffled = many;
    random.Shuffle(shuffled);
    EXPECT_NE(shuffled, many);
    // Sorting undoes the shuffle, so a lost or duplicated element would show in the comparison.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);

    std::vector<int> empty;
    random.Shuffle(empty);
    std::vector<int> single = {9};
    random.Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{9});
}

TEST(RandomTest, PickReturnsAnElementOrNothing) {
    Random random(6);
    std::vector<int> empty;
    EXPECT_EQ(random.Pick(empty), nullptr);

    std::vector<int> items = {10, 20, 30, 40};
    std::array<int, 4> hits{};
    for (int i = 0; i < 400; ++i) {
        int* picked = random.Pick(items);
        ASSERT_NE(picked, nullptr);
        // Pick must point into the vector itself, not at a copy. Both bounds are asserted before
        // the pointer difference is used as an index into hits.
        ASSERT_GE(picked, items.data());
        ASSERT_LT(picked, items.data() + items.size());
        ++hits[static_cast<size_t>(picked - items.data())];
    }
    for (int count : hits) {
        EXPECT_GT(count, 60);
    }
    const std::vector<int>& constItems = items;
    EXPECT_NE(random.Pick(constItems), nullptr);
}

TEST(RandomTest, CoinTossComesUpBothWays) {
    Random random(8);
    int heads = 0;
    for (int i = 0; i < 2000; ++i) {
        heads += random.CoinToss() ? 1 : 0;
    }
    // About 1000 heads are expected with a standard deviation near 22, so the bounds lie over four
    // deviations away.
    EXPECT_GT(heads, 900);
    EXPECT_LT(heads, 1100);
}

}  // namespace
}  // namespace halvorn
