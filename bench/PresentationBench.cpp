/*
 * Times a frame of many floating texts and counts the heap allocations made during it. The global
 * new and delete operators are replaced so that each allocation through new raises one shared
 * counter. The benchmark registers a text template, shows the texts, runs a frame, and then
 * compares the counter before and after the timed loop.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/presentation/ui/FloatingText.h"
#include "game/presentation/ui/FloatingTexts.h"
#include "game/presentation/ui/MainCanvas.h"

// Every heap allocation of this program, so that a frame can show it makes none.
namespace {

// Atomic because any thread may allocate. Relaxed order is enough, since only the total matters.
std::atomic<size_t> g_allocations{0};

void* Allocate(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so a zero size asks for one byte and null then always means
    // failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Replacements must sit at global scope and apply to the whole program. Memory comes from malloc,
// so each delete form below must use free.
void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}

namespace halvorn {
namespace {

// `count` texts rising and fading on the main canvas; one iteration is one frame of them all. Frames are
// short, so no text reaches the end of its life inside the measured loop.
void BM_FloatingTexts(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    World world;
    world.GetInput().SetScreenSize(1080, 1920);
    GameObject& hud = world.CreateObject("HUD");
    hud.AddComponent<Canvas>();
    hud.AddComponent<MainCanvas>();
    // The template is stored under FloatingTexts::TEMPLATE and given its builder before the first
    // text is requested.
    ObjectTemplate& text = *world.Assets().Create<ObjectTemplate>(std::string(FloatingTexts::TEMPLATE));
    text.SetBuilder("Floating Text", [](GameObject& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.AnchorMin = rect.AnchorMax = {0, 0};
        auto& label = root.AddComponent<RichTextLabel>();
        root.AddComponent<FloatingText>().Text = label.Handle<RichTextLabel>();
    });
    world.Tick(1.0f / 60.0f);
    for (int i = 0; i < count; ++i) {
        // Texts fill 20 columns, x from 0 to 950, so 200 texts put ten at each position.
        FloatingTexts::Of(world).ShowFloatingText(Vector2{static_cast<float>(i % 20) * 50.0f, 900.0f},
                                                  "+" + std::to_string(5 * i), Color::White());
    }
    // At this length 100,000 frames add up to one second of game time.
    constexpr float FRAME = 1e-5f;
    // Runs one frame after the texts are shown, so first-frame work stays out of the count.
    world.Tick(FRAME);
    const size_t allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        world.Tick(FRAME);
    }
    const size_t allocations = g_allocations.load() - allocationsBefore;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_FloatingTexts)->Arg(200);

}  // namespace
}  // namespace halvorn
