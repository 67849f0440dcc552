#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/agents/AIBrain.h"

namespace halvorn {

class CivilianAIController;
class CivilianAnimator;
class CivilianData;
class CivilianGemStackArea;
class CivilianWorkSpot;
class Collider;
class FreedomArea;
class GemDeliveryArea;
class IntRef;
class MiningAreaController;
class Seeker;

// What every action of one civilian shares: its collaborators and its working memory.
class CivilianBrain : public AIBrain, public std::enable_shared_from_this<CivilianBrain> {
public:
    struct CivilianAIReferences : AIReferenceData {
        CivilianAIReferences(CivilianAIController& ai, ::halvorn::Transform& transform, Rigidbody* rb);

        Ref<CivilianAnimator> Animator;
        Ref<Collider> CollectCollider;
        Ref<Collider> MoveCollider;
        Ref<Seeker> AISeeker;
        CivilianData* Config = nullptr;
        Ref<CivilianGemStackArea> GemStackArea;
        IntRef* BaseLevel = nullptr;
        // The civilian itself, as its own kind.
        Ref<CivilianAIController> Controller;
    };

    struct CivilianCacheData {
        Ref<::halvorn::MiningAreaController> MineAreaController;
        Ref<CivilianWorkSpot> CurrentWorkSpot;
        Ref<GemDeliveryArea> GemUnloadArea;
        std::optional<std::vector<Vector3>> CurrentPath;
        Ref<Transform> PlayerFollowTarget;
        std::function<void()> OnTargetReached;
        Ref<FreedomArea> CurrentFreedomArea;
        float CurrentSpeed = 0.0f;
        float PlayerFollowSpeed = 0.0f;
        int32_t CurrentPathIndex = 0;
        bool ReachTarget = false;
        bool CanRotate = true;

        // Forgets the area, spot, path and slot; speeds and the found areas stay.
        void Reset();
    };

    explicit CivilianBrain(CivilianAIReferences refs) : Refs(std::move(refs)) {}

    CivilianAIReferences Refs;
    CivilianCacheData Cache;

    void SetMiner(MiningAreaController& area);
    void MoveToTarget(Vector3 position, std::function<void()> onTargetReached);
    // The answer comes in a later frame; a civilian gone by then ignores it.
    void SetPath(Vector3 position, std::function<void()> onPathCalculated = {});
    // Carried by the trail: kinematic, touchable by the player.
    void ActiveFollowMovement();
    // Walking by itself: a solid body that the player cannot collect.
    void ActiveAIMovement();
    void SetParent(Transform* parent);
};

}  // namespace halvorn
