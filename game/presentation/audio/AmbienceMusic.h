#pragma once

#include "engine/scene/Component.h"
#include "game/framework/SoundIds.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A looping track that fades in and out with where the player is: FadeIn brings Music up over
// FADE_SECONDS, FadeOut takes the current music down over as long. With PlayOnStart it fades in on the
// scene's first frame (the player starts at home).
class AmbienceMusic : public Component {
public:
    static constexpr float FADE_SECONDS = 1.0f;

    MusicId Music = MusicId::BaseMusic;
    bool PlayOnStart = false;

    static void Reflect(TypeBuilder<AmbienceMusic>& builder);

    void FadeIn();
    void FadeOut();

    void OnStart() override;
};

// The music out in the field.
class OutsideAmbienceMusic : public AmbienceMusic {
public:
    OutsideAmbienceMusic() { Music = MusicId::OutsideMusic; }

    static void Reflect(TypeBuilder<OutsideAmbienceMusic>& builder);
};

}  // namespace halvorn
