#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameSession.h"
#include "app/WindowDrawModule.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiDrawList.h"

namespace halvorn {
namespace {

// CPU time in milliseconds: of the calling thread, or of the whole process (llvmpipe's threads too).
double CpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

MeshRenderer& Part(World& world, const char* name, const char* mesh, Vector3 position, Vector3 size,
                   Color color, Transform* parent = nullptr) {
    GameObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.Mesh = mesh;
    renderer.Size = size;
    renderer.BaseColor = color;
    return renderer;
}

// A walled base as the game shows it: ground, walls, priced pads, piles of notes, crates, trees, a
// handful of characters made of parts, a fire effect, under the follow camera.
int BuildBase(World& world) {
    Part(world, "Ground", "plane", {0, 0, 0}, {60, 1, 60}, {0.55f, 0.78f, 0.45f, 1});
    for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i % 10) * 3.0f - 13.5f;
        const Vector3 positions[4] = {{t, 1, -15}, {t, 1, 15}, {-15, 1, t}, {15, 1, t}};
        Part(world, "Wall", "rounded_box", positions[i / 10], {3, 2, 0.6f}, {0.85f, 0.8f, 0.7f, 1});
    }
    for (int i = 0; i < 8; ++i)
        Part(world, "Pad", "plane", {static_cast<float>(i % 4) * 6 - 9, 0.02f, i < 4 ? -6.0f : 6.0f},
             {2.5f, 1, 2.5f}, {1, 1, 1, 0.6f});
    for (int i = 0; i < 160; ++i)
        Part(world, "Note", "banknote",
             {static_cast<float>(i % 8) * 0.6f - 2, 0.05f + static_cast<float>(i / 32) * 0.06f,
              static_cast<float>((i / 8) % 4) * 0.4f + 2},
             {0.5f, 0.5f, 0.5f}, {0.35f, 0.75f, 0.35f, 1});
    for (int i = 0; i < 20; ++i)
        Part(world, "Crate", "bullet_box",
             {static_cast<float>(i % 5) * 1.2f + 6, 0.4f, static_cast<float>(i / 5) * 1.2f - 10},
             {0.8f, 0.8f, 0.8f}, {0.6f, 0.45f, 0.25f, 1});
    for (int i = 0; i < 30; ++i) {
        const Vector3 at{static_cast<float>(i % 6) * 4 - 10, 0, static_cast<float>(i / 6) * 3 + 18};
        Part(world, "Trunk", "cylinder", at + Vector3{0, 0.75f, 0}, {0.4f, 1.5f, 0.4f},
             {0.5f, 0.35f, 0.2f, 1});
        Part(world, "Crown", "cone", at + Vector3{0, 2.5f, 0}, {2, 2.5f, 2}, {0.25f, 0.6f, 0.3f, 1});
    }
    for (int i = 0; i < 12; ++i) {
        GameObject& character = world.CreateObject("Character");
        character.GetTransform().SetPosition(
            {static_cast<float>(i % 4) * 3 - 4.5f, 0, static_cast<float>(i / 4) * 3 - 3});
        Transform* root = &character.GetTransform();
        const Color skin{0.95f, 0.75f, 0.6f, 1};
        Part(world, "Body", "capsule", {0, 1.1f, 0}, {0.6f, 0.9f, 0.4f}, {0.2f, 0.4f, 0.9f, 1}, root);
        Part(world, "Head", "sphere", {0, 1.75f, 0}, {0.4f, 0.4f, 0.4f}, skin, root);
        Part(world, "LeftArm", "capsule", {-0.4f, 1.1f, 0}, {0.18f, 0.7f, 0.18f}, skin, root);
        Part(world, "RightArm", "capsule", {0.4f, 1.1f, 0}, {0.18f, 0.7f, 0.18f}, skin, root);
        Part(world, "LeftLeg", "capsule", {-0.15f, 0.4f, 0}, {0.22f, 0.8f, 0.22f}, {0.2f, 0.2f, 0.3f, 1},
             root);
        Part(world, "RightLeg", "capsule", {0.15f, 0.4f, 0}, {0.22f, 0.8f, 0.22f}, {0.2f, 0.2f, 0.3f, 1},
             root);
    }
    ParticleSystem& fire = world.CreateObject("Fire").AddComponent<ParticleSystem>();
    fire.Looping = true;
    fire.EmissionRate = 60;
    fire.StartColor = {1, 0.6f, 0.1f, 1};
    fire.EndColor = {1, 0.2f, 0, 0};
    fire.Mesh = "box";
    world.CreateObject("Sun").AddComponent<DirectionalLight>().GetTransform().SetRotation(
        Quaternion::Euler(50, -30, 0));
    GameObject& eye = world.CreateObject("Camera");
    eye.AddComponent<Camera>();
    eye.GetTransform().SetPositionAndRotation({0, 22, -16}, Quaternion::Euler(52, 0, 0));
    return static_cast<int>(world.FindObjectsOfType<MeshRenderer>().size());
}

// The interface of a base: a few dozen quads (wallet, joystick, buttons).
void BuildInterface(UiDrawList& list) {
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>(i % 8) * 130 + 20;
        const float y = static_cast<float>(i / 8) * 130 + 1500;
        const uint32_t first = static_cast<uint32_t>(list.Vertices.size());
        const Color tint{1, 1, 1, 0.8f};
        list.Vertices.push_back({{x, y}, {0, 1}, tint});
        list.Vertices.push_back({{x + 110, y}, {1, 1}, tint});
        list.Vertices.push_back({{x + 110, y + 110}, {1, 0}, tint});
        list.Vertices.push_back({{x, y + 110}, {0, 0}, tint});
        list.Indices.insert(list.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    list.Commands.push_back({0, 0, static_cast<uint32_t>(list.Indices.size())});
}

// One rendered frame of a base at the phone's 1080 x 1920, offscreen on this machine's GL: the world's
// tick with the render in it, then waiting for the GPU to finish the picture. scene:0 draws the same
// frame without its camera, which shows what the sky and interface alone cost on this machine.
void BM_RenderBaseFrame(benchmark::State& state) {
    Log::SetSilenced(true);
    Result<std::unique_ptr<RenderWindow>> window =
        RenderWindow::Open({.Width = 1080, .Height = 1920, .Offscreen = true, .Vsync = false});
    if (!window) return state.SkipWithError(window.error().c_str());
    Result<std::unique_ptr<Renderer>> renderer = Renderer::Create();
    if (!renderer) return state.SkipWithError(renderer.error().c_str());
    World world;
    const int renderers = BuildBase(world);
    UiDrawList interface;
    BuildInterface(interface);
    RenderModule& module = world.AddModule<RenderModule>(world, *renderer.value(), *window.value());
    module.SetInterface(&interface);
    // Without the camera only the sky and the interface are drawn: the floor this machine's GL sets.
    if (state.range(0) == 0) world.FindObject("Camera")->SetActive(false);
    for (int i = 0; i < 10; ++i) world.Tick(1.0f / 60.0f);
    window.value()->Finish();

    std::vector<double> frames;
    const double mainStart = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double processStart = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        world.Tick(1.0f / 60.0f);
        window.value()->Finish();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1000.0);
    }
    std::sort(frames.begin(), frames.end());
    const RenderStats& stats = renderer.value()->Stats();
    state.counters["renderers"] = renderers;
    state.counters["draw_calls"] = stats.DrawCalls;
    state.counters["triangles"] = static_cast<double>(stats.Triangles);
    state.counters["instances"] = stats.Instances;
    state.counters["shadow_instances"] = stats.ShadowInstances;
    // A shared machine: the load beside each figure tells how far the wall-clock times can be trusted.
    double load[1] = {0.0};
    if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
    if (!frames.empty()) {
        const auto count = static_cast<double>(frames.size());
        // Per frame, the main thread's share (collecting, the driver's vertex work) and the whole
        // process's (llvmpipe's filling threads too), which tells the two costs apart.
        state.counters["main_cpu_ms"] = (CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainStart) / count;
        state.counters["all_cpu_ms"] = (CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processStart) / count;
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    Log::SetSilenced(false);
}
BENCHMARK(BM_RenderBaseFrame)
    ->ArgName("scene")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// Base 1 itself at 1080 x 1920 with its whole interface (HUD, price labels, area names, health bar), from
// its own content on a fresh save, drawn as the window draws it. first_frame_ms is the time from
// starting the session to the first finished picture.
void BM_RenderBase1Frame(benchmark::State& state) {
    Log::SetSilenced(true);
    Result<std::unique_ptr<RenderWindow>> window =
        RenderWindow::Open({.Width = 1080, .Height = 1920, .Offscreen = true, .Vsync = false});
    if (!window) return state.SkipWithError(window.error().c_str());
    const std::filesystem::path content = std::filesystem::path(HALVORN_SOURCE_DIR) / "assets";
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "halvorn-render-bench";
    std::filesystem::remove_all(saves);
    const auto started = std::chrono::steady_clock::now();
    Result<std::unique_ptr<Renderer>> renderer =
        Renderer::Create(WindowDrawModule::RendererSettingsFor(content));
    if (!renderer) return state.SkipWithError(renderer.error().c_str());
    auto session =
        std::make_unique<GameSession>(GameSessionOptions{.ContentFolder = content, .SaveDirectory = saves});
    World& world = session->GetWorld();
    WindowDrawModule& drawing = world.AddModule<WindowDrawModule>(
        world, *window.value(), std::move(renderer).value(), session->Settings(), content);
    world.Tick(1.0f / 60.0f);
    session->AfterFrame();
    window.value()->Finish();
    const double firstFrame =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Into the game proper: the start-up scene hands over and the camera settles.
    for (int i = 0; i < 120; ++i) {
        world.Tick(1.0f / 60.0f);
        session->AfterFrame();
    }
    window.value()->Finish();

    std::vector<double> frames;
    for (auto _ : state) {
        const auto begun = std::chrono::steady_clock::now();
        world.Tick(1.0f / 60.0f);
        session->AfterFrame();
        window.value()->Finish();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1000.0);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["draw_calls"] = drawing.Stats().DrawCalls;
    state.counters["triangles"] = static_cast<double>(drawing.Stats().Triangles);
    state.counters["first_frame_ms"] = firstFrame;
    double load[1] = {0.0};
    if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    session.reset();  // the renderer goes with the world, before the window
    std::filesystem::remove_all(saves);
    Log::SetSilenced(false);
}
BENCHMARK(BM_RenderBase1Frame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace halvorn
