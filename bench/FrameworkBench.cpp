/*
 * Measures what one raise of a game event costs when many listeners answer it. Each listener
 * object holds its own counter, and the listener's response is bound to that counter's Add.
 */
#include <benchmark/benchmark.h>

#include "engine/core/AssetDatabase.h"
#include "engine/scene/World.h"
#include "game/framework/GameEvent.h"
#include "game/framework/GameEventListener.h"

namespace halvorn {
namespace {

class Counter : public Component {
public:
    int Count = 0;
    void Add() { ++Count; }
};

// Raising a game event that `count` enabled listeners answer, each with a one-call response list.
void BM_EventRaise(benchmark::State& state) {
    World world;
    GameEvent* event = world.Assets().Create<GameEvent>("bench/Event");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& object = world.CreateObject("Listener");
        Counter& counter = object.AddComponent<Counter>();
        // Event and Response are filled in while the object is inactive, so activation meets a
        // fully wired listener.
        object.SetActive(false);
        auto& listener = object.AddComponent<GameEventListener>();
        listener.Event = event;
        listener.Response.Add(counter, &Counter::Add);
        object.SetActive(true);
    }
    for (auto _ : state) event->Raise();
    // Items are listener answers: ten raises with 100 listeners count as 1000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EventRaise)->Arg(100);

}  // namespace
}  // namespace halvorn
