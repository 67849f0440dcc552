#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class TransformRef;
class VirtualCamera;

// The camera of a weapon stand: from the first frame on it keeps the player in view.
class WeaponAreaCameraController : public Component {
public:
    Ref<VirtualCamera> Camera;
    TransformRef* PlayerRef = nullptr;

    static void Reflect(TypeBuilder<WeaponAreaCameraController>& builder);

    void OnStart() override;
};

}  // namespace halvorn
