/*
 * Fits a road model to the Width, Length and Side set on the component. The work is done in Apply,
 * also offered as a named operation. It computes scales and sideways positions from the fields and
 * the model's original size, not from the previous result, so running it twice changes nothing
 * more.
 */
#include "game/presentation/effects/ModularRoad.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void ModularRoad::Reflect(TypeBuilder<ModularRoad>& builder) {
    builder.Field("Side", &ModularRoad::Side)
        .Field("Width", &ModularRoad::Width)
        .Field("Length", &ModularRoad::Length)
        .Field("HasDepth", &ModularRoad::HasDepth)
        .Field("MiddlePart", &ModularRoad::MiddlePart)
        .Field("DepthPiece", &ModularRoad::DepthPiece)
        .Field("RadialSideL", &ModularRoad::RadialSideL)
        .Field("RadialSideR", &ModularRoad::RadialSideR)
        .Field("CurbSideL", &ModularRoad::CurbSideL)
        .Field("CurbSideR", &ModularRoad::CurbSideR)
        .Field("StraightSideL", &ModularRoad::StraightSideL)
        .Field("StraightSideR", &ModularRoad::StraightSideR)
        .Operation("Apply", &ModularRoad::Apply);
}

void ModularRoad::Apply() {
    // Scales are ratios to the original model: a Length of 10 gives 10 / 5 = 2.
    const float lengthScale = Length / ORIGINAL_ROAD_LENGTH;
    if (GameObject* middle = MiddlePart.Get())
        middle->GetTransform().SetLocalScale({Width / ORIGINAL_ROAD_WIDTH, 1.0f, lengthScale});
    if (GameObject* depth = DepthPiece.Get()) {
        depth->SetActive(HasDepth);
        // The depth piece counts as one unit wider than the road, so a Width of 12 gives 13 / 7,
        // about 1.86, where the middle part gets 2.
        depth->GetTransform().SetLocalScale(
            {(Width + 1.0f) / (ORIGINAL_ROAD_WIDTH + 1.0f), 1.0f, lengthScale});
    }
    const struct {
        const Ref<GameObject>& Piece;
        SideType Kind;
        float Direction;
    } sides[] = {{RadialSideL, SideType::Radial, -1.0f},     {RadialSideR, SideType::Radial, 1.0f},
                 {CurbSideL, SideType::Curb, -1.0f},         {CurbSideR, SideType::Curb, 1.0f},
                 {StraightSideL, SideType::Straight, -1.0f}, {StraightSideR, SideType::Straight, 1.0f}};
    for (const auto& side : sides) {
        GameObject* piece = side.Piece.Get();
        if (piece == nullptr) continue;
        Transform& node = piece->GetTransform();
        // Edges stretch only lengthwise, so a wider road does not widen its curbs.
        node.SetLocalScale({1.0f, 1.0f, lengthScale});
        const Vector3 at = node.LocalPosition();
        // Only x moves: a Width of 8 puts the left piece at -4 and the right one at 4.
        node.SetLocalPosition({side.Direction * Width / 2.0f, at.y, at.z});
        piece->SetActive(side.Kind == Side);
    }
}

}  // namespace halvorn
