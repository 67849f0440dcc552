#pragma once

#include "engine/audio/Synth.h"
#include "game/framework/SoundIds.h"

namespace halvorn {

// What every music track is made of: each is a loop (LoopSeconds is set), played end to start again.
ClipRecipe MusicRecipe(MusicId music);

}  // namespace halvorn
