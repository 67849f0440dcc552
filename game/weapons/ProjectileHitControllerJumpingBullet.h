#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/weapons/ProjectileHitController.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A bolt that, after striking, jumps to a random other enemy near it, up to JumpCount times, so it
// strikes at most JumpCount + 1 times. Its ray starts again where each jump began, so the enemy it just
// left is not struck a second time on the way to the next one.
class ProjectileHitControllerJumpingBullet : public ProjectileHitController {
public:
    static constexpr float JUMP_SWEEP_LENGTH = 0.1f;
    static constexpr size_t JUMP_CANDIDATE_CAPACITY = 16;

    int32_t JumpCount = 0;
    float JumpDistance = 0.0f;
    uint32_t EnemyLayerMask = 0;

    static void Reflect(TypeBuilder<ProjectileHitControllerJumpingBullet>& builder);

    void OnCreate() override;
    void OnEnable() override;
    int32_t CurrentJumpCount() const { return _currentJumpCount; }

protected:
    void OnStrike(bool fromRay) override;

private:
    void Jump(bool fromRay);

    std::array<RaycastHit, JUMP_CANDIDATE_CAPACITY> _sweepHits{};
    std::vector<Transform*> _candidates;
    int32_t _currentJumpCount = 0;
};

}  // namespace halvorn
