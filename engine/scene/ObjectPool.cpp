/*
 * Lends built instances of templates out for one use at a time. Spawn takes a waiting instance, or
 * has MakeInstance build one, brings it out of limbo, poses it and activates it; Return does the
 * reverse and puts its handle in the template's Available list. ReturnAfter is a Return on a
 * timer, tied to one use by a leased handle. The _inPool flag tells a waiting instance from one in
 * use, and since the lists can hold handles whose object is gone, their readers filter them.
 */
#include "engine/scene/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace halvorn {

ObjectPool::TemplatePool& ObjectPool::PoolOf(const ObjectTemplate& objectTemplate) {
    // Spawns come in runs of one template; the map's nodes never move, so the last one can be kept.
    if (&objectTemplate != _lastTemplate) {
        _lastTemplate = &objectTemplate;
        _lastPool = &_pools[&objectTemplate];
    }
    return *_lastPool;
}

GameObject& ObjectPool::MakeInstance(const ObjectTemplate& objectTemplate, TemplatePool& pool) {
    // Built under the world's inactive staging root, so that no hook runs before Spawn places it.
    GameObject& instance = _world->CreateObject(objectTemplate.RootName(), &_world->_staging->GetTransform());
    instance._sourceTemplate = &objectTemplate;
    instance._pooledBy = this;
    objectTemplate.Build(instance);
    // Written straight to the field because SetActive is the path that runs hooks. Spawn later
    // activates through SetActive, and the enable hooks run then.
    instance._activeSelf = false;
    instance._inPool = true;
    _world->MoveToLimbo(instance);
    pool.All.push_back(instance.Handle());
    return instance;
}

Ref<GameObject> ObjectPool::Spawn(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                                  Transform* parent) {
    TemplatePool& pool = PoolOf(objectTemplate);
    GameObject* instance = nullptr;
    while (!pool.Available.empty() && !instance) {
        // The last handle returned is tried first. Each is popped even when it is rejected, so a
        // handle to a destroyed instance is dropped here and the loop ends at the latest with an
        // empty list.
        instance = pool.Available.back().Get();
        pool.Available.pop_back();
        if (instance && (instance->IsDestroyed() || !instance->_inPool)) instance = nullptr;
    }
    if (!instance) instance = &MakeInstance(objectTemplate, pool);

    instance->_inPool = false;
    // Parenting comes before the pose, since SetPositionAndRotation takes world values and
    // converts them against the parent the instance has at that moment.
    _world->TakeFromLimbo(*instance, parent);
    instance->GetTransform().SetPositionAndRotation(position, rotation);
    // Activation runs the enable hooks now, before the caller configures this use.
    instance->SetActive(true);
    return instance->Handle().Leased();
}

GameObject* ObjectPool::InstanceRoot(GameObject& part) const {
    for (Transform* node = &part.GetTransform(); node; node = node->Parent()) {
        if (node->GetGameObject()._pooledBy == this) return &node->GetGameObject();
    }
    return nullptr;
}

void ObjectPool::EndLeases(GameObject& root) {
    HandleTable::EndLease(root.GetHandleId());
    // Components have handle ids of their own, so a Ref<T> from the typed Spawn would outlast the
    // use without this.
    for (const auto& component : root.Components()) HandleTable::EndLease(component->GetHandleId());
    for (Transform* child : root.GetTransform().Children()) EndLeases(child->GetGameObject());
}

void ObjectPool::Return(GameObject& part) {
    GameObject* instance = InstanceRoot(part);
    if (!instance) {
        Log::Write(LogLevel::Warning, "Only pooled instances can go back to the pool", part.Name());
        return;
    }
    if (instance->_inPool || instance->IsDestroyed()) return;
    // A timer still waiting for this use is killed and forgotten, so it cannot fire later.
    // ReturnAfter's own callback clears the entry and the flag before it calls Return, so this
    // block is skipped then.
    if (instance->_hasPendingReturn) {
        instance->_hasPendingReturn = false;
        auto pending = _pendingReturns.find(instance->GetHandleId().Index);
        if (pending != _pendingReturns.end()) {
            pending->second.Kill();
            _pendingReturns.erase(pending);
        }
    }
    // Set before the deactivation, so that a hook which returns the same instance again is stopped
    // by the check above.
    instance->_inPool = true;
    instance->SetActive(false);
    EndLeases(*instance);
    _world->MoveToLimbo(*instance);
    PoolOf(*instance->_sourceTemplate).Available.push_back(instance->Handle());
}

void ObjectPool::Return(Component& part) {
    Return(part.GetGameObject());
}

void ObjectPool::ReturnAfter(GameObject& part, float seconds, TweenClock clock) {
    GameObject* instance = InstanceRoot(part);
    if (!instance) {
        Log::Write(LogLevel::Warning, "Only pooled instances can go back to the pool", part.Name());
        return;
    }
    if (instance->_inPool) return;
    // Bound to this use: once the instance has gone back (and maybe come out again for another use),
    // the late call finds its lease ended and leaves the new use alone.
    Ref<GameObject> use = instance->Handle().Leased();
    uint32_t key = instance->GetHandleId().Index;
    auto pending = _pendingReturns.find(key);
    // A later call replaces the earlier one: after a delay of 5 and then one of 2, only the second
    // remains.
    if (pending != _pendingReturns.end()) pending->second.Kill();
    instance->_hasPendingReturn = true;
    _pendingReturns[key] = _world->Tweens().DelayedCall(
        seconds,
        [this, use, key] {
            _pendingReturns.erase(key);
            if (GameObject* target = use.Get()) {
                target->_hasPendingReturn = false;
                Return(*target);
            }
        },
        clock);
}

void ObjectPool::Prewarm(const ObjectTemplate& objectTemplate, size_t count) {
    TemplatePool& pool = _pools[&objectTemplate];
    // The count is a level to reach, not a number to add: with 3 waiting and a count of 5, two are
    // made. Each new handle must go into Available inside the loop, or AvailableCount would not
    // rise and the loop would not end.
    while (AvailableCount(objectTemplate) < count) {
        GameObject& instance = MakeInstance(objectTemplate, pool);
        pool.Available.push_back(instance.Handle());
    }
}

bool ObjectPool::IsPooled(const GameObject& object) const {
    return InstanceRoot(const_cast<GameObject&>(object)) == &object;
}

bool ObjectPool::IsInPool(const GameObject& object) const {
    return IsPooled(object) && object._inPool;
}

size_t ObjectPool::InstanceCount(const ObjectTemplate& objectTemplate) const {
    auto found = _pools.find(&objectTemplate);
    if (found == _pools.end()) return 0;
    return static_cast<size_t>(
        std::count_if(found->second.All.begin(), found->second.All.end(),
                      [](const Ref<GameObject>& ref) { return ref.Get() != nullptr; }));
}

size_t ObjectPool::AvailableCount(const ObjectTemplate& objectTemplate) const {
    auto found = _pools.find(&objectTemplate);
    if (found == _pools.end()) return 0;
    // Applies the same tests as Spawn, so it counts the handles that Spawn would accept.
    return static_cast<size_t>(std::count_if(found->second.Available.begin(), found->second.Available.end(),
                                             [](const Ref<GameObject>& ref) {
                                                 const GameObject* object = ref.Get();
                                                 return object && object->_inPool && !object->IsDestroyed();
                                             }));
}

void ObjectPool::CollectWaitingInstances(std::vector<GameObject*>& out) const {
    for (const auto& [objectTemplate, pool] : _pools) {
        for (const Ref<GameObject>& instance : pool.All) {
            GameObject* object = instance.Get();
            if (object && object->_inLimbo) out.push_back(object);
        }
    }
}

std::vector<std::pair<std::string, size_t>> ObjectPool::Sizes() const {
    std::vector<std::pair<std::string, size_t>> sizes;
    for (const auto& [objectTemplate, pool] : _pools) {
        size_t count = InstanceCount(*objectTemplate);
        if (count > 0) sizes.emplace_back(objectTemplate->RootName(), count);
    }
    // The map has no fixed order, so sorting keeps the result stable. Templates that share a name
    // stay separate rows, ordered by count.
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

}  // namespace halvorn
