/*
 * Holds the table of the game's sounds and music and turns one entry into finished audio. Each
 * recipe ties a clip name to the function that renders it and to its target loudness. RenderClip
 * calls that function, has Check reject unusable audio, and only then normalizes the level.
 * Encoding works from the recipe alone, so it needs no rendered audio.
 */
#include "art/sound/Catalog.h"

#include <cmath>
#include <cstdint>

#include "art/sound/Effects.h"
#include "art/sound/Levels.h"
#include "art/sound/Music.h"

namespace synth {
namespace {

// Adapts an effect that returns bare audio to the Rendered type, with an empty error. Rows without
// it, such as Hint, name functions that return a Rendered themselves.
template <AudioBuffer (*F)()>
Rendered Plain() {
    return {F(), {}};
}

std::string Check(const AudioBuffer& audio) {
    if (audio.Frames() == 0) return "rendered nothing";
    // Comes before the peak test, because a NaN peak would compare false with 1e-4 and get
    // through.
    for (float s : audio.Samples())
        if (!std::isfinite(s)) return "rendered a sample that is not a number";
    if (Peak(audio) < 1e-4) return "rendered silence";
    return {};
}

}  // namespace

const std::vector<ClipRecipe>& Catalog() {
    using namespace effects;
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid.
    static const std::vector<ClipRecipe> clips = {
        {"button", "Sounds", Plain<Button>, -17, "soft rounded pop with a faint bright edge"},
        {"tapBlockNormal", "Sounds", Plain<TapBlockNormal>, -16, "glassy FM tink over a small upward pop"},
        {"tapBlockFire", "Sounds", Plain<TapBlockFire>, -16, "warm rising lift with popping embers"},
        {"tapBlockStop", "Sounds", Plain<TapBlockStop>, -16, "wooden knock: low falling body and a hollow click"},
        {"tapUp", "Sounds", Plain<TapUp>, -19, "gentle falling blip"},
        {"icedrop", "Sounds", Plain<IceDrop>, -16, "two glassy clinks over a soft landing"},
        {"stopblockdrop", "Sounds", Plain<StopBlockDrop>, -15, "deep round thud with a dull knock"},
        {"fireblockdrop", "Sounds", Plain<FireBlockDrop>, -15, "thump, then sizzle and crackle dying away"},
        {"tree", "Sounds", Plain<Tree>, -16, "leafy rustle and two wooden notes a fifth apart"},
        {"icesmoke", "Sounds", Plain<IceSmoke>, -20, "steam hiss fading upward over a low puff"},
        {"coin", "Sounds", Plain<Coin>, -16, "two-step bright ping, a fourth up"},
        {"hint", "Sounds", Hint, -16, "quick upward sparkle on glassy chimes"},
        {"complete", "Sounds", Complete, -14, "rising C major bell arpeggio blooming into a chord"},
        {"showpopup", "Sounds", Plain<ShowPopup>, -20, "soft whoosh upward"},
        {"hidepopup", "Sounds", Plain<HidePopup>, -20, "soft whoosh falling away"},
        {"reward", "Sounds", Reward, -14, "G major fanfare arpeggio and a shower of sparkles"},
        {"iceJump", "Sounds", Plain<IceJump>, -16, "springy upward glide landing on a chime"},
        {"swap", "Sounds", Plain<Swap>, -22, "tiny airy tick, 50 ms"},
        {"noMove", "Sounds", Plain<NoMove>, -17, "soft double bonk, the second lower"},
        {"undo", "Sounds", Plain<Undo>, -17, "falling breath and two chimes stepping down"},
        {"moveFireBlock", "Sounds", Plain<MoveFireBlock>, -16, "rising flame whoosh full of crackle"},
        {"bgHome", "Music", music::Home, -20,
         "D major, 80 BPM, 24 bars: warm pads, bell melody with echo, late pluck arpeggios"},
        {"bgGamePlay_1", "Music", music::GamePlay1, -20,
         "A minor, 90 BPM, 32 bars: marimba tune over a steady pluck, pads and bass"},
        {"bgGamePlay_2", "Music", music::GamePlay2, -20,
         "F lydian waltz, 84 BPM in 3/4, 32 bars: glassy chimes, plucked chords, pads"},
    };
    return clips;
}

OggSettings ClipRecipe::Encoding() const {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // The cast to an unsigned byte gives the same hash whether char is signed or not. The mask on
    // the next line clears the top bit, so the int is not negative.
    for (char c : name) hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return {IsMusic() ? 0.25f : 0.6f, int(hash & 0x7fffffff)};
}

Rendered RenderClip(const ClipRecipe& recipe) {
    Rendered r = recipe.render();
    // An error from the render function is kept, and Check runs only when there is none. Either
    // kind gets the clip name in front, as in "coin: rendered silence", and returns before the
    // audio is normalized.
    if (r.error.empty()) r.error = Check(r.audio);
    if (!r.error.empty()) {
        r.error = recipe.name + ": " + r.error;
        return r;
    }
    Normalize(r.audio, recipe.loudnessDb, kPeakCeilingDb, recipe.IsMusic());
    return r;
}

}  // namespace synth
