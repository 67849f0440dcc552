#include "app/StartupSceneLoader.h"

#include "engine/assets/SceneManager.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "game/player/PlayerHealth.h"

namespace halvorn {

bool StartupSceneLoader::Begin() {
    return _scenes->LoadScene(STARTUP_SCENE);
}

void StartupSceneLoader::AfterFrame() {
    if (_worldSceneAsked || _scenes->ActiveSceneBuildIndex() != STARTUP_SCENE) return;
    _worldSceneAsked = true;
    const bool inDungeon = _world->Save().GetBool(PlayerHealth::IS_PLAYER_IN_DUNGEON, false);
    _scenes->LoadScene(inDungeon ? DUNGEON_SCENE : BASE_SCENE);
}

}  // namespace halvorn
