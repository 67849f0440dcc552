/*
 * Resizes a bevelled block by moving its corner bones instead of scaling it, and picks which bevel
 * model is visible. UpdateBonePositions works from Size and ApplyBevelSize from BevelType. Neither
 * calls the other, so a change to either field shows once its own operation has run. References
 * left unset are skipped.
 */
#include "game/presentation/effects/NineSliceCube.h"

#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void NineSliceCube::Reflect(TypeBuilder<NineSliceCube>& builder) {
    builder.Field("BevelType", &NineSliceCube::BevelType)
        .Field("Size", &NineSliceCube::Size)
        .Field("LFrontUp", &NineSliceCube::LFrontUp)
        .Field("LFrontDown", &NineSliceCube::LFrontDown)
        .Field("LBackUp", &NineSliceCube::LBackUp)
        .Field("LBackDown", &NineSliceCube::LBackDown)
        .Field("RFrontUp", &NineSliceCube::RFrontUp)
        .Field("RFrontDown", &NineSliceCube::RFrontDown)
        .Field("RBackUp", &NineSliceCube::RBackUp)
        .Field("RBackDown", &NineSliceCube::RBackDown)
        .Field("Small", &NineSliceCube::Small)
        .Field("Medium", &NineSliceCube::Medium)
        .Field("Large", &NineSliceCube::Large)
        .Operation("UpdateBonePositions", &NineSliceCube::UpdateBonePositions)
        .Operation("ApplyBevelSize", &NineSliceCube::ApplyBevelSize);
}

void NineSliceCube::UpdateBonePositions() {
    // The origin is the centre of the base: x and z reach half the size to either side, while y
    // runs from 0 to Size.y. A Size of {4, 2, 6} puts RFrontUp at {2, 2, 3} and LBackDown at {-2,
    // 0, -3}.
    const float left = -Size.x / 2.0f;
    const float right = Size.x / 2.0f;
    const float front = Size.z / 2.0f;
    const float back = -Size.z / 2.0f;
    const struct {
        const Ref<Transform>& Bone;
        Vector3 At;
    } corners[] = {
        {LFrontUp, {left, Size.y, front}},  {LFrontDown, {left, 0.0f, front}},
        {LBackUp, {left, Size.y, back}},    {LBackDown, {left, 0.0f, back}},
        {RFrontUp, {right, Size.y, front}}, {RFrontDown, {right, 0.0f, front}},
        {RBackUp, {right, Size.y, back}},   {RBackDown, {right, 0.0f, back}},
    };
    for (const auto& corner : corners) {
        if (Transform* bone = corner.Bone.Get()) bone->SetLocalPosition(corner.At);
    }
    if (auto* box = GetGameObject().GetComponent<BoxCollider>()) {
        // The block stands on y = 0, so the box is raised by half its height to match the bones; a
        // height of 2 centres it at y = 1.
        box->SetCenter({0.0f, Size.y / 2.0f, 0.0f});
        box->SetSize(Size);
    }
}

void NineSliceCube::ApplyBevelSize() {
    const struct {
        const Ref<GameObject>& Model;
        // This Size is the bevel kind of the entry, not the component's Size vector.
        BevelSize Size;
    } models[] = {{Small, BevelSize::Small}, {Medium, BevelSize::Medium}, {Large, BevelSize::Large}};
    for (const auto& model : models) {
        if (GameObject* object = model.Model.Get()) object->SetActive(model.Size == BevelType);
    }
}

}  // namespace halvorn
