#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class ResourceObject;
class StackArea;

// Where takers fetch items from (a table where bullets appear).
class PickupArea : public Component {
public:
    // Each time an item is handed out.
    Event<> OnGiveStack;

    static void Reflect(TypeBuilder<PickupArea>& builder);

    // An item to hand out, placed at the area, or nullptr when there is none.
    virtual ResourceObject* GetResource() = 0;
    // Hands one item to the stack, which it flies into; false when the stack had no room or the area
    // nothing to give.
    bool RequestToArea(StackArea& area);
};

}  // namespace halvorn
