/*
 * Keeps the list of current contacts that contact events fill and drain and a damage tick walks.
 * Targets and colliders are looked up again through their handles on every walk.
 */
#include "game/weapons/ContactHittables.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/combat/HealthBase.h"
#include "game/combat/IHittable.h"

namespace halvorn {

void ContactHittables::Add(IHittable& hittable, Collider& collider) {
    // Handles come from Component, so a hittable that is not a component is not recorded.
    auto* owner = dynamic_cast<Component*>(&hittable);
    if (owner != nullptr) _entries.push_back({owner->Handle<IHittable>(), collider.Handle<Collider>()});
}

void ContactHittables::RemoveOne(const Collider& collider) {
    const auto* hittable = collider.GetGameObject().GetComponent<IHittable>();
    if (hittable == nullptr) return;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (entry->Hittable.Get() != hittable) continue;
        // Erasing invalidates the iterator, so the loop has to end here.
        _entries.erase(entry);
        return;
    }
}

void ContactHittables::ForEachAlive(const std::function<void(IHittable&, const Collider&)>& strike) const {
    // A blow may kill, free or drop entries, so each index is checked again before it is read.
    for (size_t i = _entries.size(); i-- > 0;) {
        // If striking entry 2 of three clears the list, indexes 1 and 0 both fail this test and
        // the walk ends quietly.
        if (i >= _entries.size()) continue;
        IHittable* hittable = _entries[i].Hittable.Get();
        const Collider* touching = _entries[i].Touching.Get();
        if (hittable == nullptr || touching == nullptr) continue;
        const auto* health = dynamic_cast<const HealthBase*>(hittable);
        // A target without a HealthBase counts as alive.
        if (health != nullptr && !health->IsAlive()) continue;
        strike(*hittable, *touching);
    }
}

}  // namespace halvorn
