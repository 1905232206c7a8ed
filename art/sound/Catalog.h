#pragma once

#include <string>
#include <vector>

#include "art/sound/OggFile.h"
#include "art/sound/Rendered.h"

namespace synth {

// One file the game plays: Resources/<folder>/<name>.ogg.
struct ClipRecipe {
    std::string name;
    std::string folder;        // "Sounds" or "Music"
    Rendered (*render)();
    double loudnessDb;         // loudest 100 ms of an effect, whole RMS of a track
    std::string description;

    bool IsMusic() const { return folder == "Music"; }
    std::string RelativePath() const { return folder + "/" + name + ".ogg"; }
    // How the clip is encoded: the tracks, long and soft, at about 85 kbit/s; the effects, a few kB
    // each, near transparent. The stream number comes from the name, so a clip's bytes never depend
    // on its place in the catalog.
    OggSettings Encoding() const;
};

inline constexpr double kPeakCeilingDb = -1.0;

// Every clip, effects in the sound controller's field order, then the tracks.
const std::vector<ClipRecipe>& Catalog();

// Renders and levels one clip; an error names the clip and the fault.
Rendered RenderClip(const ClipRecipe& recipe);

}  // namespace synth
