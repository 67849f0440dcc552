#pragma once

#include <optional>
#include <string_view>

#include "engine/reflect/TypeRegistry.h"

namespace halvorn {

class GameObject;

// An animation event names an operation: it goes to every component of the animated object whose type
// offers an operation of that name, in component order, with the event's argument when the operation
// takes one. Components that are disabled receive it too, as they would from a clip; once a receiver
// destroys the object, the rest receive nothing. Returns how many received it; none, or an argument that
// does not fit, is written to the development log.
int DispatchAnimationEvent(const TypeRegistry& registry, GameObject& object, std::string_view name,
                           const std::optional<OperationArgument>& argument = std::nullopt);

}  // namespace halvorn
