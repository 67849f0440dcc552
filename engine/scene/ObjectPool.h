#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

class World;
class GameObject;
class Component;
class Transform;

// Instances of templates that come and go during play (items, projectiles, enemies, effects) are
// taken from and given back to this pool, never destroyed; only their scene's unload destroys them.
//
// - Spawn places and parents an instance, then activates it inside the call: its OnEnable hooks run
//   before the caller writes anything, with the fields of the instance's previous use. OnCreate and
//   OnStart run once per instance, not per use.
// - Return deactivates the instance and takes it out of every hierarchy (no parent, not a root, so no
//   search below a game node or over the scene finds it), ends the lease of every handle taken for
//   that use and cancels its pending delayed return. Returning an instance that is already back is a
//   no-op.
class ObjectPool {
public:
    explicit ObjectPool(World& world) : _world(&world) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The handle is leased: it reads as none once this use of the instance is returned.
    Ref<GameObject> Spawn(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
    template <class T>
    Ref<T> Spawn(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                 Transform* parent = nullptr);

    // Returns the pooled instance that `part` belongs to (the part itself or its nearest pooled ancestor).
    void Return(GameObject& part);
    void Return(Component& part);
    // Returns this use of the instance after a delay; a return in the meantime cancels it.
    void ReturnAfter(GameObject& part, float seconds, TweenClock clock = TweenClock::Real);

    void Prewarm(const ObjectTemplate& objectTemplate, size_t count);

    bool IsPooled(const GameObject& object) const;  // made by this pool
    bool IsInPool(const GameObject& object) const;  // made by this pool and returned
    size_t InstanceCount(const ObjectTemplate& objectTemplate) const;
    size_t AvailableCount(const ObjectTemplate& objectTemplate) const;
    // Template name to the number of instances the pool holds (in use or waiting), sorted by name.
    std::vector<std::pair<std::string, size_t>> Sizes() const;
    // Instances waiting in the pool, which the world frees with the scene that made them.
    void CollectWaitingInstances(std::vector<GameObject*>& out) const;

private:
    struct TemplatePool {
        std::vector<Ref<GameObject>> All;
        std::vector<Ref<GameObject>> Available;
    };

    GameObject* InstanceRoot(GameObject& part) const;
    TemplatePool& PoolOf(const ObjectTemplate& objectTemplate);
    GameObject& MakeInstance(const ObjectTemplate& objectTemplate, TemplatePool& pool);
    static void EndLeases(GameObject& root);

    World* _world;
    std::unordered_map<const ObjectTemplate*, TemplatePool> _pools;
    const ObjectTemplate* _lastTemplate = nullptr;
    TemplatePool* _lastPool = nullptr;
    std::unordered_map<uint32_t, TweenHandle> _pendingReturns;  // by instance handle index
};

template <class T>
Ref<T> ObjectPool::Spawn(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                         Transform* parent) {
    Ref<GameObject> instance = Spawn(objectTemplate, position, rotation, parent);
    T* component = instance ? instance->GetComponent<T>() : nullptr;
    if (!component) return {};
    return Ref<T>(component, component->GetHandleId()).Leased();
}

}  // namespace halvorn
