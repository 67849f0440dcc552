#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameObject;

enum class SideType { Radial, Curb, Straight };

// A level-design road piece stretched to any width and length from a model made 6 wide and 5 long,
// with one of three kinds of edge.
class ModularRoad : public Component {
public:
    static constexpr float ORIGINAL_ROAD_WIDTH = 6.0f;
    static constexpr float ORIGINAL_ROAD_LENGTH = 5.0f;

    SideType Side = SideType::Straight;
    float Width = 6.0f;
    float Length = 5.0f;
    bool HasDepth = false;
    Ref<GameObject> MiddlePart;
    Ref<GameObject> DepthPiece;
    Ref<GameObject> RadialSideL;
    Ref<GameObject> RadialSideR;
    Ref<GameObject> CurbSideL;
    Ref<GameObject> CurbSideR;
    Ref<GameObject> StraightSideL;
    Ref<GameObject> StraightSideR;

    static void Reflect(TypeBuilder<ModularRoad>& builder);

    void Apply();
};

}  // namespace halvorn
