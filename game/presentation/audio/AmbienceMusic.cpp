/*
 * Gives a scene object one music track and passes its fades on to AudioManager. FadeIn names the
 * track, while FadeOut names none and so takes down whatever music is current, even if another
 * object started it.
 */
#include "game/presentation/audio/AmbienceMusic.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/AudioManager.h"

namespace halvorn {

void AmbienceMusic::OnStart() {
    if (PlayOnStart) FadeIn();
}

void AmbienceMusic::FadeIn() {
    AudioManager::FadeInMusic(Music, FADE_SECONDS);
}

void AmbienceMusic::FadeOut() {
    AudioManager::FadeOutMusic(FADE_SECONDS);
}

void AmbienceMusic::Reflect(TypeBuilder<AmbienceMusic>& builder) {
    builder.Field("Music", &AmbienceMusic::Music)
        .Field("PlayOnStart", &AmbienceMusic::PlayOnStart)
        .Operation("FadeIn", &AmbienceMusic::FadeIn)
        .Operation("FadeOut", &AmbienceMusic::FadeOut);
}

void OutsideAmbienceMusic::Reflect(TypeBuilder<OutsideAmbienceMusic>& builder) {
    builder.Base<AmbienceMusic>();
}

}  // namespace halvorn
