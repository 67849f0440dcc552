#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"
#include "engine/scene/Transform.h"

namespace halvorn {

class World;
class ObjectTemplate;
class ObjectPool;

// A scene object: a name (data: saved keys are built from names, so nothing renames an object behind
// the game's back), an active flag, a layer, a node and its components. Only a World creates objects.
class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Setting the state it already has does nothing: no hook runs.
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    World& GetWorld() const { return *_world; }

    HandleId GetHandleId() const { return _handle; }
    Ref<GameObject> Handle() { return Ref<GameObject>(this, _handle); }

    bool IsDestroyed() const { return _destroying; }
    bool IsPersistent() const;
    // The template this object was made from, for pooled and instantiated objects' roots.
    const ObjectTemplate* SourceTemplate() const { return _sourceTemplate; }

    // Adds a component; its OnCreate and OnEnable run at once when this object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        AttachComponent(std::move(component), detail::HookMaskOf<T>(), detail::LiveListKeyOf<T>());
        return result;
    }

    // The first component of this object that is a T (a concrete type, a base or an interface).
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (component->_destroyed) continue;
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : _components) {
            if (component->_destroyed) continue;
            if (T* match = dynamic_cast<T*>(component.get())) out.push_back(match);
        }
    }
    // This object first, then each ancestor: the first match walking up.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* node = &_transform; node; node = node->Parent()) {
            if (T* match = node->GetGameObject().GetComponent<T>()) return match;
        }
        return nullptr;
    }
    // This object and its descendants in depth-first pre-order (hierarchy order).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* match = GetComponent<T>()) return match;
        for (const Transform* child : _transform.Children()) {
            if (T* match = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (const Transform* child : _transform.Children()) {
            child->GetGameObject().GetComponentsInChildren(out, includeInactive);
        }
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }

    // Every component in attachment order, including ones waiting for their end-of-frame removal.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Transform;
    friend class ObjectPool;
    friend class LiveObjects;

    void AttachComponent(std::unique_ptr<Component> component, uint8_t hookMask, const void* liveListKey);

    World* _world;
    std::string _name;
    HandleId _handle;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    const ObjectTemplate* _sourceTemplate = nullptr;
    const ObjectPool* _pooledBy = nullptr;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _persistent = false;
    bool _inPool = false;
    bool _hasPendingReturn = false;
    bool _freeing = false;
    bool _internal = false;  // the world's and the pool's own containers: never found by searches
    size_t _worldIndex = 0;
    static constexpr size_t NOT_A_ROOT = static_cast<size_t>(-1);
    size_t _rootIndex = NOT_A_ROOT;
    bool _inLimbo = false;
};

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

}  // namespace halvorn
