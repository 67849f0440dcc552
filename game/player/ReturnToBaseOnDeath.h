#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class RagdollController;
class TransformRef;

// Brings the fallen player back to the base a few seconds after its death. Real time, so a slowed game
// does not keep the player lying in the field.
class ReturnToBaseOnDeath : public Component {
public:
    TransformRef* Base = nullptr;
    Ref<RagdollController> Ragdoll;
    float Duration = 3.0f;  // seconds
    ResponseList OnReturn;

    static void Reflect(TypeBuilder<ReturnToBaseOnDeath>& builder);

    void ReturnToBase();

private:
    void Return();
};

}  // namespace halvorn
