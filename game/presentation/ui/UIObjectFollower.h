#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Transform;

// Keeps itself on Target's position, after everything else moved this frame.
class UIObjectFollower : public Component {
public:
    Ref<Transform> Target;

    static void Reflect(TypeBuilder<UIObjectFollower>& builder);

    void OnLateUpdate() override;
};

// Marks the button that closes the panel it is in.
class PanelCloseButton : public Component {
public:
    static void Reflect(TypeBuilder<PanelCloseButton>& builder);
};

}  // namespace halvorn
