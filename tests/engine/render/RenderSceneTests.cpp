/*
 * Checks that an installed RenderScene follows renderers, cameras, suns and environments as they
 * are spawned, pooled, disabled, moved and destroyed. The first test gives each renderer a number
 * as its colour, collects the scene into a queue after each change and reads the numbers back. The
 * typed tests compare the scene's choice of a camera, sun or environment with a plain search
 * through the world after each step. Both run many changes in a row on one scene, so each step
 * starts from what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// Runs the test's steps from inside a frame, where the game's own code changes the scene.
class Stage : public Component {
public:
    std::function<void()> Steps;
    void OnUpdate() override {
        if (Steps) Steps();
        // Cleared after the run so that later frames do not repeat the steps, whose lambda refers
        // to locals of the test.
        Steps = nullptr;
    }
};

class RenderSceneTest : public testing::WorldTest {
protected:
    // Installed while the fixture is built, before a test makes its first object. The world lives
    // in the base class and so exists by then.
    RenderScene& scene = RenderScene::Install(world);
    RenderQueue queue;

    // The id travels in the red channel: Drawn() reads it back from the instance's Tint. Small
    // whole numbers survive the trip through float exactly.
    MeshRenderer& Renderer(GameObject& object, int id) {
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.BaseColor = {static_cast<float>(id), 0, 0, 1};
        return renderer;
    }
    // The ids of what the queue collects, in id order.
    std::vector<int> Drawn() {
        queue.Collect(scene);
        std::vector<int> ids;
        for (const RenderBatch& batch : queue.Batches()) {
            for (const RenderInstance& instance : batch.Instances)
                ids.push_back(static_cast<int>(instance.Tint.r));
        }
        // Sorted so that the comparison does not depend on the order in which renderers joined or
        // were batched.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(RenderSceneTest, ARendererIsDrawnExactlyWhileItIsLive) {
    const ObjectTemplate shot{"Shot", [this](GameObject& root) { Renderer(root, 2); }};
    MeshRenderer& first = Renderer(Make("First"), 1);
    GameObject& third = Make("Third");
    Renderer(third, 3);
    Stage& stage = Make("Stage").AddComponent<Stage>();
    std::vector<std::vector<int>> seen;
    // The lists expected below follow these steps in order. Renderer 2 comes, goes back to the
    // pool and comes again; 1 is switched off and on; 3 goes with its object; 1 is destroyed. At
    // the end only the component of 2 is destroyed, not its object, and 3 returns, which leaves
    // {3}. Everything happens within one frame, so the scene may not wait for the frame's end to
    // catch up.
    stage.Steps = [&] {
        Ref<GameObject> pooled = world.Pool().Spawn(shot, Vector3::Zero(), Quaternion::Identity());
        seen.push_back(Drawn());
        world.Pool().Return(*pooled.Get());
        seen.push_back(Drawn());
        pooled = world.Pool().Spawn(shot, Vector3::Zero(), Quaternion::Identity());
        seen.push_back(Drawn());
        first.SetEnabled(false);
        seen.push_back(Drawn());
        first.SetEnabled(true);
        seen.push_back(Drawn());
        third.SetActive(false);
        seen.push_back(Drawn());
        world.Destroy(first.GetGameObject());
        seen.push_back(Drawn());
        world.Destroy(*pooled->GetComponent<MeshRenderer>());
        third.SetActive(true);
        seen.push_back(Drawn());
    };
    Frames(1);
    const std::vector<std::vector<int>> expected = {{1, 2, 3}, {1, 3}, {1, 2, 3}, {2, 3},
                                                    {1, 2, 3}, {1, 2}, {2},       {3}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Drawn(), std::vector<int>{3}) << "after the frame freed what it destroyed";
}

// Which one of several the renderer takes: the first live one in scene order, as a search of the
// scene finds it, however the list of live ones was reached.
template <class T>
class FirstLiveTest : public RenderSceneTest {
protected:
    // Asks the scene for its choice; each tested type has its own specialisation below, because
    // the scene offers a differently named getter for each. Searched() gives the answer to compare
    // it with.
    const T* Chosen();
    const T* Searched() {
        for (T* found : world.FindObjectsOfType<T>()) {
            if (found->IsActiveAndEnabled()) return found;
        }
        return nullptr;
    }
};
template <>
const Camera* FirstLiveTest<Camera>::Chosen() {
    // Camera::Main and the scene must agree on the camera, so every typed step for cameras checks
    // both ways of asking.
    EXPECT_EQ(Camera::Main(world).Get(), scene.MainCamera());
    return scene.MainCamera();
}
template <>
const DirectionalLight* FirstLiveTest<DirectionalLight>::Chosen() {
    return scene.Sun();
}
template <>
const RenderEnvironment* FirstLiveTest<RenderEnvironment>::Chosen() {
    return scene.Environment();
}

using Chosen = ::testing::Types<Camera, DirectionalLight, RenderEnvironment>;
TYPED_TEST_SUITE(FirstLiveTest, Chosen);

// Runs once for each type in Chosen. The fixture is a template, so its inherited members have to
// be reached through this->.
TYPED_TEST(FirstLiveTest, IsTheFirstLiveOneInSceneOrder) {
    GameObject& early = this->Make("Early");
    GameObject& child = this->Make("Child", early);
    GameObject& late = this->Make("Late");
    EXPECT_EQ(this->Chosen(), nullptr);
    TypeParam& onLate = late.AddComponent<TypeParam>();
    TypeParam& onChild = child.AddComponent<TypeParam>();  // joins later, comes first
    TypeParam& second = child.AddComponent<TypeParam>();
    GameObject& sibling = this->Make("Sibling", early);
    TypeParam& onSibling = sibling.AddComponent<TypeParam>();
    // The lead passes from onChild to second and then to onSibling, which keeps it when moved to
    // the front and when onChild returns. Switching early off hands it to onLate, which stays
    // ahead of the child moved below it. Switching early on gives it back to onSibling, until that
    // object moves under child and so below late. Destroying early then changes nothing, and
    // switching late off leaves none.
    const std::vector<std::function<void()>> steps = {
        [] {},
        [&] { onChild.SetEnabled(false); },  // the next component of the same object
        [&] { second.SetEnabled(false); },   // the next child
        [&] { sibling.GetTransform().SetSiblingIndex(0); },
        [&] { onChild.SetEnabled(true); },
        [&] { early.SetActive(false); },
        [&] { child.GetTransform().SetParent(&late.GetTransform()); },  // under a root that comes later
        [&] { early.SetActive(true); },
        [&] { sibling.GetTransform().SetParent(&child.GetTransform()); },  // below the one that leads
        [&] { this->world.Destroy(early); },
        [&] { late.SetActive(false); },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i]();
        EXPECT_EQ(this->Chosen(), this->Searched()) << "after step " << i;
    }
    // By now late holds child and sibling too, so switching it off took every candidate away. This
    // also pins the last answer to a fixed value instead of only to the search.
    EXPECT_EQ(this->Chosen(), nullptr);
    (void)onLate;
    (void)onSibling;
}

}  // namespace
}  // namespace halvorn
