#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class GameObject;
class SettingsToggleRow;

// Marks the settings button while every one of SoundRows is switched off (the music and the sound
// effects), so a player who starts muted sees where to turn the sound on.
class MutedBadge : public Component {
public:
    Ref<GameObject> Badge;
    std::vector<Ref<SettingsToggleRow>> SoundRows;

    static void Reflect(TypeBuilder<MutedBadge>& builder);

    void OnUpdate() override;
};

}  // namespace halvorn
