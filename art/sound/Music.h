#pragma once

#include "art/sound/Rendered.h"

// The three looping music tracks, stereo, before loudness is set.
namespace synth::music {

Rendered Home();        // bgHome: D major, 80 BPM, 24 bars
Rendered GamePlay1();   // bgGamePlay_1: A minor, 90 BPM, 32 bars
Rendered GamePlay2();   // bgGamePlay_2: F lydian waltz, 84 BPM in 3/4, 32 bars

}  // namespace synth::music
