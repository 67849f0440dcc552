/*
 * Passes a touch on to the player's PlayerStackDropper, which throws the bullets to
 * MoveToTransform. The dropper is found through PlayerTransform and kept as a handle for later
 * touches.
 */
#include "game/player/carrying/DeSpawnStackAfterCollide.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/TransformRef.h"
#include "game/player/carrying/PlayerStackDropper.h"

namespace halvorn {

void DeSpawnStackAfterCollide::OnStart() {
    // Only warns: OnCollide searches again, so a player placed later still works.
    if (FindDropper() == nullptr)
        EditorDebug::LogWarning("DeSpawnStackAfterCollide found no PlayerStackDropper on its PlayerTransform",
                                &GetGameObject());
}

PlayerStackDropper* DeSpawnStackAfterCollide::FindDropper() {
    // Looked up again while missing: the player may be placed after this object's first frame.
    if (_stackDropper.Get() == nullptr && PlayerTransform != nullptr) {
        if (const Transform* player = PlayerTransform->Value()) {
            // The search includes children, so the dropper need not sit on the player's root
            // object.
            PlayerStackDropper* dropper =
                player->GetGameObject().GetComponentInChildren<PlayerStackDropper>();
            if (dropper != nullptr) _stackDropper = dropper->Handle<PlayerStackDropper>();
        }
    }
    return _stackDropper.Get();
}

void DeSpawnStackAfterCollide::OnCollide() {
    PlayerStackDropper* dropper = FindDropper();
    // A MoveToTransform that is unset or gone arrives as null, and DropBulletStacks then throws
    // nothing.
    if (dropper != nullptr) dropper->DropBulletStacks(MoveToTransform.Get());
}

void DeSpawnStackAfterCollide::Reflect(TypeBuilder<DeSpawnStackAfterCollide>& builder) {
    builder.Field("MoveToTransform", &DeSpawnStackAfterCollide::MoveToTransform)
        .Field("PlayerTransform", &DeSpawnStackAfterCollide::PlayerTransform);
}

}  // namespace halvorn
