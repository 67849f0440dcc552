#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Matrix4.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ViewFrustum.h"
#include "engine/scene/World.h"

namespace halvorn {
namespace {

// Stands for the many components of a scene that draw nothing: waypoints, triggers, counters.
class Marker : public Component {};

// `objects` objects in groups of ten under their own roots, `drawn` of them with a mesh renderer (a
// few meshes and looks, one in ten see-through), spread over a field the camera sees most of.
void BuildField(World& world, int objects, int drawn) {
    const char* const meshes[] = {"box", "sphere", "capsule", "cylinder", "rounded_box"};
    const int every = objects / drawn;
    Transform* group = nullptr;
    for (int i = 0; i < objects; ++i) {
        if (i % 10 == 0) group = &world.CreateObject("Group").GetTransform();
        GameObject& object = world.CreateObject("Thing", group);
        const float x = static_cast<float>(i % 100) * 0.8f - 40.0f;
        const float z = static_cast<float>((i / 100) % 100) * 0.8f - 40.0f;
        object.GetTransform().SetLocalPosition({x, 0.5f, z});
        object.AddComponent<Marker>();
        if (i % every != 0 || i / every >= drawn) continue;
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        const int n = i / every;
        renderer.Mesh = meshes[n % 5];
        renderer.BaseColor = {0.2f + 0.1f * static_cast<float>(n % 7), 0.5f, 0.4f, n % 10 == 0 ? 0.5f : 1.0f};
    }
    world.CreateObject("Environment").AddComponent<RenderEnvironment>();
    world.CreateObject("Sun").AddComponent<DirectionalLight>().GetTransform().SetRotation(
        Quaternion::Euler(50, -30, 0));
    GameObject& eye = world.CreateObject("Camera");
    eye.AddComponent<Camera>();
    eye.GetTransform().SetPositionAndRotation({0, 30, -30}, Quaternion::Euler(50, 0, 0));
}

// What a frame does before it reaches GL: choosing the environment, camera and light, collecting what
// is drawn into batches and culling it against the view and the shadow box.
void BM_RenderGather(benchmark::State& state) {
    Log::SetSilenced(true);
    World world;
    BuildField(world, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    world.Tick(1.0f / 60.0f);
    RenderQueue queue;
    const Matrix4 shadowProjection =
        Matrix4::Orthographic(30, 30, 0, 200) * Matrix4::View({0, 60, -60}, Quaternion::Euler(50, -30, 0));
    RenderScene& scene = RenderScene::Install(world);
    for (auto _ : state) {
        const RenderEnvironment* environment = scene.Environment();
        benchmark::DoNotOptimize(environment);
        Camera* camera = scene.MainCamera();
        const DirectionalLight* sun = scene.Sun();
        benchmark::DoNotOptimize(sun);
        const Transform& eye = camera->GetTransform();
        const Matrix4 viewProjection =
            Matrix4::Perspective(camera->FieldOfView, 9.0f / 16.0f, camera->NearClip, 1000.0f) *
            Matrix4::View(eye.Position(), eye.Rotation());
        queue.Collect(scene);
        const ViewFrustum shadowBox(shadowProjection);
        queue.Cull(ViewFrustum(viewProjection), &shadowBox, sun->GetTransform().Forward());
        benchmark::DoNotOptimize(queue.Batches().data());
    }
    state.counters["instances"] = static_cast<double>(queue.InstanceCount());
    Log::SetSilenced(false);
}
BENCHMARK(BM_RenderGather)->Args({5000, 1000})->Args({20000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvorn
