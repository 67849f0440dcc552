#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/World.h"

namespace halvorn::testing {

// A fresh world per test, ticked with a fixed frame time so that every run is the same.
class WorldTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 50.0f;  // one physics step per frame at the default step

    std::optional<World> _world{std::in_place};
    World& world = *_world;

    // The world goes first, while the fixture's own members that hooks may write to are still alive.
    void TearDown() override { _world.reset(); }

    GameObject& Make(std::string name = "Object", Transform* parent = nullptr) {
        return world.CreateObject(std::move(name), parent);
    }
    GameObject& Make(std::string name, GameObject& parent) {
        return Make(std::move(name), &parent.GetTransform());
    }

    void Frames(int count = 1, float frameSeconds = FRAME) {
        for (int i = 0; i < count; ++i) world.Tick(frameSeconds);
    }
    void Seconds(float seconds, float frameSeconds = FRAME) { world.Advance(seconds, frameSeconds); }
};

}  // namespace halvorn::testing
