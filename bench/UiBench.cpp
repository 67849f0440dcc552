/*
 * Measures UiRenderer::Build alone, on a scene that stands still. The widgets are counted while
 * the HUD and the world-space canvases are created, one tick and one untimed build follow, and the
 * loop then rebuilds the same list with the same renderer. Nothing ticks the world inside the
 * loop, so the figure holds no simulation cost.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiRenderer.h"

namespace halvorn {
namespace {

// A busy base on screen: a HUD of panels with icons and amounts, and price labels with progress rings
// over the areas of the field. One iteration builds one frame's draw list at 1080 x 1920; items are
// widgets, so the rate reads as widgets per second.
void BM_BuildInterface(benchmark::State& state) {
    const auto areas = static_cast<int>(state.range(0));
    World world;
    // The same size is passed to both Build calls below; change them together.
    world.GetInput().SetScreenSize(1080, 1920);
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.AddComponent<Camera>();
    cameraObject.GetTransform().SetPositionAndRotation({0, 20, -14}, Quaternion::Euler(50, 0, 0));
    GameObject& hud = world.CreateObject("HUD");
    hud.AddComponent<Canvas>();
    int widgets = 0;
    for (int i = 0; i < 12; ++i) {
        GameObject& panel = world.CreateObject("Panel", &hud.GetTransform());
        auto& rect = panel.AddComponent<RectTransform>();
        // Both anchors are one point, so SizeDelta is the panel's whole size. Panel 4, for
        // example, is placed at x = 200 + 60 = 260 and y = -100 - 480 = -580.
        rect.AnchorMin = rect.AnchorMax = {0, 1};
        rect.AnchoredPosition = {200.0f + 60.0f * static_cast<float>(i % 3),
                                 -100.0f - 120.0f * static_cast<float>(i)};
        rect.SizeDelta = {360, 110};
        panel.AddComponent<Image>().Sprite = "RoundedRect";
        panel.AddComponent<RichTextLabel>().SetText(std::to_string(1250 * i) + "<sprite=0>");
        widgets += 2;
    }
    for (int i = 0; i < areas; ++i) {
        GameObject& area = world.CreateObject("Area");
        // Six areas to a row, 3 units apart and centred on x = 0: area 7 lands at x = -4.5, z = 3.
        area.GetTransform().SetPosition(
            {static_cast<float>(i % 6) * 3.0f - 7.5f, 0, static_cast<float>(i / 6) * 3.0f});
        auto& canvas = area.AddComponent<Canvas>();
        canvas.RenderMode = CanvasRenderMode::World;
        GameObject& ring = world.CreateObject("Ring", &area.GetTransform());
        Image& fill = ring.AddComponent<Image>();
        fill.Sprite = "Ring";
        fill.Method = FillMethod::Radial;
        // Runs from 0.1 to just under 0.9, so no ring is empty or full; area 5 of 10 gets 0.5.
        fill.FillAmount = 0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(areas);
        GameObject& price = world.CreateObject("Price", &area.GetTransform());
        price.AddComponent<RichTextLabel>().SetText("<sprite=0><color=#E74C3C>" + std::to_string(100 * i) +
                                                    "</color>\n<sprite=4><color=#932DFF>免费</color>");
        widgets += 2;
    }
    world.Tick(1.0f / 60.0f);
    UiRenderer renderer;
    UiDrawList list;
    renderer.Build(world, {1080, 1920}, list);  // glyphs are drawn into the atlas here, once
    for (auto _ : state) {
        renderer.Build(world, {1080, 1920}, list);
        benchmark::DoNotOptimize(list.Vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.Vertices.size());
    state.counters["commands"] = static_cast<double>(list.Commands.size());
    // 24 HUD widgets plus two per area: 44 for 10 areas, 104 for 40.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * widgets);
}
BENCHMARK(BM_BuildInterface)->Arg(10)->Arg(40);

}  // namespace
}  // namespace halvorn
