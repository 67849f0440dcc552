/*
 * Fills a small world with mesh and line renderers, lets a RenderQueue collect it and checks the
 * batches and instances that come out. Mesh, texture and transparency decide which batch an
 * instance joins, while colour, emission, texture tiling and blend shape travel with the instance
 * itself. Several tests collect the same queue again after a change, since it carries state from
 * one collect to the next. Batches and instances are read by index, so the order in which a test
 * creates its renderers matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SharedMaterial.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class RenderQueueTest : public testing::WorldTest {
protected:
    // The mesh name also names the object, so several objects in a test may share a name; tests
    // hold on to the returned reference where they need a certain one.
    MeshRenderer& Renderer(const std::string& mesh, Color color = Color::White()) {
        MeshRenderer& renderer = Make(mesh).AddComponent<MeshRenderer>();
        renderer.Mesh = mesh;
        renderer.BaseColor = color;
        return renderer;
    }
    RenderQueue queue;
};

// Five renderers are made, but the hidden and the disabled box must drop out. That leaves two
// boxes in the first batch and one sphere in the second, three instances in all.
TEST_F(RenderQueueTest, RenderersOfOneMeshShareABatchWhateverTheirColour) {
    Renderer("box", {1, 0, 0, 1});
    Renderer("box", {0, 1, 0, 1});
    Renderer("sphere");
    MeshRenderer& hidden = Renderer("box");
    hidden.GetGameObject().SetActive(false);
    MeshRenderer& disabled = Renderer("box");
    disabled.SetEnabled(false);
    queue.Collect(world);
    ASSERT_EQ(queue.Batches().size(), 2u);
    EXPECT_EQ(queue.Batches()[0].Shape, MeshShapes::Shape::Box);
    EXPECT_EQ(queue.Batches()[0].Instances.size(), 2u);
    EXPECT_EQ(queue.Batches()[1].Instances.size(), 1u);
    EXPECT_EQ(queue.InstanceCount(), 3u);
}

TEST_F(RenderQueueTest, TexturesAndSeeThroughColoursMakeBatchesOfTheirOwn) {
    Renderer("box");
    // The alpha of 0.5 is what separates this box from the first; a different opaque colour would
    // have left both in one batch.
    Renderer("box", {1, 1, 1, 0.5f});
    Renderer("box").Material().SetTexture("_BaseMap", "ground.png");
    queue.Collect(world);
    ASSERT_EQ(queue.Batches().size(), 3u);
    EXPECT_FALSE(queue.Batches()[0].Transparent);
    EXPECT_TRUE(queue.Batches()[1].Transparent);
    EXPECT_FALSE(queue.Batches()[1].CastShadows) << "see-through things cast no shadow";
    EXPECT_EQ(queue.Batches()[2].BaseMap, "ground.png");
}

TEST_F(RenderQueueTest, AnInstanceIsPlacedByNodeOffsetAndSizeWithItsMaterialValues) {
    MeshRenderer& renderer = Renderer("box");
    renderer.GetTransform().SetPosition({1, 2, 3});
    renderer.GetTransform().SetLocalScale({2, 2, 2});
    renderer.Offset = {0, 0.5f, 0};
    renderer.Size = {1, 3, 1};
    // This value is written on the renderer and those below on its material; the instance has to
    // gather both, and the written _BaseColor wins over the white BaseColor field.
    renderer.SetColor("_BaseColor", {0.2f, 0.4f, 0.6f, 1});
    renderer.Material().SetColor("_EmissionColor", {1, 0, 0, 1});
    renderer.Material().SetTextureOffset("_BaseMap", {0.25f, 0.5f});
    renderer.Material().SetVector("_BaseTiling", {4, 2});
    // Weights count to 100 and the instance holds a fraction, so 50 arrives as 0.5.
    renderer.SetBlendShapeWeight(0, 50);
    queue.Collect(world);
    const RenderInstance& instance = queue.Batches().at(0).Instances.at(0);
    // The top of the box: local y 0.5 of Size 3 above the offset, all scaled by 2.
    const Vector3 top = instance.Model.MultiplyPoint({0, 0.5f, 0});
    // Comes to 6. Size stretches the mesh but not the offset: if the offset of 0.5 were stretched
    // by 3 as well, the result would be 2 + 2 * (1.5 + 1.5) = 8.
    EXPECT_NEAR(top.y, 2.0f + 2.0f * (0.5f + 1.5f), 1e-5f);
    EXPECT_NEAR(top.x, 1.0f, 1e-5f);
    EXPECT_EQ(instance.Tint, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(instance.Emission, (Color{1, 0, 0, 1}));
    // The first two values are the tiling and the last two the offset, although they are written
    // under different property names.
    EXPECT_FLOAT_EQ(instance.UvTransform[0], 4.0f);
    EXPECT_FLOAT_EQ(instance.UvTransform[1], 2.0f);
    EXPECT_FLOAT_EQ(instance.UvTransform[2], 0.25f);
    EXPECT_FLOAT_EQ(instance.UvTransform[3], 0.5f);
    EXPECT_FLOAT_EQ(instance.BlendShape, 0.5f);
}

TEST_F(RenderQueueTest, ASharedMaterialColoursItsRenderersUntilOneWritesItsOwnOrIsSwapped) {
    SharedMaterial* flashing = world.Assets().Create<SharedMaterial>("fx/Flashing");
    flashing->BaseColor = {1, 1, 1, 1};
    SharedMaterial* dead = world.Assets().Create<SharedMaterial>("fx/Dead");
    dead->BaseColor = {0.3f, 0.3f, 0.3f, 1};
    MeshRenderer& first = Renderer("box", {1, 0, 0, 1});
    MeshRenderer& second = Renderer("box", {0, 1, 0, 1});
    first.Shared = second.Shared = flashing;
    // Collects afresh on each call, so every comparison sees the writes made since the last one.
    // Both renderers are boxes and stay in batch 0, in the order they were created; that is how
    // the pair maps to first and second.
    const auto tints = [&] {
        queue.Collect(world);
        const auto& instances = queue.Batches().at(0).Instances;
        return std::make_pair(instances.at(0).Tint, instances.at(1).Tint);
    };
    EXPECT_EQ(tints(), std::make_pair(flashing->BaseColor, flashing->BaseColor));
    // A value in the asset's Properties wins over its BaseColor field, which was the colour drawn
    // until now.
    flashing->Properties.SetColor("_BaseColor", {1, 1, 0, 1});
    EXPECT_EQ(tints(), std::make_pair(Color{1, 1, 0, 1}, Color{1, 1, 0, 1}))
        << "a write to the asset reaches all";
    first.SetColor("_BaseColor", {0, 0, 1, 1});
    EXPECT_EQ(tints(), std::make_pair(Color{0, 0, 1, 1}, Color{1, 1, 0, 1})) << "an own write reaches one";
    first.SetSharedMaterial(dead);
    EXPECT_EQ(tints().first, dead->BaseColor) << "a swap drops the old own writes";
    // Without a shared material the renderer falls back to its own BaseColor, the red it was made
    // with, which the shared colour had only covered.
    first.SetSharedMaterial(nullptr);
    EXPECT_EQ(tints().first, first.BaseColor);
}

// Instances are kept from frame to frame: each change to what one is made from must still reach the
// next collect, the node's parent moving as much as the renderer's own fields and its materials.
TEST_F(RenderQueueTest, EveryChangeToWhatAnInstanceIsMadeOfReachesTheNextCollect) {
    SharedMaterial* shared = world.Assets().Create<SharedMaterial>("fx/Shared");
    GameObject& cart = Make("Cart");
    MeshRenderer& renderer = Make("Crate", cart).AddComponent<MeshRenderer>();
    // One step of the table: Make applies the change and Drawn tells whether the collected batch
    // and instance show it. Change is the text printed on failure.
    struct Case {
        const char* Change;
        std::function<void()> Make;
        std::function<bool(const RenderBatch&, const RenderInstance&)> Drawn;
    };
    // The cases run on one crate and build on each other, so their order matters. The parent's
    // scale of 2 stays in force: a Size of 3 is expected as 6 and an offset of 1 as 2. A case put
    // in between or moved can alter the numbers expected after it.
    const Case cases[] = {
        {"the parent moves",
         [&] {
             cart.GetTransform().SetPosition({0, 0, 5});
         },
         [](const RenderBatch&, const RenderInstance& i) { return i.Model.At(2, 3) == 5.0f; }},
        {"the parent grows",
         [&] {
             cart.GetTransform().SetLocalScale({2, 2, 2});
         },
         [](const RenderBatch&, const RenderInstance& i) { return i.Model.At(1, 1) == 2.0f; }},
        {"the mesh", [&] { renderer.Mesh = "sphere"; },
         [](const RenderBatch& b, const RenderInstance&) { return b.Shape == MeshShapes::Shape::Sphere; }},
        {"the size",
         [&] {
             renderer.Size = {1, 3, 1};
         },
         [](const RenderBatch&, const RenderInstance& i) { return i.Model.At(1, 1) == 6.0f; }},
        {"the offset",
         [&] {
             renderer.Offset = {1, 0, 0};
         },
         [](const RenderBatch&, const RenderInstance& i) { return i.Model.At(0, 3) == 2.0f; }},
        {"the colour turns see-through",
         [&] {
             renderer.BaseColor = {1, 1, 1, 0.5f};
         },
         [](const RenderBatch& b, const RenderInstance& i) { return b.Transparent && i.Tint.a == 0.5f; }},
        {"the blend shape", [&] { renderer.SetBlendShapeWeight(0, 40); },
         [](const RenderBatch&, const RenderInstance& i) { return i.BlendShape == 0.4f; }},
        {"an own material value",
         [&] {
             renderer.Material().SetColor("_EmissionColor", {0, 1, 0, 1});
         },
         [](const RenderBatch&, const RenderInstance& i) {
             return i.Emission == Color{0, 1, 0, 1};
         }},
        {"a shared material", [&] { renderer.SetSharedMaterial(shared); },
         [](const RenderBatch&, const RenderInstance& i) { return i.Emission == Color::Black(); }},
        {"the shared material's own field", [&] { shared->BaseMap = "wood.png"; },
         [](const RenderBatch& b, const RenderInstance&) { return b.BaseMap == "wood.png"; }},
        {"a write to the shared material",
         [&] {
             shared->Properties.SetColor("_BaseColor", {1, 0, 0, 1});
         },
         [](const RenderBatch&, const RenderInstance& i) {
             return i.Tint == Color{1, 0, 0, 1};
         }},
        {"no longer casting", [&] { renderer.CastShadows = false; },
         [](const RenderBatch& b, const RenderInstance&) { return !b.CastShadows; }},
    };
    for (const Case& c : cases) {
        // Makes sure the queue already holds an instance from before the change. Without this
        // collect the first case would be built from scratch and prove nothing about kept
        // instances.
        queue.Collect(world);
        c.Make();
        queue.Collect(world);
        ASSERT_EQ(queue.InstanceCount(), 1u) << c.Change;
        for (const RenderBatch& batch : queue.Batches()) {
            // A batch may be empty after the crate has moved to another one. The count of 1
            // checked above ensures that the loop still reaches an instance.
            if (!batch.Instances.empty()) {
                EXPECT_TRUE(c.Drawn(batch, batch.Instances[0])) << c.Change;
            }
        }
    }
}

// Two renderers with the unknown mesh and two collects give four chances to warn, yet one warning
// is expected. Both fall back to the same box shape and therefore share a batch.
TEST_F(RenderQueueTest, AnUnknownMeshIsLoggedOnceAndDrawnAsABox) {
    LogCapture log;
    Renderer("teapot");
    Renderer("teapot");
    queue.Collect(world);
    queue.Collect(world);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("teapot"));
    ASSERT_EQ(queue.Batches().size(), 1u);
    EXPECT_EQ(queue.Batches()[0].Shape, MeshShapes::Shape::Box);
    EXPECT_EQ(queue.Batches()[0].Instances.size(), 2u);
}

TEST_F(RenderQueueTest, ALineIsABarPerSegment) {
    LineRenderer& line = Make("Laser").AddComponent<LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(0, {0, 1, 0});
    line.SetPosition(1, {0, 1, 4});
    line.SetPosition(2, {3, 1, 4});
    queue.Collect(world);
    ASSERT_EQ(queue.InstanceCount(), 2u);
    const RenderInstance& first = queue.Batches()[0].Instances[0];
    // The bar's length runs along its local z, from -0.5 to 0.5, so this is its far end. It must
    // land on the second point, {0, 1, 4}.
    const Vector3 end = first.Model.MultiplyPoint({0, 0, 0.5f});
    EXPECT_NEAR(end.z, 4.0f, 1e-4f);
    EXPECT_NEAR(end.y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace halvorn
