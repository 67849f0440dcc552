#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace halvorn {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// The base of every behaviour on a scene object. The world calls the hooks at fixed moments of the frame
// (see World.h for the order). Hooks are public so that the world can see, when a component type is
// added, which per-frame hooks it overrides: only those types go into the per-frame lists.
//
// Lifecycle, as the game relies on it:
// - OnCreate once, when the component first becomes live (its object active in the hierarchy).
// - OnEnable / OnDisable in pairs, whenever "enabled and object active in hierarchy" changes.
// - OnStart once, on the first frame pass after its first enable, never inside the call that made it.
// - OnPhysicsStep / OnUpdate / OnLateUpdate only after OnStart, while active and enabled.
// - OnDestroy once, for components that got OnCreate, when destroyed or when their scene unloads.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& GetGameObject() const { return *_object; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enableHookRan; }
    bool IsDestroyed() const { return _destroyed; }

    HandleId GetHandleId() const { return _handle; }
    // A handle to this component as T (T may be an interface it implements).
    template <class T = Component>
    Ref<T> Handle() {
        return Ref<T>(dynamic_cast<T*>(this), _handle);
    }

    template <class T>
    T* GetComponent() const;

    // Routines run on this component. They stop when the object is deactivated or destroyed, or on
    // an explicit stop; disabling only the component leaves them running.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnAnimationEvent(std::string_view) {}
    // The application was sent to the background (true) or came back (false); on the desktop, focus.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    friend class LiveObjects;

    GameObject* _object = nullptr;
    HandleId _handle;
    uint64_t _creationOrder = 0;
    uint32_t _routineCount = 0;  // routines running on it, so that stopping none costs nothing
    uint32_t _liveIndex = 0;     // its place in its world's live list, while live
    uint8_t _liveList = 0;       // which live list of its world; 0 for a type that is not listed
    uint8_t _hookMask = 0;
    bool _enabled = true;
    bool _created = false;
    bool _enableHookRan = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
};

namespace detail {

enum HookBits : uint8_t { HOOK_PHYSICS_STEP = 1, HOOK_UPDATE = 2, HOOK_LATE_UPDATE = 4 };

template <class T>
constexpr uint8_t HookMaskOf() {
    uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>)
        mask |= HOOK_PHYSICS_STEP;
    if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) mask |= HOOK_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>)
        mask |= HOOK_LATE_UPDATE;
    return mask;
}

}  // namespace detail

}  // namespace halvorn
