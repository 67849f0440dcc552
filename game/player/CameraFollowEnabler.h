#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BoolRef;
class GameObject;
class VirtualCamera;

// Lets content stop the follow camera where it is (IsCameraFollowing false) and send it after the
// player again (true). The targets it restores are the ones the camera had on this component's first
// frame. It listens from its first frame until it is destroyed, also while disabled.
class CameraFollowEnabler : public Component {
public:
    BoolRef* IsCameraFollowing = nullptr;

    static void Reflect(TypeBuilder<CameraFollowEnabler>& builder);

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnFollowingChanged();

    Ref<VirtualCamera> _camera;
    Ref<GameObject> _followTarget;
    Ref<GameObject> _lookAtTarget;
    BoolRef* _listeningTo = nullptr;
};

}  // namespace halvorn
