/*
 * Holds the object and component methods that need the full World type, and mostly forwards to it.
 * Components reach the world through their owning object, so these calls are valid only once
 * AttachComponent has set that link.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

namespace halvorn {

GameObject::GameObject(World& world, std::string name)
    : _world(&world), _name(std::move(name)), _handle(HandleTable::Allocate()), _transform(*this) {}

GameObject::~GameObject() {
    // The destructor body runs before the members are destroyed, so each component still exists to
    // give up its handle.
    for (const auto& component : _components) HandleTable::Release(component->_handle);
    HandleTable::Release(_handle);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _world->SetActiveInternal(*this, active);
}

void GameObject::SetLayer(int layer) {
    // Clamped to 0..31: -3 becomes 0 and 40 becomes 31.
    _layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
}

bool GameObject::IsPersistent() const {
    // Only the root's flag counts; one set on a child has no effect here.
    const Transform* node = &_transform;
    while (node->Parent()) node = node->Parent();
    return node->GetGameObject()._persistent;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, uint8_t hookMask,
                                 const void* liveListKey) {
    Component& attached = *component;
    attached._object = this;
    attached._handle = HandleTable::Allocate();
    attached._hookMask = hookMask;
    attached._liveList = _world->_liveObjects.ListOf(liveListKey);
    _components.push_back(std::move(component));
    // Comes last because OnCreate and OnEnable may run at once and need the owner, handle and list
    // already set.
    _world->OnComponentAttached(attached);
}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

World& Component::GetWorld() const {
    return _object->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _object->GetWorld().SetComponentEnabled(*this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    GetWorld().Routines().Stop(routine);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAllOf(*this);
}

}  // namespace halvorn
