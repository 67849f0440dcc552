#include "engine/audio/AudioDriverChatter.h"

#include <dlfcn.h>

namespace halvorn {

namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAudioDriverChatter() {
    // SDL loads ALSA later and gets this same library, its handler already set. The handle stays open,
    // as closing it could unload the library and the handler with it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    auto* setHandler = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(&IgnoreAlsaMessage);
}

}  // namespace halvorn
