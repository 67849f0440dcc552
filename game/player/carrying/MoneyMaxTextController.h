#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameObject;
class StackArea;

// The "full" marker over the money pile: shown exactly while the pile is full (always with DebugMode),
// and kept at Offset above the pile's top slot while the pile holds notes.
class MoneyMaxTextController : public Component {
public:
    Ref<GameObject> MaxTextObject;
    Ref<StackArea> MoneyStackArea;
    Vector3 Offset;
    bool DebugMode = false;

    static void Reflect(TypeBuilder<MoneyMaxTextController>& builder);

    // Shows or hides the marker for the pile as it is now.
    void UpdateText();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool ShouldShow(const StackArea& pile) const;

    Ref<StackArea> _subscribedTo;
};

}  // namespace halvorn
