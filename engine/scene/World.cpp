/*
 * Runs a scene's object lifecycle and its frame loop. Tick drives a frame: it reads input, runs
 * component hooks, physics, routines, tweens and modules in a fixed order, and frees what was
 * destroyed last. Activation changes go through RefreshActivation, and UpdateEnableState turns
 * them into enable and disable hooks. Destroy marks, disables and queues; FlushDestroys later
 * hands queued objects to FreeObjects, which UnloadScene and DestroyEverything call directly.
 * Since hooks can change the scene while a list is being walked, the root and hook lists get null
 * holes instead of erasures, and are compacted at the end of the frame.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/ObjectPool.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

namespace {

// Depth-first pre-order: the hierarchy order that searches and lifecycle passes use.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    // Appends without clearing, so FreeObjects can gather several trees in one list. A parent
    // lands before its children, which FreeObjects relies on when it walks the list backwards.
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}

}  // namespace

// The pool receives the world while _objects and _roots, declared after it, are not yet
// constructed, so its constructor must not create objects.
World::World(WorldSettings settings)
    : _settings(settings),
      _random(settings.Seed),
      _input(std::make_unique<Input>()),
      _assets(std::make_unique<AssetDatabase>()),
      _tweens(std::make_unique<TweenManager>()),
      _routines(_time),
      _save(SaveStore::OpenInMemory()),
      _pool(std::make_unique<ObjectPool>(*this)) {
    // Written as a negated comparison so that NaN is replaced too, along with zero and negatives.
    // RunPhysicsSteps subtracts this step in a loop and divides by it in fmod, so it must be
    // positive.
    if (!(_settings.FixedDeltaTime > 0.0f)) _settings.FixedDeltaTime = 0.02f;
    // With a cap of zero the physics loop would never run a step.
    _settings.MaxPhysicsStepsPerFrame = std::max(1, _settings.MaxPhysicsStepsPerFrame);
    _time._fixedDeltaTime = _settings.FixedDeltaTime;
    _tweens->SetSeed(settings.Seed);
    // The flags are set directly because the new object has no components or children whose hooks
    // would need to run. It adds one to both _objectCount and _internalCount, so it contributes
    // nothing to ObjectCount().
    _staging = &CreateObject("[Staging]");
    _staging->_persistent = true;
    _staging->_internal = true;
    ++_internalCount;
    _staging->_activeSelf = false;
    _staging->_activeInHierarchy = false;
}

World::~World() {
    {
        // The group closes with this block, so what the teardown hooks save is grouped and
        // finished before routines and modules go.
        SaveStore::WriteGroup teardownWrites = _save->BeginWriteGroup();
        DestroyEverything();
    }
    _routines.StopAll();
    // Tweens are freed by their manager without calling back: what their callbacks hold is gone.
    _foundModules.clear();
    // Cleared in the body, so module destructors run while the world's other members still exist.
    _modules.clear();
}

// Links the parent by hand instead of calling SetParent: an object without components has no hooks
// to run, so copying the parent's active flag is enough.
GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    // Remembers the slot in _objects, so that FreeObjects can remove the object without searching.
    created._worldIndex = _objects.size();
    _objects.push_back(std::move(object));
    ++_objectCount;
    if (parent) {
        created._transform._parent = parent;
        parent->_children.push_back(&created._transform);
        created._activeInHierarchy = parent->GetGameObject()._activeInHierarchy;
    } else {
        AddRoot(created);
        created._activeInHierarchy = true;
    }
    return created;
}

// The tree is built under the inactive staging root, where OnComponentAttached holds back
// OnCreate. Moving it out activates the finished tree at once, so its hooks find all siblings and
// children in place. Under an inactive parent the hooks wait until that parent is activated.
GameObject& World::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    GameObject& root = CreateObject(objectTemplate.RootName(), &_staging->GetTransform());
    root._sourceTemplate = &objectTemplate;
    objectTemplate.Build(root);
    root._transform.SetParent(parent, false);
    return root;
}

GameObject& World::Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    GameObject& root = CreateObject(objectTemplate.RootName(), &_staging->GetTransform());
    root._sourceTemplate = &objectTemplate;
    objectTemplate.Build(root);
    // Set before the move, so that hooks run by the activation already see the final world pose.
    // The true below then keeps that pose under the parent, where the other overload passes false
    // and keeps the local one.
    root._transform.SetPositionAndRotation(position, rotation);
    root._transform.SetParent(parent, true);
    return root;
}

// A component joins its hook lists even on an inactive object; RunHookList skips it until it is
// started and enabled. Its OnCreate then comes from RefreshActivation when the object first
// becomes active.
void World::OnComponentAttached(Component& component) {
    component._creationOrder = _nextCreationOrder++;
    // Appending at attach time keeps each list in creation order without sorting.
    if (component._hookMask & detail::HOOK_PHYSICS_STEP) _physicsStepList.push_back(&component);
    if (component._hookMask & detail::HOOK_UPDATE) _updateList.push_back(&component);
    if (component._hookMask & detail::HOOK_LATE_UPDATE) _lateUpdateList.push_back(&component);
    GameObject& object = component.GetGameObject();
    if (object._activeInHierarchy && !object._destroying) {
        component._created = true;
        component.OnCreate();
        UpdateEnableState(component);
    }
}

// Compares the state the component should have with the one its hooks last reported, and acts on a
// difference. Callers can therefore call it after any flag change, and repeated calls do nothing.
void World::UpdateEnableState(Component& component) {
    const GameObject& object = component.GetGameObject();
    bool shouldRun = component._created && component._enabled && !component._destroyed &&
                     object._activeInHierarchy && !object._destroying;
    if (shouldRun == component._enableHookRan) return;
    // Recorded before the hook runs, because the hook may come back here. If OnEnable disables its
    // own component, the nested call sees true against a wanted false and runs OnDisable once.
    component._enableHookRan = shouldRun;
    if (shouldRun) {
        // _startQueued keeps a component that is switched off and on again before the next start
        // pass from being queued twice.
        if (!component._started && !component._startQueued) {
            component._startQueued = true;
            _startQueue.push_back(PendingStart{&component, component._handle});
        }
        // The live list changes before the hook, so a query made inside OnEnable already includes
        // this component, and one inside OnDisable no longer does.
        if (component._liveList != 0) _liveObjects.Enter(component);
        component.OnEnable();
    } else {
        if (component._liveList != 0) _liveObjects.Leave(component);
        component.OnDisable();
    }
}

// Nothing here stops the component's routines, unlike deactivating its object or destroying it.
void World::SetComponentEnabled(Component& component, bool enabled) {
    component._enabled = enabled;
    UpdateEnableState(component);
}

void World::SetActiveInternal(GameObject& object, bool active) {
    object._activeSelf = active;
    RefreshActivation(object);
}

// An object without a parent counts as a root unless it is in limbo. One that becomes a root again
// goes to the end of the root order, not back to its old place.
void World::OnParentChanged(GameObject& object, Transform*) {
    bool isRoot = object._transform._parent == nullptr && !object._inLimbo;
    bool listed = object._rootIndex != GameObject::NOT_A_ROOT;
    if (isRoot && !listed) AddRoot(object);
    if (!isRoot && listed) RemoveRoot(object);
    RefreshActivation(object);
}

void World::AddRoot(GameObject& object) {
    object._rootIndex = _roots.size();
    _roots.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
    if (object._rootIndex == GameObject::NOT_A_ROOT) return;
    // The other roots keep their _rootIndex because nothing shifts. Whoever walks _roots before
    // compaction must skip nulls.
    _roots[object._rootIndex] = nullptr;
    object._rootIndex = GameObject::NOT_A_ROOT;
    ++_rootHoles;
}

// Keeps the scene order and renumbers: roots A, B, C with B removed are stored as A, null, C, and
// become A, C with C's index going from 2 to 1.
void World::CompactRoots() const {
    if (_rootHoles == 0) return;
    std::erase(_roots, nullptr);
    for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->_rootIndex = i;
    _rootHoles = 0;
}

void World::MoveToLimbo(GameObject& object) {
    Transform& node = object._transform;
    if (node._parent) {
        auto& siblings = node._parent->_children;
        // Relies on the parent link and the parent's child list agreeing: the node must be found
        // here.
        siblings.erase(std::find(siblings.begin(), siblings.end(), &node));
        node._parent = nullptr;
    }
    RemoveRoot(object);
    object._inLimbo = true;
    node.MarkWorldDirty();
    // Without a parent, activity depends on _activeSelf and _destroying alone, so an object that
    // is still self-active stays active in limbo.
    RefreshActivation(object);
}

// The object comes back as the last child or last root, whatever place it had before. Its local
// pose is untouched, so the cached world pose must be recomputed under the new parent.
void World::TakeFromLimbo(GameObject& object, Transform* parent) {
    object._inLimbo = false;
    Transform& node = object._transform;
    if (parent) {
        node._parent = parent;
        parent->_children.push_back(&node);
    } else {
        AddRoot(object);
    }
    node.MarkWorldDirty();
    RefreshActivation(object);
}

// The flag is written before descending because children read it from their parent. Activating a
// parent whose child has _activeSelf false stops at that child: it computes inactive, as before,
// and its subtree is left alone.
void World::CollectActivationChanges(GameObject& node, std::vector<GameObject*>& changed) {
    const Transform* parent = node._transform._parent;
    bool parentActive = parent ? parent->GetGameObject()._activeInHierarchy : true;
    bool active = parentActive && node._activeSelf && !node._destroying;
    if (active == node._activeInHierarchy) return;  // and so is every node below it
    node._activeInHierarchy = active;
    changed.push_back(&node);
    for (Transform* child : node._transform.Children())
        CollectActivationChanges(child->GetGameObject(), changed);
}

void World::RefreshActivation(GameObject& object) {
    const Transform* parent = object._transform._parent;
    bool parentActive = parent ? parent->GetGameObject()._activeInHierarchy : true;
    bool active = parentActive && object._activeSelf && !object._destroying;
    if (active == object._activeInHierarchy) return;

    // Flip the flags of the whole affected subtree first, so that every hook below sees the final
    // state of the hierarchy; then run the hooks in hierarchy order.
    ScratchList changed(*this);
    CollectActivationChanges(object, *changed);

    if (!active) {
        // Components are walked by index because a hook may add one and make the vector grow; the
        // reference stays good since the component itself is held by pointer.
        for (GameObject* node : *changed) {
            for (size_t i = 0; i < node->_components.size(); ++i) {
                Component& component = *node->_components[i];
                _routines.StopAllOf(component);
                UpdateEnableState(component);
            }
        }
        return;
    }

    // Every OnCreate of the batch runs before any OnEnable, so that what loads at creation is there
    // for whoever reads it when enabled. A hook may deactivate or destroy later objects of the batch;
    // destroyed ones are still in memory until the end of the frame, so the pointers stay good.
    for (GameObject* node : *changed) {
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& component = *node->_components[i];
            // Checked again for each component, since the previous OnCreate may have switched the
            // object off. The ones skipped still have _created false and get OnCreate at a later
            // activation.
            if (!node->_activeInHierarchy || node->_destroying) break;
            if (component._created || component._destroyed) continue;
            component._created = true;
            component.OnCreate();
        }
    }
    for (GameObject* node : *changed) {
        // UpdateEnableState works out the state afresh, so an object that a hook has just
        // deactivated, or a component that was never created, gets no OnEnable.
        for (size_t i = 0; i < node->_components.size(); ++i) UpdateEnableState(*node->_components[i]);
    }
}

// A second call is ignored, and the staging root is refused because Instantiate needs it.
void World::Destroy(GameObject& object) {
    if (object._destroying || &object == _staging) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked before any hook runs, so an OnDisable can neither reactivate
    // part of it nor queue a descendant again.
    for (GameObject* node : subtree) node->_destroying = true;
    // The handle tells FlushDestroys whether the object was already freed in the meantime, for
    // example by UnloadScene.
    _pendingObjectDestroys.emplace_back(&object, object._handle);
    // Deactivate in hierarchy order, exactly as SetActive(false) would.
    for (GameObject* node : subtree) {
        bool wasActive = node->_activeInHierarchy;
        node->_activeInHierarchy = false;
        // An inactive object had its OnDisable calls when it was deactivated.
        if (!wasActive) continue;
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& component = *node->_components[i];
            _routines.StopAllOf(component);
            UpdateEnableState(component);
        }
    }
}

// Setting _destroyed first makes UpdateEnableState want the component off, so OnDisable runs now,
// while OnDestroy waits for FlushDestroys.
void World::Destroy(Component& component) {
    if (component._destroyed) return;
    component._destroyed = true;
    _routines.StopAllOf(component);
    UpdateEnableState(component);
    _pendingComponentDestroys.emplace_back(&component, component._handle);
}

// The flag goes on the root because UnloadScene looks at roots alone. A child moved out to the
// scene root later does not take it along.
void World::MarkPersistent(GameObject& object) {
    Transform* root = object._transform.Root();
    root->GetGameObject()._persistent = true;
}

// The parameter owns the store, so one refused during a frame is destroyed on return. A null
// leaves the current store in place.
void World::SetSaveStore(std::unique_ptr<SaveStore> store) {
    if (!store) return;
    if (_inFrame) {
        Log::Error("the save store cannot be replaced during a frame");
        return;
    }
    _save = std::move(store);
}

void World::UnloadScene() {
    SaveStore::WriteGroup unloadWrites = _save->BeginWriteGroup();
    // Roots are copied first, because the hooks run by Destroy may add or remove roots. A root
    // that such a hook creates is not part of this batch.
    std::vector<GameObject*> doomed;
    for (GameObject* root : _roots) {
        if (root && !root->_persistent) doomed.push_back(root);
    }
    for (GameObject* root : doomed) Destroy(*root);
    // Instances waiting in the pool belong to the scene that made them.
    _pool->CollectWaitingInstances(doomed);
    FreeObjects(doomed);
}

void World::DestroyEverything() {
    _tearingDown = true;
    std::vector<GameObject*> all;
    for (GameObject* root : _roots) {
        if (root) all.push_back(root);
    }
    for (GameObject* root : all) Destroy(*root);
    _pool->CollectWaitingInstances(all);
    // Destroy refuses the staging root, so it is marked by hand here; it is already in the list as
    // one of the roots.
    _staging->_destroying = true;
    FreeObjects(all);
    _tearingDown = false;
}

// Works in phases over the whole batch: destroy hooks, cutting outside references, detaching, then
// freeing. The given roots must not contain one another, or the inner tree would be collected and
// freed twice.
void World::FreeObjects(std::vector<GameObject*>& roots) {
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots) CollectSubtree(*root, doomed);
    // OnDestroy for the whole batch before anything is freed: a hook may still read its neighbours.
    for (GameObject* node : doomed) {
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& component = *node->_components[i];
            // OnDestroy pairs with OnCreate: a component that was never activated gets neither.
            // Clearing _created keeps it from running twice.
            if (!component._created) continue;
            component._created = false;
            component._destroyed = true;
            component.OnDestroy();
        }
    }
    for (GameObject* node : doomed) {
        // Lets the hook lists below be cleaned in one pass each, instead of a search per
        // component.
        node->_freeing = true;
        for (size_t i = 0; i < _modules.size(); ++i) _modules[i]->OnObjectFreed(*node);
        _tweens->KillTweensOf(&node->_transform);
        for (const auto& component : node->_components) {
            _tweens->KillTweensOf(component.get());
            // Stopped again although deactivation already did so, because an OnDisable or
            // OnDestroy hook may have started a new routine.
            _routines.StopAllOf(*component);
        }
    }
    for (auto list : {&_physicsStepList, &_updateList, &_lateUpdateList}) {
        for (Component*& entry : *list) {
            if (entry && entry->GetGameObject()._freeing) {
                // Nulled, not erased, because an UnloadScene called from a hook gets here while
                // RunHookList is walking the list.
                entry = nullptr;
                _listsNeedCompaction = true;
            }
        }
    }
    // Detach the roots of the batch, then free children before parents.
    for (GameObject* root : roots) {
        Transform& node = root->_transform;
        if (node._parent) {
            auto& siblings = node._parent->_children;
            siblings.erase(std::find(siblings.begin(), siblings.end(), &node));
            node._parent = nullptr;
        } else {
            // Does nothing for a pooled instance in limbo, which has no place among the roots.
            RemoveRoot(*root);
        }
    }
    for (size_t i = doomed.size(); i-- > 0;) {
        GameObject* node = doomed[i];
        size_t index = node->_worldIndex;
        std::unique_ptr<GameObject> owned = std::move(_objects[index]);
        // The last object fills the gap: with five objects, freeing slot 1 moves slot 4 there and
        // sets its index to 1. _objects is therefore in no useful order; scene order comes from
        // _roots.
        if (index + 1 != _objects.size()) {
            _objects[index] = std::move(_objects.back());
            _objects[index]->_worldIndex = index;
        }
        _objects.pop_back();
        --_objectCount;
        if (node->_internal) --_internalCount;
        // Destroyed after the bookkeeping, so its destructor runs with _objects and the counts
        // already consistent.
        owned.reset();
    }
}

// The component queue is drained once, so a component destroyed by one of these hooks waits for
// the next flush. The object queue is drained until empty, so objects destroyed by an OnDestroy go
// in the same frame.
void World::FlushDestroys() {
    if (!_pendingComponentDestroys.empty()) {
        auto pending = std::move(_pendingComponentDestroys);
        _pendingComponentDestroys.clear();
        for (auto& [component, handle] : pending) {
            // Not alive means the component has already gone, for instance together with its
            // object.
            if (!HandleTable::IsAlive(handle)) continue;
            if (component->_created) {
                component->_created = false;
                component->OnDestroy();
            }
            _tweens->KillTweensOf(component);
            _routines.StopAllOf(*component);
            for (auto list : {&_physicsStepList, &_updateList, &_lateUpdateList}) {
                for (Component*& entry : *list) {
                    if (entry == component) {
                        entry = nullptr;
                        _listsNeedCompaction = true;
                    }
                }
            }
            auto& components = component->GetGameObject()._components;
            Component* removed = component;
            auto found = std::find_if(components.begin(), components.end(),
                                      [removed](const auto& owned) { return owned.get() == removed; });
            HandleTable::Release(handle);
            components.erase(found);
        }
    }
    while (!_pendingObjectDestroys.empty()) {
        auto pending = std::move(_pendingObjectDestroys);
        _pendingObjectDestroys.clear();
        std::vector<GameObject*> roots;
        for (auto& [object, handle] : pending) {
            if (HandleTable::IsAlive(handle)) roots.push_back(object);
        }
        // A root whose ancestor goes too is freed with that ancestor.
        std::erase_if(roots, [&roots](GameObject* candidate) {
            // Destroying a child and then its parent queues both, and FreeObjects must receive
            // just the parent.
            for (GameObject* other : roots) {
                if (other != candidate && candidate->_transform.IsChildOf(other->_transform)) return true;
            }
            return false;
        });
        FreeObjects(roots);
    }
}

// Must not run during a hook pass: erasing would shift entries under the index and make the walk
// skip components.
void World::CompactLists() {
    if (!_listsNeedCompaction) return;
    for (auto list : {&_physicsStepList, &_updateList, &_lateUpdateList}) std::erase(*list, nullptr);
    _listsNeedCompaction = false;
}

void World::RunStartPass() {
    if (_startQueue.empty()) return;
    // Only what was queued before the pass: a component made inside an OnStart starts at the next pass.
    _startBatch.swap(_startQueue);
    for (PendingStart& pending : _startBatch) {
        if (!HandleTable::IsAlive(pending.Handle)) continue;
        Component& component = *pending.Target;
        // Cleared before the checks, so a component that was disabled while waiting can be queued
        // again when it is next enabled.
        component._startQueued = false;
        if (component._started || !component._enableHookRan) continue;
        component._started = true;
        component.OnStart();
    }
    _startBatch.clear();
}

template <uint8_t Hook>
void World::RunHookList(std::vector<Component*>& list) {
    // By index and re-reading the list: hooks may add components (appended, not run this frame because
    // they have not started) and destroyed ones are only nulled until the end of the frame.
    const size_t count = list.size();
    // The count stays within bounds because nothing shrinks the list before CompactLists.
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        // Tested at its turn, so a component disabled by an earlier hook of the same pass is
        // skipped.
        if (!component || !component->_started || !component->_enableHookRan) continue;
        if constexpr (Hook == detail::HOOK_PHYSICS_STEP) component->OnPhysicsStep();
        if constexpr (Hook == detail::HOOK_UPDATE) component->OnUpdate();
        if constexpr (Hook == detail::HOOK_LATE_UPDATE) component->OnLateUpdate();
    }
}

// Saves up frame time and spends it in fixed steps. With a 0.02 s step and 1/60 s frames, the
// first frame runs none and the next five run one each: five steps in six frames.
void World::RunPhysicsSteps() {
    const float step = _settings.FixedDeltaTime;
    _physicsAccumulator += _time._frameDeltaTime;
    int steps = 0;
    // A small tolerance, so that 0.02 s frames give exactly one step each despite rounding.
    while (_physicsAccumulator + 1e-7 >= step && steps < _settings.MaxPhysicsStepsPerFrame) {
        _time._inPhysicsStep = true;
        // During a step the hooks read the fixed step as their delta; the frame's own delta is
        // restored after the loop.
        _time._deltaTime = step;
        RunHookList<detail::HOOK_PHYSICS_STEP>(_physicsStepList);
        for (size_t i = 0; i < _modules.size(); ++i) _modules[i]->SimulatePhysics(step);
        _time._inPhysicsStep = false;
        _physicsAccumulator -= step;
        ++steps;
    }
    // Beyond the cap the game slows down instead of spiralling: the backlog is dropped.
    if (_physicsAccumulator >= step) _physicsAccumulator = std::fmod(_physicsAccumulator, step);
    // The tolerance can let a step run a hair early, which leaves a tiny negative remainder.
    if (_physicsAccumulator < 0) _physicsAccumulator = 0;
    _time._deltaTime = _time._frameDeltaTime;
}

void World::Tick(float realDeltaSeconds) {
    // A bad delta becomes a frame of zero length; all phases still run.
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0) realDeltaSeconds = 0;
    ++_time._frameCount;
    _time._unscaledDeltaTime = realDeltaSeconds;
    // The cap comes before the time scale: a 1 s stall at scale 0.5 with the default cap advances
    // game time by about 0.167 s, while real time advances by the full second.
    _time._frameDeltaTime = std::min(realDeltaSeconds, _settings.MaximumDeltaTime) * _time._timeScale;
    _time._deltaTime = _time._frameDeltaTime;
    _time._realTime += realDeltaSeconds;
    _time._gameTime += _time._frameDeltaTime;

    // Everything a frame saves lands together or not at all: a player's money leaves the wallet and
    // arrives in an area in the same frame, and a process killed between the two saves must find
    // neither of them on disk.
    SaveStore::WriteGroup frameWrites = _save->BeginWriteGroup();
    _inFrame = true;
    _input->Sample();
    RunStartPass();
    RunPhysicsSteps();
    // Modules are walked by index here and below: one may be added while they run (the game's state
    // modules are made on first ask, which a scene loaded at the end of a frame does).
    for (size_t i = 0; i < _modules.size(); ++i) _modules[i]->DeliverResults();
    RunStartPass();
    RunHookList<detail::HOOK_UPDATE>(_updateList);
    _routines.ResumeDue();
    _tweens->Advance(_time._frameDeltaTime, realDeltaSeconds);
    RunHookList<detail::HOOK_LATE_UPDATE>(_lateUpdateList);
    for (size_t i = 0; i < _modules.size(); ++i) _modules[i]->Render();
    _routines.ResumeEndOfFrame();
    // Comes after the last routines so that their destroys take effect this frame, and before
    // compaction, which closes the holes it makes.
    FlushDestroys();
    CompactLists();
    CompactRoots();
    for (size_t i = 0; i < _modules.size(); ++i) _modules[i]->EndOfFrame();
    _inFrame = false;
}

// Rounds to the nearest whole frame: 1 s in frames of 0.03 s gives 33 ticks, or 0.99 s. A negative
// duration gives no ticks, and a zero, negative or NaN frame length is refused.
void World::Advance(float seconds, float frameSeconds) {
    if (!(frameSeconds > 0)) return;
    // Whole frames, counted up front so that rounding never adds or drops one.
    auto frames = static_cast<long>(std::llround(seconds / frameSeconds));
    for (long i = 0; i < frames; ++i) Tick(frameSeconds);
}

// Being live is checked when the snapshot is taken and again before the visit, so a component that
// an earlier visit disabled or freed is skipped. One that goes live during the walk is not
// visited.
void World::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
    std::vector<Ref<Component>> live;
    for (GameObject* root : _roots) {
        if (!root) continue;
        std::vector<GameObject*> order;
        CollectSubtree(*root, order);
        for (GameObject* object : order) {
            for (const auto& component : object->_components) {
                if (component->_enableHookRan) live.push_back(component->Handle());
            }
        }
    }
    // Over a snapshot: a hook may activate, create or destroy.
    for (const Ref<Component>& component : live) {
        if (Component* target = component.Get(); target && target->_enableHookRan) visit(*target);
    }
}

void World::NotifyApplicationPause(bool paused) {
    SaveStore::WriteGroup pauseWrites = _save->BeginWriteGroup();
    ForEachLiveComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

// Tells the live components and destroys nothing; teardown happens in the destructor.
void World::NotifyApplicationQuit() {
    SaveStore::WriteGroup quitWrites = _save->BeginWriteGroup();
    ForEachLiveComponent([](Component& component) { component.OnApplicationQuit(); });
}

GameObject* World::FindObject(std::string_view name) const {
    std::vector<GameObject*> order;
    for (GameObject* root : _roots) {
        if (!root || root->_internal) continue;
        order.clear();
        CollectSubtree(*root, order);
        for (GameObject* object : order) {
            // An object that has been destroyed but not yet freed is inactive, so it is passed
            // over here.
            if (object->_activeInHierarchy && object->Name() == name) return object;
        }
    }
    return nullptr;
}

// Negative, NaN and infinite scales all become zero. At zero, game time and physics stand still,
// while OnUpdate still runs and real time goes on.
void Time::SetTimeScale(float scale) {
    _timeScale = (std::isfinite(scale) && scale > 0) ? scale : 0.0f;
}

}  // namespace halvorn
