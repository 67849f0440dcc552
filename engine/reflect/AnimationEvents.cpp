/*
 * Delivers a named animation event by looking the name up among the operations of each component's
 * registered type. Handles are collected first and checked again right before use, and the number
 * of successful calls is returned.
 */
#include "engine/reflect/AnimationEvents.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

int DispatchAnimationEvent(const TypeRegistry& registry, GameObject& object, std::string_view name,
                           const std::optional<OperationArgument>& argument) {
    // Over handles taken before the first call: a receiver may add, remove or destroy components.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(object.Components().size());
    for (const auto& component : object.Components()) receivers.push_back(component->Handle());

    int received = 0;
    for (const Ref<Component>& handle : receivers) {
        if (object.IsDestroyed())
            break;  // a receiver destroyed the object: the rest of the event goes nowhere
        Component* component = handle.Get();
        if (component == nullptr || component->IsDestroyed()) continue;
        const TypeInfo* type = registry.TypeOf(*component);
        // A component with no registered type, or none of this name, is passed over without a
        // warning of its own.
        const OperationInfo* operation = type ? type->FindOperation(name) : nullptr;
        if (operation == nullptr) continue;
        BindTarget target;
        target.TargetComponent = component;
        // Call returns false when a needed argument is absent or of another type. An int is
        // accepted for a float, and an operation without parameters ignores the argument.
        if (operation->Call(target, argument ? &*argument : nullptr)) {
            ++received;
        } else {
            Log::Warning("Animation event " + std::string(name) + " does not carry the " +
                             operation->ParameterType + " argument that " + type->Name() + "." +
                             operation->Name + " takes",
                         object.Name());
        }
    }
    // A refused argument does not count, so an event whose only match refused it logs both
    // warnings.
    if (received == 0)
        Log::Warning("Animation event " + std::string(name) + " has no receiver", object.Name());
    return received;
}

}  // namespace halvorn
