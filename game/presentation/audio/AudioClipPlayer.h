#pragma once

#include "engine/scene/Component.h"
#include "game/framework/SoundIds.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Plays one sound when told to (bound to events and buttons): at this object when IsSpatial, else
// everywhere alike.
class AudioClipPlayer : public Component {
public:
    SoundId Clip = SoundId::UnlockArea;
    bool IsSpatial = false;

    static void Reflect(TypeBuilder<AudioClipPlayer>& builder);

    void Play();
};

}  // namespace halvorn
