#pragma once

namespace halvorn {

// Keeps the libraries under SDL's audio drivers from writing to the terminal: ALSA prints several
// lines of its own on a machine without a sound card, where the game only means to say it plays
// silent. Without ALSA on the machine there is nothing to keep quiet.
void SilenceAudioDriverChatter();

}  // namespace halvorn
