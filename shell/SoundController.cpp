/*
 * Plays effects and music on two channels borrowed from the app. PlaySound turns a sound kind into
 * a clip name through ClipOf and plays it once, except for swaps, which pass through a timed gate.
 * PlayMusic changes the track only when the wanted kind isn't already set. Awake fetches the
 * channels, and until then the play and mute calls do nothing.
 */
#include "shell/SoundController.h"

#include "engine/App.h"

SoundController* SoundController::instance = nullptr;

namespace {
// ClipOf returns a reference, so its "no clip" answer needs a string that outlives the call.
const std::string noClip;
}

void SoundController::Awake() {
    instance = this;
    music = &GetApp()->Music();
    sound = &GetApp()->Effects();
    // The tracks are written to loop without a seam; a stopped channel is restarted by PlayMusic.
    music->loop = true;
    KeepAcrossScenes();
}

// Like the destructor, it gives up the shared pointer only while that still names this controller.
void SoundController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

SoundController::~SoundController() {
    if (instance == this) instance = nullptr;
}

// Kinds without a clip, such as none, yield an empty name, which PlaySound takes as nothing to
// play.
const std::string& SoundController::ClipOf(TypeSound typeSound) const {
    switch (typeSound) {
        case TypeSound::button: return button;
        case TypeSound::tapBlockNormal: return tapBlockNormal;
        case TypeSound::tapUp: return tapUp;
        case TypeSound::icedrop: return icedrop;
        case TypeSound::stopblockdrop: return stopblockdrop;
        case TypeSound::fireblockdrop: return fireblockdrop;
        case TypeSound::iceDropTree: return tree;
        case TypeSound::icesmoke: return icesmoke;
        case TypeSound::coin: return coin;
        case TypeSound::hint: return hint;
        case TypeSound::complete: return complete;
        case TypeSound::showpopup: return showpopup;
        case TypeSound::hidepopup: return hidepopup;
        case TypeSound::reward: return reward;
        case TypeSound::iceJump: return iceJump;
        case TypeSound::swap: return swap;
        case TypeSound::noMove: return noMove;
        case TypeSound::tapBlockFire: return tapBlockFire;
        case TypeSound::tapBlockStop: return tapBlockStop;
        case TypeSound::undo: return undo;
        case TypeSound::moveFireBlock: return moveFireBlock;
        case TypeSound::none: break;
    }
    return noClip;
}

// Lists the 3 tracks and 21 clips as relative paths. A new clip has to be added here as well as in
// ClipOf, since neither list is derived from the other.
std::vector<std::string> SoundController::Files() const {
    std::vector<std::string> files;
    for (const std::string* track : {&bgHome, &bgGamePlay_1, &bgGamePlay_2}) files.push_back("Music/" + *track + ".ogg");
    for (const std::string* clip :
         {&button, &tapBlockNormal, &tapBlockFire, &tapBlockStop, &tapUp, &icedrop, &stopblockdrop,
          &fireblockdrop, &tree, &icesmoke, &coin, &hint, &complete, &showpopup, &hidepopup, &reward,
          &iceJump, &swap, &noMove, &undo, &moveFireBlock})
        files.push_back("Sounds/" + *clip + ".ogg");
    return files;
}

void SoundController::PlaySound(TypeSound typeSound) {
    if (!sound) return;
    if (typeSound == TypeSound::swap) {
        sound->SetVolume(VOLUME_SWAP);
        // Every step of every piece asks for a swap: while the gate is shut there is nothing to start.
        if (!isSwap) StartRoutine(Swap());
        return;
    }
    // Both kinds of sound share one channel, so the volume is set on each call; otherwise an
    // effect would keep the level of the last swap.
    sound->SetVolume(VOLUME_SOUND);
    const std::string& clip = ClipOf(typeSound);
    if (!clip.empty()) sound->PlayOneShot(clip);
}

// Lets one swap sound per TIME_SWAP. Requests made during the wait are dropped, not queued, so
// many pieces moving together sound once.
engine::Routine SoundController::Swap() {
    if (isSwap || !sound) co_return;
    isSwap = true;
    // A routine stopped during its wait (the controller hidden) never resumes; the gate must
    // still open, or no swap would sound again.
    struct Reopen {
        bool& gate;
        // Runs when the routine's frame is destroyed, whether the wait ended or the routine was
        // stopped.
        ~Reopen() { gate = false; }
    } reopen{isSwap};
    sound->PlayOneShot(swap);
    co_await engine::Wait(TIME_SWAP);
}

// Asking for the kind that is already set keeps its track going, so moving between levels doesn't
// restart the music. If bgGamePlay_2 is set, a gameplay request leaves it and only starts it again
// if it has stopped.
void SoundController::PlayMusic(TypeMusic typeMusic) {
    if (!music) return;
    bool change = false;
    if (typeMusic == TypeMusic::home && music->clip != bgHome) {
        music->SetVolume(VOLUME_HOME);
        music->clip = bgHome;
        change = true;
    } else if (typeMusic == TypeMusic::gameplay && music->clip != bgGamePlay_1 &&
               music->clip != bgGamePlay_2) {
        music->SetVolume(VOLUME_GAMEPLAY);
        // The random pick is made only on entering gameplay music, so one track lasts until
        // another kind is asked for.
        music->clip = GetApp()->GetRandom().Range(0, 2) == 0 ? bgGamePlay_1 : bgGamePlay_2;
        change = !music->clip.empty();
    }
    if (change || !music->IsPlaying()) music->Play();
}

void SoundController::MusicOn() {
    if (music) music->SetMute(false);
}

// Mutes instead of stopping, so PlayMusic can still change tracks while the music is off and
// MusicOn brings back the right one.
void SoundController::MusicOff() {
    if (music) music->SetMute(true);
}

void SoundController::SoundOn() {
    if (sound) sound->SetMute(false);
}

void SoundController::SoundOff() {
    if (sound) sound->SetMute(true);
}

void SoundController::SetOn() {
    MusicOn();
    SoundOn();
}

void SoundController::SetOff() {
    MusicOff();
    SoundOff();
}
