/*
 * Looks up an enemy kind's health and damage by base level and offers bulk edits of both tables.
 * Lookups go through ForLevel, which turns the level, counted from 1, into a valid index. The
 * edits change the asset's own vectors in place, so later lookups by every enemy sharing the asset
 * see them.
 */
#include "game/agents/enemies/EnemyData.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/framework/IntRef.h"

namespace halvorn {

void EnemyData::Reflect(TypeBuilder<EnemyData>& builder) {
    builder.Field("WalkSpeed", &EnemyData::WalkSpeed)
        .Field("RunSpeed", &EnemyData::RunSpeed)
        .Field("RotationSpeed", &EnemyData::RotationSpeed)
        .Field("StopDistance", &EnemyData::StopDistance)
        .Field("BaseLevel", &EnemyData::BaseLevel)
        .Field("Healths", &EnemyData::Healths)
        .Field("AttackDamages", &EnemyData::AttackDamages)
        .Field("DetectRadius", &EnemyData::DetectRadius)
        .Field("AttackRadius", &EnemyData::AttackRadius)
        .Field("AttackDuration", &EnemyData::AttackDuration)
        .Field("AttackCooldown", &EnemyData::AttackCooldown)
        .Field("WalkAnimationCount", &EnemyData::WalkAnimationCount)
        .Field("HitAnimationCount", &EnemyData::HitAnimationCount)
        .Field("DeathAnimationCount", &EnemyData::DeathAnimationCount)
        .Operation("MultiplyHealths", &EnemyData::MultiplyHealths)
        .Operation("MultiplyAttackDamages", &EnemyData::MultiplyAttackDamages)
        .Operation("ResetHealths", &EnemyData::ResetHealths)
        .Operation("ResetAttackDamages", &EnemyData::ResetAttackDamages);
}

// Without a level reference the kind stays at level 1, the first table entry.
int32_t EnemyData::CurrentBaseLevel() const {
    return BaseLevel != nullptr ? BaseLevel->Value() : 1;
}

int32_t EnemyData::ForLevel(const std::vector<int32_t>& table, int32_t level, int32_t fallback) {
    // This check has to come first: for an empty table the clamp below would have an upper bound
    // of -1, under its lower bound of 0. The subtraction is done in 64 bits so that the smallest
    // level cannot overflow. With five entries, level 7 gives index 6, held to 4, and level 0
    // gives -1, held to 0.
    if (table.empty()) return fallback;
    const int64_t index =
        std::clamp<int64_t>(static_cast<int64_t>(level) - 1, 0, static_cast<int64_t>(table.size()) - 1);
    return table[static_cast<size_t>(index)];
}

int32_t EnemyData::HealthForLevel(int32_t fallback) const {
    return ForLevel(Healths, CurrentBaseLevel(), fallback);
}

int32_t EnemyData::DamageForLevel(int32_t fallback) const {
    return ForLevel(AttackDamages, CurrentBaseLevel(), fallback);
}

int32_t EnemyData::RoundToNearestRange(float value, int32_t range) {
    if (range == 0) return Mathf::FloatToIntSaturating(value);
    // With a range of 25, 130 becomes 5.2 steps, rounds to 5 and gives 125.
    return Mathf::SaturatingMultiply(range, Mathf::RoundToIntSaturating(value / static_cast<float>(range)));
}

// Each call starts from the rounded results of the last one, so repeated calls compound. A health
// of 50 times 1.25 is 62.5, or 2.5 steps of 25, which rounds to the even 2 and stays 50.
void EnemyData::MultiplyHealths(float multiplier) {
    for (int32_t& health : Healths) health = RoundToNearestRange(static_cast<float>(health) * multiplier, 25);
}

void EnemyData::MultiplyAttackDamages(float multiplier) {
    for (int32_t& damage : AttackDamages)
        damage = RoundToNearestRange(static_cast<float>(damage) * multiplier, 5);
}

void EnemyData::ResetHealths() {
    Healths = {50, 100, 150, 250, 300};
}

void EnemyData::ResetAttackDamages() {
    AttackDamages = {5, 10, 15, 20, 25};
}

}  // namespace halvorn
