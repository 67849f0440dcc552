/*
 * Wraps the first camera the world search returns in a Ref, empty when it finds none.
 */
#include "game/player/FollowCamera.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"

namespace halvorn {

Ref<VirtualCamera> FindFollowCamera(World& world) {
    VirtualCamera* camera = world.FindFirstObjectOfType<VirtualCamera>(true);
    return camera != nullptr ? camera->Handle<VirtualCamera>() : Ref<VirtualCamera>();
}

}  // namespace halvorn
