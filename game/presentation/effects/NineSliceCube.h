#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameObject;
class Transform;

enum class BevelSize { Small, Medium, Large };

// A level-design block that keeps its bevelled corners whatever its size: the eight corner bones go to
// the corners of Size, the collider follows, and one of three bevel models shows.
class NineSliceCube : public Component {
public:
    BevelSize BevelType = BevelSize::Small;
    Vector3 Size{1.0f, 1.0f, 1.0f};
    Ref<Transform> LFrontUp;
    Ref<Transform> LFrontDown;
    Ref<Transform> LBackUp;
    Ref<Transform> LBackDown;
    Ref<Transform> RFrontUp;
    Ref<Transform> RFrontDown;
    Ref<Transform> RBackUp;
    Ref<Transform> RBackDown;
    Ref<GameObject> Small;
    Ref<GameObject> Medium;
    Ref<GameObject> Large;

    static void Reflect(TypeBuilder<NineSliceCube>& builder);

    void UpdateBonePositions();
    void ApplyBevelSize();
};

}  // namespace halvorn
