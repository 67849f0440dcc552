#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/contact/ICollidable.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class PlayerStackDropper;
class TransformRef;

// A bullet drop point: when the player touches it, every bullet on the player's back is thrown to
// MoveToTransform and vanishes there.
class DeSpawnStackAfterCollide : public Component, public ICollidable {
public:
    Ref<Transform> MoveToTransform;
    // Holds the player, whose stack dropper does the throwing.
    TransformRef* PlayerTransform = nullptr;

    static void Reflect(TypeBuilder<DeSpawnStackAfterCollide>& builder);

    void OnStart() override;
    void OnCollide() override;

private:
    PlayerStackDropper* FindDropper();

    Ref<PlayerStackDropper> _stackDropper;
};

}  // namespace halvorn
