/*
 * Checks two level-building components that fit their child objects to a size given in fields.
 * Each test makes the children, hands them to the component, calls its apply methods directly and
 * reads back positions, scales and active flags. No frame is run, so the results come from those
 * calls alone.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/effects/ModularRoad.h"
#include "game/presentation/effects/NineSliceCube.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class LevelDesignToolsTest : public testing::WorldTest {};

TEST_F(LevelDesignToolsTest, ABlockPutsItsCornersAndColliderOnItsSizeAndShowsOneBevel) {
    GameObject& block = Make("Block");
    block.AddComponent<BoxCollider>();
    auto& cube = block.AddComponent<NineSliceCube>();
    // The block stands on its origin: x runs from -2 to 2, z from -3 to 3 and y from 0 to 2, so
    // the collider's centre sits at half the height, 1. Two opposite corners are enough to test
    // both ends of each axis.
    cube.Size = {4, 2, 6};
    Transform& lfu = Make("LFrontUp", block).GetTransform();
    Transform& rbd = Make("RBackDown", block).GetTransform();
    cube.LFrontUp = Ref<Transform>(&lfu, lfu.GetGameObject().GetHandleId());
    cube.RBackDown = Ref<Transform>(&rbd, rbd.GetGameObject().GetHandleId());
    GameObject& small = Make("Small", block);
    GameObject& large = Make("Large", block);
    cube.Small = small.Handle();
    cube.Large = large.Handle();
    cube.BevelType = BevelSize::Large;
    cube.UpdateBonePositions();
    cube.ApplyBevelSize();
    EXPECT_EQ(lfu.LocalPosition(), (Vector3{-2, 2, 3}));
    EXPECT_EQ(rbd.LocalPosition(), (Vector3{2, 0, -3}));
    const BoxCollider& box = *block.GetComponent<BoxCollider>();
    EXPECT_EQ(box.Center(), (Vector3{0, 1, 0}));
    EXPECT_EQ(box.Size(), (Vector3{4, 2, 6}));
    EXPECT_FALSE(small.ActiveSelf());
    EXPECT_TRUE(large.ActiveSelf());
}

TEST_F(LevelDesignToolsTest, ARoadStretchesFromItsSixByFiveModelAndShowsOneKindOfEdge) {
    GameObject& road = Make("Road");
    auto& piece = road.AddComponent<ModularRoad>();
    GameObject& middle = Make("Middle", road);
    GameObject& depth = Make("Depth", road);
    GameObject& curbL = Make("CurbL", road);
    GameObject& curbR = Make("CurbR", road);
    GameObject& straightL = Make("StraightL", road);
    // The height and depth offsets are there to show that applying a width replaces only x.
    curbL.GetTransform().SetLocalPosition({0, 0.1f, 0.5f});
    piece.MiddlePart = middle.Handle();
    piece.DepthPiece = depth.Handle();
    piece.CurbSideL = curbL.Handle();
    piece.CurbSideR = curbR.Handle();
    piece.StraightSideL = straightL.Handle();
    piece.Side = SideType::Curb;
    piece.Width = 9;
    piece.Length = 20;
    piece.HasDepth = false;
    piece.Apply();
    // The scale is the size over the model's: 9 / 6 = 1.5 across and 20 / 5 = 4 along.
    EXPECT_EQ(middle.GetTransform().LocalScale(), (Vector3{1.5f, 1, 4}));
    EXPECT_FALSE(depth.ActiveSelf());
    // The depth piece is scaled even while HasDepth keeps it hidden. Its 10 / 7 equals (9 + 1) /
    // (6 + 1), one unit more than the road on both counts.
    EXPECT_EQ(depth.GetTransform().LocalScale(), (Vector3{10.0f / 7.0f, 1, 4}));
    EXPECT_EQ(curbL.GetTransform().LocalPosition(), (Vector3{-4.5f, 0.1f, 0.5f}));
    EXPECT_EQ(curbR.GetTransform().LocalPosition().x, 4.5f);
    // Edges stretch along the road but keep their own width; the road's width only moves them out
    // to half of 9, which is 4.5 on each side.
    EXPECT_EQ(curbL.GetTransform().LocalScale(), (Vector3{1, 1, 4}));
    EXPECT_TRUE(curbL.ActiveSelf());
    EXPECT_TRUE(curbR.ActiveSelf());
    EXPECT_FALSE(straightL.ActiveSelf());
}

}  // namespace
}  // namespace halvorn
