#pragma once

#include <cstdint>

#include "engine/events/Event.h"

namespace halvorn {

// A stack whose count is shown by code that must not know the systems (the base-completed offer shows
// what the player's money stack is worth): how many items it holds, and an event after each one joins
// or leaves. The stack component implements it; look it up with GetComponent<ICountedStack>().
class ICountedStack {
public:
    virtual ~ICountedStack() = default;

    virtual int32_t ItemsInStack() const = 0;
    virtual Event<>& ItemAdded() = 0;
    virtual Event<>& ItemRemoved() = 0;
};

}  // namespace halvorn
