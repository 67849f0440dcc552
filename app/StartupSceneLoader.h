#pragma once

namespace halvorn {

class SceneManager;
class World;

// What the start-up scene leads to: once it has had its first frame, the world scene is loaded by its
// build index (the dungeon's when the save says the player is in the dungeon). The start-up scene's
// own loading-screen component will take this over; until the game has one, the run does it.
class StartupSceneLoader {
public:
    static constexpr int STARTUP_SCENE = 0;
    static constexpr int BASE_SCENE = 3;
    static constexpr int DUNGEON_SCENE = 4;

    StartupSceneLoader(World& world, SceneManager& scenes) : _world(&world), _scenes(&scenes) {}

    // Starts with the start-up scene; false when it cannot be loaded.
    bool Begin();
    void AfterFrame();

private:
    World* _world;
    SceneManager* _scenes;
    bool _worldSceneAsked = false;
};

}  // namespace halvorn
