/*
 * Animates a waiting pick-up and handles its first touch. OnStart puts endless hover and spin
 * tweens on the model, if there is one. OnCollide then spawns the effect, raises the event, hides
 * the object if asked to, and ends in the subclass's AfterCollected.
 */
#include "game/economy/resources/CollectibleCore.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/framework/GameEvent.h"

namespace halvorn {

namespace {

constexpr float FULL_TURN = 360.0f;

}  // namespace

void CollectibleCore::OnStart() {
    Transform* model = Model.Get();
    if (model == nullptr) return;
    TweenManager& tweens = GetWorld().Tweens();
    // A loop without end needs a duration above zero. Yoyo plays each second pass backwards, so a
    // model at height 1 with a distance of 0.5 moves between 1 and 1.5.
    if (HoverEffect && HoverDuration > 0.0f) {
        NodeTweens::LocalMoveY(tweens, *model, model->LocalPosition().y + HoverDistance, HoverDuration)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    if (Rotation && RotationSpeed != 0.0f) {
        // The sign of the speed picks the direction and its size the time of a turn: -90 degrees
        // per second gives a turn of -360 in 360 / 90 = 4 seconds. Zero is excluded above, as it
        // would be the divisor.
        const float turn = RotationSpeed > 0.0f ? FULL_TURN : -FULL_TURN;
        NodeTweens::Rotate(tweens, *model, Vector3{0.0f, turn, 0.0f}, FULL_TURN / std::fabs(RotationSpeed),
                           RotateMode::WorldAxisAdd)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
    }
}

void CollectibleCore::OnCollide() {
    if (_isCollected) return;
    World& world = GetWorld();
    if (CollectFx != nullptr) {
        world.Pool().Spawn(*CollectFx, GetTransform().Position() + Vector3::Up() * FX_HEIGHT,
                           Quaternion::Identity());
    }
    // Set before the event is raised, so a listener that causes another touch cannot collect the
    // item twice.
    _isCollected = true;
    if (CollectedEvent != nullptr) CollectedEvent->Raise();
    if (DisableOnCollect) GetGameObject().SetActive(false);
    // With DisableOnCollect the object is already inactive when the subclass gets its turn.
    AfterCollected();
}

void CollectibleCore::Reflect(TypeBuilder<CollectibleCore>& builder) {
    builder.Field("CollectFx", &CollectibleCore::CollectFx)
        .Field("CollectedEvent", &CollectibleCore::CollectedEvent)
        .Field("Model", &CollectibleCore::Model)
        .Field("DisableOnCollect", &CollectibleCore::DisableOnCollect)
        .Field("HoverEffect", &CollectibleCore::HoverEffect)
        .Field("HoverDistance", &CollectibleCore::HoverDistance)
        .Field("HoverDuration", &CollectibleCore::HoverDuration)
        .Field("Rotation", &CollectibleCore::Rotation)
        .Field("RotationSpeed", &CollectibleCore::RotationSpeed)
        .Operation("OnCollide", &CollectibleCore::OnCollide);
}

}  // namespace halvorn
