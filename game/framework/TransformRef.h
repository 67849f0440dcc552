#pragma once

#include "engine/core/Ref.h"
#include "game/framework/RefValue.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameObject;
class Transform;

// A scene node shared through an asset (the player's body, the camera target). The asset outlives
// every scene, the node does not: it is held by its object's handle, so once that object is destroyed
// the value reads as empty instead of pointing at freed memory.
class TransformRef : public RefValue {
public:
    static void Reflect(TypeBuilder<TransformRef>& builder);
    Transform* Value() const;
    void SetValue(Transform* node);

    Ref<GameObject> Object() const { return _object; }

private:
    Ref<GameObject> _object;
};

}  // namespace halvorn
