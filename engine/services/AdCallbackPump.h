#pragma once

#include "engine/scene/World.h"
#include "engine/scene/WorldModule.h"
#include "engine/services/AdWrapper.h"

namespace halvorn {

// Hands the installed ad wrapper's answers to the game once a frame, on the main thread, with the path
// results. Adverts play in real time, so a paused game still hears how its video ended.
class AdCallbackPump : public WorldModule {
public:
    explicit AdCallbackPump(World& world) : _world(&world) {}
    void DeliverResults() override {
        AdWrappers::Get().DeliverCallbacks(_world->GetTime().UnscaledDeltaTime());
    }

private:
    World* _world;
};

}  // namespace halvorn
