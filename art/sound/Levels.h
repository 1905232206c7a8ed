#pragma once

#include "art/sound/AudioBuffer.h"

// Level measures shared by the generator (to set loudness) and the checks on the shipped files.
namespace synth {

double ToDb(double amplitude);
double Peak(const AudioBuffer& audio);
double Rms(const AudioBuffer& audio);
// RMS over `frames` frames from `first` (all channels).
double WindowRms(const AudioBuffer& audio, std::size_t first, std::size_t frames);
// The loudest stretch of `seconds`, as RMS: the loudness of a short effect.
double LoudestRms(const AudioBuffer& audio, double seconds);

// Scales the clip so its loudest 100 ms reach `targetDb` (or its whole RMS, for music) unless that
// would lift its peak above `ceilingDb`; returns the gain applied.
double Normalize(AudioBuffer& audio, double targetDb, double ceilingDb, bool whole);

}  // namespace synth
