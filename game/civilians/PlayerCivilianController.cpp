#include "game/civilians/PlayerCivilianController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianBrain.h"
#include "game/civilians/CivilianTrail.h"

namespace halvorn {

namespace {

constexpr float NEARLY_ZERO = 1e-10f;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void PlayerCivilianController::Reflect(TypeBuilder<PlayerCivilianController>& builder) {
    builder.Field("Offset", &PlayerCivilianController::Offset)
        .Field("SlowDownDistance", &PlayerCivilianController::SlowDownDistance)
        .Field("NodeFollowSpeed", &PlayerCivilianController::NodeFollowSpeed)
        .Field("MaxFollowerCount", &PlayerCivilianController::MaxFollowerCount);
}

void PlayerCivilianController::OnStart() {
    World& world = GetWorld();
    CivilianTrail& trail = CivilianTrail::Of(world);
    trail.Reset(world, GetGameObject().GetComponentInParent<Rigidbody>());
    // A scene object, so that the slots go with the scene that made them.
    GameObject& parent = world.CreateObject("CivilianSlotParent");
    trail.SlotParent = parent.Handle();
    const Vector3 start = GetTransform().Position();
    const Vector3 back = GetTransform().Forward() * -Offset;
    for (int32_t i = 0; i < std::max(MaxFollowerCount, 0); ++i) {
        GameObject& slot = world.CreateObject("CivilianSlot" + std::to_string(i), &parent.GetTransform());
        slot.GetTransform().SetPosition(start + back * static_cast<float>(i));
        trail.AddSlot(slot.GetTransform());
    }
}

void PlayerCivilianController::OnPhysicsStep() {
    CivilianTrail& trail = CivilianTrail::Of(GetWorld());
    const Rigidbody* player = trail.PlayerBody();
    if (player == nullptr) return;
    const float step = GetWorld().GetTime().DeltaTime();
    const float playerSpeed = player->Velocity().Length();
    const auto& slots = trail.Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        Transform* slot = slots[i].Get();
        if (slot == nullptr) continue;
        const Transform* leaderSlot = i == 0 ? nullptr : slots[i - 1].Get();
        const Vector3 leader = leaderSlot != nullptr ? leaderSlot->Position() : player->Position();
        const Vector3 position = slot->Position();
        const Vector3 direction = (leader - position).Normalized();
        const Vector3 goal = leader - direction * Offset;
        const float distance = Vector3::Distance(position, goal);
        const float slowDown = SlowDownDistance > 0.0f ? SlowDownDistance : 1.0f;
        const float t = std::clamp((distance > Offset ? distance : 0.0f) / slowDown, 0.0f, 1.0f);
        const float speed = NodeFollowSpeed * t + PLAYER_SPEED_SHARE * playerSpeed;
        if (CivilianAIController* follower = trail.FollowerAt(i)) {
            if (follower->Brain()) follower->Brain()->Cache.PlayerFollowSpeed = speed;
        }
        const Vector3 move = direction * (speed * step);
        if (!IsFinite(move)) continue;
        slot->SetPosition(position + move);
        const Vector3 toGoal = goal - slot->Position();
        if (goal.SqrLength() < NEARLY_ZERO || toGoal.SqrLength() < NEARLY_ZERO) continue;
        slot->SetRotation(
            Quaternion::Slerp(slot->Rotation(), Quaternion::LookRotation(toGoal), step * SLOT_TURN_RATE));
    }
}

}  // namespace halvorn
