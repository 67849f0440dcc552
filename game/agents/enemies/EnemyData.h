#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DataAsset.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class IntRef;

// The tuning of one enemy kind. Health and damage come from tables indexed by the base level, so one
// kind grows stronger base after base without a second asset.
class EnemyData : public DataAsset {
public:
    float WalkSpeed = 5.0f;
    float RunSpeed = 5.0f;
    // Turn factor per physics step (times the step time).
    float RotationSpeed = 25.0f;
    float StopDistance = 0.35f;
    IntRef* BaseLevel = nullptr;
    std::vector<int32_t> Healths;
    std::vector<int32_t> AttackDamages;
    float DetectRadius = 5.0f;
    // Where an attack starts, and the weapon's reach.
    float AttackRadius = 0.2f;
    // The wind-up before a lured enemy strikes at a landmine.
    float AttackDuration = 0.45f;
    float AttackCooldown = 2.0f;
    int32_t WalkAnimationCount = 0;
    int32_t HitAnimationCount = 0;
    int32_t DeathAnimationCount = 0;

    static void Reflect(TypeBuilder<EnemyData>& builder);

    // The table entry for the current base level: levels below 1 use the first entry, levels beyond the
    // table its last. Empty tables give `fallback`.
    int32_t HealthForLevel(int32_t fallback) const;
    int32_t DamageForLevel(int32_t fallback) const;
    int32_t CurrentBaseLevel() const;

    // Tuning aids for the content tools: scale a table and round to the steps the balance sheet uses.
    void MultiplyHealths(float multiplier);
    void MultiplyAttackDamages(float multiplier);
    void ResetHealths();
    void ResetAttackDamages();
    // `range` times value / range rounded to the nearest integer, halves to even; value for a range of 0.
    static int32_t RoundToNearestRange(float value, int32_t range);

private:
    static int32_t ForLevel(const std::vector<int32_t>& table, int32_t level, int32_t fallback);
};

}  // namespace halvorn
