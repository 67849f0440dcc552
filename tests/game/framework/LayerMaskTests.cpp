/*
 * Table tests for the helpers that ask whether a mask contains a layer and that turn a mask into a
 * layer index.
 */
#include "game/framework/LayerMaskHelpers.h"

#include <gtest/gtest.h>

namespace halvorn {
namespace {

TEST(LayerMaskTest, ContainsTestsTheLayerBitWrappingAt32) {
    struct Case {
        uint32_t mask;
        int layer;
        bool expected;
    };
    // Layers 32 and -64 are multiples of 32, so both wrap to bit 0.
    const Case cases[] = {
        {0b1000u, 3, true},       {0b1000u, 2, false},      {0b10u, 33, true},  // 33 wraps to bit 1
        {0b10u, 1, true},         {0x80000000u, -1, true},                      // -1 wraps to bit 31
        {0x80000000u, 31, true},  {0x7FFFFFFFu, 31, false}, {0u, 0, false},
        {0xFFFFFFFFu, -64, true}, {1u, 32, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMaskHelpers::Contains(c.mask, c.layer), c.expected) << c.mask << " layer " << c.layer;
    }
}

TEST(LayerMaskTest, LayerMaskToLayerIsTheHighestSetBit) {
    struct Case {
        uint32_t mask;
        int expected;
    };
    // 0b1010 has bits 1 and 3 set and gives 3. An empty mask has no bit to report and gives -1.
    const Case cases[] = {{0u, -1},     {1u, 0},           {0b1000u, 3},
                          {0b1010u, 3}, {0x80000001u, 31}, {0xFFFFFFFFu, 31}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMaskHelpers::LayerMaskToLayer(c.mask), c.expected) << c.mask;
    }
}

}  // namespace
}  // namespace halvorn
