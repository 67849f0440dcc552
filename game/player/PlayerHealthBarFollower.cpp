#include "game/player/PlayerHealthBarFollower.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/framework/TransformRef.h"

namespace halvorn {

void PlayerHealthBarFollower::OnUpdate() {
    const Transform* player = Player != nullptr ? Player->Value() : nullptr;
    const Camera* camera = UiCamera.Get();
    Transform* bar = HealthBar.Get();
    if (player == nullptr || camera == nullptr || bar == nullptr) return;
    const Vector3 screen = camera->WorldToScreenPoint(player->Position() + Vector3{0, HEAD_ROOM, 0});
    bar->SetLocalPosition({screen.x, screen.y, 0.0f});
}

void PlayerHealthBarFollower::Reflect(TypeBuilder<PlayerHealthBarFollower>& builder) {
    builder.Field("Player", &PlayerHealthBarFollower::Player)
        .Field("UiCamera", &PlayerHealthBarFollower::UiCamera)
        .Field("HealthBar", &PlayerHealthBarFollower::HealthBar);
}

}  // namespace halvorn
