/*
 * Projects a point above the player to the screen on each update and places the bar there. The
 * local position is written for any node, then the anchored position for one that has a
 * RectTransform. No state is kept between frames, so the bar follows without smoothing.
 */
#include "game/player/PlayerHealthBarFollower.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/TransformRef.h"

namespace halvorn {

void PlayerHealthBarFollower::OnUpdate() {
    const Transform* player = Player != nullptr ? Player->Value() : nullptr;
    const Camera* camera = UiCamera.Get();
    Transform* bar = HealthBar.Get();
    // With a piece missing, the bar keeps its last place.
    if (player == nullptr || camera == nullptr || bar == nullptr) return;
    const Vector3 screen = camera->WorldToScreenPoint(player->Position() + Vector3{0, HEAD_ROOM, 0});
    bar->SetLocalPosition({screen.x, screen.y, 0.0f});
    // A bar laid out by a screen canvas is placed by its anchored position, in the canvas's units, from
    // anchors at the bottom-left corner.
    if (auto* rect = bar->GetGameObject().GetComponent<RectTransform>()) {
        const Canvas* canvas = bar->GetGameObject().GetComponentInParent<Canvas>();
        // Dividing by the scale turns pixels into canvas units: x = 600 at scale 2 gives 300.
        // Without a canvas, or with a scale of 0, 1 is used, so the division is always defined.
        const float scale = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
        rect->AnchoredPosition = {screen.x / scale, screen.y / scale};
    }
}

void PlayerHealthBarFollower::Reflect(TypeBuilder<PlayerHealthBarFollower>& builder) {
    builder.Field("Player", &PlayerHealthBarFollower::Player)
        .Field("UiCamera", &PlayerHealthBarFollower::UiCamera)
        .Field("HealthBar", &PlayerHealthBarFollower::HealthBar);
}

}  // namespace halvorn
