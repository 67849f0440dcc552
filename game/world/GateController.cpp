/*
 * Swings a barrier arm up and down by keeping track of who stands in a trigger. OnTriggerEnter
 * files the entering object in one of two lists, players by their health and collectors by their
 * object, and OnTriggerExit takes it out again; RaiseStick and LowerStick then decide whether the
 * arm has to turn. OnUpdate drops dead players from their list but leaves the arm alone, so it
 * takes a later exit or ClearGateData to bring it down.
 */
#include "game/world/GateController.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "game/civilians/workers/CollectorAIController.h"
#include "game/combat/HealthBase.h"
#include "game/player/PlayerHealth.h"

namespace halvorn {

namespace {

// The health that opens the gate, on the object of the entering collider: the player's.
HealthBase* GateOpener(const GameObject& object) {
    return object.GetComponent<PlayerHealth>();
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> entry) {
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(std::move(entry));
}

}  // namespace

void GateController::OnTriggerEnter(Collider& other) {
    if (!_isActive) return;
    GameObject& object = other.GetGameObject();
    if (HealthBase* health = GateOpener(object)) {
        AddOnce(_insideHumanoids, health->Handle<HealthBase>());
        RaiseStick();
    } else if (object.GetComponent<CollectorAIController>() != nullptr) {
        AddOnce(_insideObjects, object.Handle());
        RaiseStick();
    }
}

void GateController::OnTriggerExit(Collider& other) {
    if (!_isActive) return;
    GameObject& object = other.GetGameObject();
    if (HealthBase* health = GateOpener(object)) {
        // Erasing an entry that is already gone, such as a player who died here, does nothing;
        // LowerStick still runs and looks at both lists.
        std::erase(_insideHumanoids, health->Handle<HealthBase>());
        LowerStick();
    } else if (object.GetComponent<CollectorAIController>() != nullptr) {
        std::erase(_insideObjects, object.Handle());
        LowerStick();
    }
}

void GateController::OnUpdate() {
    ForgetTheDead();
}

void GateController::ForgetTheDead() {
    // Going from the back keeps the indexes still to be visited valid after an erase. Entries
    // whose health no longer exists stay until LowerStick sweeps them out.
    for (size_t i = _insideHumanoids.size(); i-- > 0;) {
        const HealthBase* health = _insideHumanoids[i].Get();
        if (health != nullptr && !health->IsAlive())
            _insideHumanoids.erase(_insideHumanoids.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GateController::RaiseStick() {
    Transform* stick = Stick.Get();
    if (_isStickRaised || stick == nullptr) return;
    // The flag tells where the arm is heading, not where it is, so a second entrant does not
    // restart the bounce.
    _isStickRaised = true;
    // Ends a lowering still under way, or two tweens would turn the same arm.
    _tween.Kill();
    _tween = NodeTweens::LocalRotate(GetWorld().Tweens(), *stick, RaiseRotation, RaiseDuration);
    _tween.SetEase(Ease::OutBounce);
}

void GateController::LowerStick() {
    // Someone switched off or gone inside the trigger never says that it left.
    std::erase_if(_insideHumanoids, [](const Ref<HealthBase>& health) { return health.Get() == nullptr; });
    std::erase_if(_insideObjects, [](const Ref<GameObject>& object) {
        return object.Get() == nullptr || !object->ActiveInHierarchy();
    });
    Transform* stick = Stick.Get();
    // With the player and a collector inside, the first to leave still finds one list filled and
    // the arm stays up; the second finds both empty and it comes down.
    if (!_insideHumanoids.empty() || !_insideObjects.empty() || !_isStickRaised || stick == nullptr) return;
    _isStickRaised = false;
    _tween.Kill();
    _tween = NodeTweens::LocalRotate(GetWorld().Tweens(), *stick, Vector3::Zero(), RaiseDuration);
    _tween.SetEase(Ease::OutQuad);
}

void GateController::ClearGateData() {
    _insideHumanoids.clear();
    LowerStick();
}

void GateController::RaiseIndefinetly() {
    _isActive = false;
    RaiseStick();
}

void GateController::Reflect(TypeBuilder<GateController>& builder) {
    builder.Field("Stick", &GateController::Stick)
        .Field("RaiseRotation", &GateController::RaiseRotation)
        .Field("RaiseDuration", &GateController::RaiseDuration)
        .Operation("ClearGateData", &GateController::ClearGateData)
        .Operation("RaiseIndefinetly", &GateController::RaiseIndefinetly);
}

}  // namespace halvorn
