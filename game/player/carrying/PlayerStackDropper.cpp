/*
 * Empties the player's two piles in different ways. Bullets fly to a target and are despawned
 * there, while money notes are tossed up and become collectible again after a delay. The flights
 * and delays run as tweens after the drop call has returned, so their callbacks use handles to the
 * items. The component also remembers the exit door last reported through the world's shared
 * events.
 */
#include "game/player/carrying/PlayerStackDropper.h"

#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/StackArea.h"
#include "game/framework/WorldState.h"

namespace halvorn {

PlayerStackDropperEvents& PlayerStackDropper::Of(World& world) {
    return StateOf<PlayerStackDropperEvents>(world);
}

namespace {

// Runs a spin and a two-step flight side by side: a short lift, then a jump to landing. The jump
// is started by the lift's completion, so the two never move the bullet at once.
void ThrowBullet(ResourceObject& bullet, Vector3 landing) {
    World& world = bullet.GetWorld();
    Random& random = world.GetRandom();
    TweenManager& tweens = world.Tweens();
    Transform& node = bullet.GetTransform();
    // Detached first, so the bullet no longer moves with the player.
    node.SetParent(nullptr);

    // Each axis gets its own random share, from -1 to 1, of BULLET_SPIN_DEGREES. The turn is
    // relative, so it adds to the rotation the bullet had in the pile.
    const Vector3 spin =
        Vector3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} *
        PlayerStackDropper::BULLET_SPIN_DEGREES;
    NodeTweens::Rotate(tweens, node, spin, PlayerStackDropper::BULLET_SPIN_DURATION,
                       RotateMode::FastBeyond360)
        .SetRelative(true);

    // From (2, 1, 5), rolls of 0.5 and 2 lift the bullet to (2.5, 3, 4): up to 1 sideways, 1 to 3
    // up, and always 1 back along world z.
    const Vector3 lifted =
        node.Position() + Vector3{random.Range(-1.0f, 1.0f), random.Range(1.0f, 3.0f), -1.0f};
    const float jumpDuration = random.Range(PlayerStackDropper::BULLET_JUMP_MIN_DURATION,
                                            PlayerStackDropper::BULLET_JUMP_MAX_DURATION);
    // Both completion steps look the bullet up again through this leased handle and stop if it
    // yields nothing, so a bullet that went away in flight is neither moved nor despawned.
    Ref<ResourceObject> thrown = bullet.Handle<ResourceObject>().Leased();
    NodeTweens::Move(tweens, node, lifted, PlayerStackDropper::BULLET_LIFT_DURATION)
        .SetEase(Ease::Linear)
        .OnComplete([thrown, landing, jumpDuration] {
            ResourceObject* flying = thrown.Get();
            if (flying == nullptr) return;
            NodeTweens::Jump(flying->GetWorld().Tweens(), flying->GetTransform(), landing,
                             PlayerStackDropper::BULLET_JUMP_POWER, 1, jumpDuration)
                .SetEase(Ease::Linear)
                .OnComplete([thrown] {
                    if (ResourceObject* landed = thrown.Get()) landed->Despawn();
                });
        });
}

// Releases the note from the pile and throws it, then blocks pickup for a while so that the player
// does not regain it at once. A note without a CollectibleResource is just thrown.
void ThrowNote(ResourceObject& note) {
    note.GetTransform().SetParent(nullptr);
    note.PrepareForReuse();
    note.Throw(Vector3::Up());
    CollectibleResource* collectible = note.GetComponent<CollectibleResource>();
    if (collectible == nullptr) return;
    // A note that someone put in the pile without collecting it would otherwise fly straight back.
    if (collectible->IsCollectible) collectible->Collect();
    TweenManager& tweens = note.GetWorld().Tweens();
    Ref<CollectibleResource> dropped = collectible->Handle<CollectibleResource>().Leased();
    // Both delays use real time, so slowing the game does not lengthen them. Each callback checks
    // its handle, since the note may be gone by then.
    tweens.DelayedCall(
        PlayerStackDropper::NOTE_LIFETIME_STOP_DELAY,
        [dropped] {
            if (CollectibleResource* lying = dropped.Get()) lying->StopDeSpawnCounter();
        },
        TweenClock::Real);
    tweens.DelayedCall(
        PlayerStackDropper::NOTE_PICKUP_DELAY,
        [dropped] {
            if (CollectibleResource* lying = dropped.Get()) lying->MakeCollectibleAgain();
        },
        TweenClock::Real);
}

}  // namespace

void PlayerStackDropper::DropBulletStacks(Transform* target) {
    StackArea* pile = BulletStackArea.Get();
    if (pile == nullptr || target == nullptr) return;
    // Read once for the whole pile, so all bullets head for the same point even if the target
    // moves afterwards.
    const Vector3 landing = target->Position();
    for (ResourceObject* bullet : pile->GetAllResourcesInStack()) ThrowBullet(*bullet, landing);
}

void PlayerStackDropper::DropMoneyStacks() {
    StackArea* pile = MoneyStackArea.Get();
    if (pile == nullptr) return;
    for (ResourceObject* note : pile->GetAllResourcesInStack()) ThrowNote(*note);
}

// Paired with OnDisable: the door event is heard only while the component is enabled.
void PlayerStackDropper::OnEnable() {
    Of(GetWorld()).OnPlayerUsedExitDoor.Subscribe(this, &PlayerStackDropper::RememberExitDoor);
}

void PlayerStackDropper::OnDisable() {
    Of(GetWorld()).OnPlayerUsedExitDoor.Unsubscribe(this, &PlayerStackDropper::RememberExitDoor);
}

// A null door clears the remembered one. The handle is built with the id of the door's GameObject,
// so no raw pointer to the door is kept.
void PlayerStackDropper::RememberExitDoor(Transform* door) {
    _lastUsedExitDoor =
        door != nullptr ? Ref<Transform>(door, door->GetGameObject().GetHandleId()) : Ref<Transform>();
}

void PlayerStackDropper::Reflect(TypeBuilder<PlayerStackDropper>& builder) {
    builder.Field("BulletStackArea", &PlayerStackDropper::BulletStackArea)
        .Field("MoneyStackArea", &PlayerStackDropper::MoneyStackArea)
        .Operation("DropBulletStacks", &PlayerStackDropper::DropBulletStacks)
        .Operation("DropMoneyStacks", &PlayerStackDropper::DropMoneyStacks);
}

}  // namespace halvorn
