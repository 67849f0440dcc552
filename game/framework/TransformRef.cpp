#include "game/framework/TransformRef.h"

#include "engine/scene/GameObject.h"

namespace halvorn {

Transform* TransformRef::Value() const {
    GameObject* object = _object.Get();
    return object ? &object->GetTransform() : nullptr;
}

void TransformRef::SetValue(Transform* node) {
    _object = node ? node->GetGameObject().Handle() : Ref<GameObject>();
    ValueHasChanged();
}

}  // namespace halvorn
