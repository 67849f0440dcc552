#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class GameObject;

// Marks the settings button while the game makes no sound at all (music and effects both muted), so a
// player who starts muted sees where to turn the sound on.
class MutedBadge : public Component {
public:
    Ref<GameObject> Badge;

    static void Reflect(TypeBuilder<MutedBadge>& builder);

    void OnUpdate() override;
};

}  // namespace halvorn
