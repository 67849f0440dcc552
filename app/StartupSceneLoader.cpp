/*
 * Loads the start-up scene, then one world scene, watching the current load for failure after each
 * frame. Begin comes first, and a failure stops any further request.
 */
#include "app/StartupSceneLoader.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "game/player/PlayerHealth.h"

namespace halvorn {

void StartupSceneLoader::Begin() {
    Ask(STARTUP_SCENE);
}

void StartupSceneLoader::AfterFrame() {
    NoteFailure();
    // The flag keeps the world scene from being asked for twice.
    if (_failure || _worldSceneAsked || _scenes->ActiveSceneBuildIndex() != STARTUP_SCENE) return;
    _worldSceneAsked = true;
    const bool inDungeon = _world->Save().GetBool(PlayerHealth::IS_PLAYER_IN_DUNGEON, false);
    Ask(inDungeon ? DUNGEON_SCENE : BASE_SCENE);
}

void StartupSceneLoader::Ask(int buildIndex) {
    _loading = _scenes->LoadSceneAsync(buildIndex);
    // A load may already have failed when the call returns.
    NoteFailure();
}

void StartupSceneLoader::NoteFailure() {
    // The first failure is kept and logged once.
    if (_failure || !_loading || !_loading->Failed()) return;
    _failure = "the game cannot start: its scene " + std::to_string(_loading->BuildIndex()) +
               " did not load (the line above says why)";
    Log::Error(*_failure, "StartupSceneLoader");
}

}  // namespace halvorn
