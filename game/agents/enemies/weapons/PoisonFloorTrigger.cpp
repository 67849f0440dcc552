/*
 * Marks targets inside the trigger as poisoned and unmarks them when they leave or the puddle
 * ends. Enter lists the target and sets its flag, exit unlists it and clears the flag, and
 * OnDisable clears it for the living ones still listed. OnUpdate counts the lifetime and returns
 * the puddle to the pool. Initialize has to supply the layer mask, because the default of 0 holds
 * no layer.
 */
#include "game/agents/enemies/weapons/PoisonFloorTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/combat/DamageReactionControllerCore.h"
#include "game/combat/HealthBase.h"
#include "game/framework/LayerMaskHelpers.h"

namespace halvorn::AI_Enemy::Weapon {

void PoisonFloorTrigger::Reflect(TypeBuilder<PoisonFloorTrigger>& builder) {
    builder.Field("LifeTime", &PoisonFloorTrigger::LifeTime);
}

void PoisonFloorTrigger::OnEnable() {
    _targets.clear();
}

// Zeroing the time here gives the next use from the pool its full LifeTime.
void PoisonFloorTrigger::OnDisable() {
    _elapsedLifeTime = 0.0f;
    for (const auto& target : _targets) {
        HealthBase* health = target.Get();
        if (health != nullptr && health->IsAlive()) SetPoisoned(*health, false);
    }
    _targets.clear();
}

void PoisonFloorTrigger::OnUpdate() {
    _elapsedLifeTime += GetWorld().GetTime().DeltaTime();
    if (_elapsedLifeTime >= LifeTime) GetWorld().Pool().Return(*this);
}

HealthBase* PoisonFloorTrigger::TargetOf(Collider& other) const {
    GameObject& object = other.GetGameObject();
    if (!LayerMaskHelpers::Contains(_targetLayerMask, object.Layer())) return nullptr;
    return object.GetComponent<HealthBase>();
}

// The flag is a plain bool on the target, not a count of the puddles it stands in; a target
// without a reaction is left alone.
void PoisonFloorTrigger::SetPoisoned(HealthBase& target, bool poisoned) {
    if (DamageReactionControllerCore* reaction = target.ReactionController.Get())
        reaction->IsInPoison = poisoned;
}

void PoisonFloorTrigger::OnTriggerEnter(Collider& other) {
    HealthBase* target = TargetOf(other);
    if (target == nullptr) return;
    _targets.push_back(target->Handle<HealthBase>().Leased());
    SetPoisoned(*target, true);
}

// Leaving any puddle clears the poison, even while another one still overlaps.
void PoisonFloorTrigger::OnTriggerExit(Collider& other) {
    HealthBase* target = TargetOf(other);
    if (target == nullptr) return;
    const auto found =
        std::find_if(_targets.begin(), _targets.end(),
                     [target](const Ref<HealthBase>& listed) { return listed.Get() == target; });
    if (found != _targets.end()) _targets.erase(found);
    SetPoisoned(*target, false);
}

}  // namespace halvorn::AI_Enemy::Weapon
