#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace halvorn {

class SceneLoadOperation;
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
    // Every build index the game loads; content without one of them cannot be played.
    static constexpr std::array<int, 3> LOADED_SCENES{STARTUP_SCENE, BASE_SCENE, DUNGEON_SCENE};

    StartupSceneLoader(World& world, SceneManager& scenes) : _world(&world), _scenes(&scenes) {}

    // Starts with the start-up scene.
    void Begin();
    void AfterFrame();
    // Once a scene it asked for has not loaded (why is in the log), the game has nothing to play: what
    // to tell the player.
    const std::optional<std::string>& Failure() const { return _failure; }

private:
    void Ask(int buildIndex);
    void NoteFailure();

    World* _world;
    SceneManager* _scenes;
    std::shared_ptr<SceneLoadOperation> _loading;
    bool _worldSceneAsked = false;
    std::optional<std::string> _failure;
};

}  // namespace halvorn
