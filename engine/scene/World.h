#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/TypeKey.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveObjects.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

class AssetDatabase;
class Input;
class ObjectPool;
class SaveStore;
class TweenManager;

struct WorldSettings {
    uint64_t Seed = 1;
    float FixedDeltaTime = 0.02f;
    int MaxPhysicsStepsPerFrame = 5;
    // A frame longer than this (a stall, a breakpoint) advances game time by this much only.
    float MaximumDeltaTime = 1.0f / 3.0f;
};

// Everything of one running game: objects, clocks, routines, tweens, pool, assets, input and the
// modules. One thread. Each frame (`Tick`) runs, in this order:
//   1. sample input
//   2. OnStart of every component made live since the last pass
//   3. physics steps (fixed step, at most MaxPhysicsStepsPerFrame): OnPhysicsStep hooks, then the
//      modules simulate and dispatch contact events
//   4. finished path requests are delivered
//   5. OnStart again, for components made live during 3 and 4
//   6. OnUpdate
//   7. routines that are due resume
//   8. tweens and delayed calls advance (game clock by the scaled delta, real clock by the real delta)
//   9. OnLateUpdate
//  10. render
//  11. end of frame: end-of-frame waits resume, deferred destroys and removals run, modules finish
// Inside a phase components run in creation order. Hooks may activate, deactivate, create, destroy,
// spawn and return objects at any point; structural changes to the lists are applied between phases.
class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new active object, at the scene root or under a parent (local pose zero).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a template (not pooled) under the parent; its OnCreate hooks run inside this call.
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

    // Disables now and frees at the end of the frame; the object stays usable until then.
    void Destroy(GameObject& object);
    // Removes a component at the end of the frame; it is disabled at once.
    void Destroy(Component& component);
    // Root objects marked persistent survive `UnloadScene`.
    void MarkPersistent(GameObject& object);
    // Destroys every object that is not persistent, now, with all their disable and destroy hooks.
    void UnloadScene();

    // Root objects in scene order (creation order, then reparenting order).
    const std::vector<GameObject*>& RootObjects() const {
        CompactRoots();
        return _roots;
    }
    // Every T in the world, in scene order (roots in creation order, each tree in hierarchy order).
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : _roots) {
            if (!root || root->_destroying || root->_internal) continue;
            root->GetComponentsInChildren(out, includeInactive);
        }
        return out;
    }
    template <class T>
    T* FindFirstObjectOfType(bool includeInactive = false) const {
        for (GameObject* root : _roots) {
            if (!root || root->_destroying || root->_internal) continue;
            if (T* match = root->GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }
    // The live Ts (enabled, on objects active in the hierarchy) of a type that derives from
    // LiveListed<T>, in the order FindObjectsOfType gives, without walking the scene.
    template <class T>
    std::vector<T*> LiveObjectsOfType() const {
        return _liveObjects.OfType<T>();
    }
    template <class T>
    T* FirstLiveObjectOfType() const {
        return _liveObjects.FirstOfType<T>();
    }
    // The first active object with this name, in scene order.
    GameObject* FindObject(std::string_view name) const;

    // One frame of `realDeltaSeconds` real time.
    void Tick(float realDeltaSeconds);
    // Ticks whole frames of `frameSeconds` until `seconds` of real time have passed.
    void Advance(float seconds, float frameSeconds = 1.0f / 60.0f);

    // Application moments, delivered by the platform (background, focus loss, quit).
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Random& GetRandom() { return _random; }
    // The stores are held by pointer so that this header names them without including them; a file
    // that uses one includes its header.
    Input& GetInput() { return *_input; }
    TweenManager& Tweens() { return *_tweens; }
    ObjectPool& Pool() { return *_pool; }
    AssetDatabase& Assets() { return *_assets; }
    RoutineScheduler& Routines() { return _routines; }
    // The save store of this run: the device's store in the game, an in-memory one until the app
    // gives it one (every test starts from an empty store). The writes of one frame (and of one pause,
    // quit or scene unload) become durable together when it ends.
    SaveStore& Save() { return *_save; }
    // Between frames only: a frame holds the store's write group.
    void SetSaveStore(std::unique_ptr<SaveStore> store);

    // The first module that is an M, or nullptr: how components reach the physics or path module of
    // their world. A module may be added at any time, also from inside a module's own pass.
    // Game code asks for its state modules in per-frame paths, so a module once found is remembered by
    // its type's key; modules are never taken out while the world lives, so a hit stays right.
    template <class M>
    M* FindModule() const {
        const void* key = TypeKeyOf<M>();
        for (const FoundModule& found : _foundModules) {
            if (found.Key == key) return static_cast<M*>(found.Module);
        }
        for (const auto& module : _modules) {
            if (auto* match = dynamic_cast<M*>(module.get())) {
                _foundModules.push_back({key, match});
                return match;
            }
        }
        return nullptr;
    }
    template <class M, class... Args>
    M& AddModule(Args&&... args) {
        auto module = std::make_unique<M>(std::forward<Args>(args)...);
        M& result = *module;
        _modules.push_back(std::move(module));
        return result;
    }

    // Objects of the game, not counting the world's and the pool's own containers.
    size_t ObjectCount() const { return _objectCount - _internalCount; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class ObjectPool;

    void OnComponentAttached(Component& component);
    void SetActiveInternal(GameObject& object, bool active);
    void RefreshActivation(GameObject& object);
    static void CollectActivationChanges(GameObject& node, std::vector<GameObject*>& changed);
    void UpdateEnableState(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void OnParentChanged(GameObject& object, Transform* oldParent);
    // Roots leave a hole that is closed later, so that taking one of thousands of root objects out
    // (a banknote picked up, a pooled shot returned) costs the same as taking out the first.
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void CompactRoots() const;
    // Pooled instances waiting in their pool hang in no hierarchy at all: not a root, no parent.
    void MoveToLimbo(GameObject& object);
    void TakeFromLimbo(GameObject& object, Transform* parent);
    void RunStartPass();
    template <uint8_t Hook>
    void RunHookList(std::vector<Component*>& list);
    void RunPhysicsSteps();
    void FlushDestroys();
    void FreeObjects(std::vector<GameObject*>& roots);
    void CompactLists();
    void DestroyEverything();
    void ForEachLiveComponent(const std::function<void(Component&)>& visit);

    // Reusable lists for the lifecycle passes, which nest (an OnEnable may activate other objects), so
    // that switching objects on and off, as the pool does all the time, allocates nothing. Boxed, so
    // that growing the set keeps the lists of the outer passes where they are.
    class ScratchList {
    public:
        explicit ScratchList(World& world) : _world(&world) {
            if (world._scratchDepth == world._scratchLists.size()) {
                world._scratchLists.push_back(std::make_unique<std::vector<GameObject*>>());
            }
            _list = world._scratchLists[world._scratchDepth++].get();
        }
        ~ScratchList() {
            _list->clear();
            --_world->_scratchDepth;
        }
        ScratchList(const ScratchList&) = delete;
        ScratchList& operator=(const ScratchList&) = delete;
        std::vector<GameObject*>& operator*() { return *_list; }
        std::vector<GameObject*>* operator->() { return _list; }

    private:
        World* _world;
        std::vector<GameObject*>* _list;
    };
    std::vector<std::unique_ptr<std::vector<GameObject*>>> _scratchLists;
    size_t _scratchDepth = 0;

    WorldSettings _settings;
    Time _time;
    Random _random;
    std::unique_ptr<Input> _input;
    std::unique_ptr<AssetDatabase> _assets;
    std::unique_ptr<TweenManager> _tweens;
    RoutineScheduler _routines;
    std::unique_ptr<SaveStore> _save;
    std::unique_ptr<ObjectPool> _pool;
    std::vector<std::unique_ptr<WorldModule>> _modules;
    struct FoundModule {
        const void* Key;
        void* Module;  // the M* that dynamic_cast gave, so bases at an offset come back right
    };
    mutable std::vector<FoundModule> _foundModules;
    LiveObjects _liveObjects;

    std::vector<std::unique_ptr<GameObject>> _objects;
    mutable std::vector<GameObject*> _roots;
    mutable size_t _rootHoles = 0;
    GameObject* _staging = nullptr;  // inactive root under which templates are built
    size_t _objectCount = 0;
    size_t _internalCount = 0;
    uint64_t _nextCreationOrder = 1;

    std::vector<Component*> _physicsStepList;
    std::vector<Component*> _updateList;
    std::vector<Component*> _lateUpdateList;
    bool _listsNeedCompaction = false;

    struct PendingStart {
        Component* Target;
        HandleId Handle;
    };
    std::vector<PendingStart> _startQueue;
    std::vector<PendingStart> _startBatch;

    std::vector<std::pair<GameObject*, HandleId>> _pendingObjectDestroys;
    std::vector<std::pair<Component*, HandleId>> _pendingComponentDestroys;
    double _physicsAccumulator = 0;
    bool _tearingDown = false;
    bool _inFrame = false;
};

}  // namespace halvorn
