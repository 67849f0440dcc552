#include "game/framework/TransformRef.h"

#include "engine/reflect/TypeBuilder.h"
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

// Only scenes know nodes, so the value is set by response lists ("#objectId"), never by the asset file.
void TransformRef::Reflect(TypeBuilder<TransformRef>& builder) {
    builder.Operation("SetValue", &TransformRef::SetValue);
}

}  // namespace halvorn
