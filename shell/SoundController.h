#pragma once
// Background music and every sound effect, over the engine's two audio channels. Lives in the
// start-up scene and is kept across scenes, so a track keeps playing from screen to screen.
//   SoundController::instance->PlaySound(TypeSound::button);
//   SoundController::instance->PlayMusic(TypeMusic::gameplay);
#include <string>
#include <vector>

#include "engine/AudioChannels.h"
#include "engine/Node.h"
#include "engine/Routine.h"

// The numbers are what callers and stored data rely on; 15 is unused.
enum class TypeSound : int {
    none = 0,
    button = 1,
    tapBlockNormal = 2,
    tapUp = 3,
    icedrop = 4,
    stopblockdrop = 5,
    fireblockdrop = 6,
    iceDropTree = 7,  // plays clip `tree`
    icesmoke = 8,
    coin = 9,
    hint = 10,
    complete = 11,
    showpopup = 12,
    hidepopup = 13,
    reward = 14,
    iceJump = 16,
    swap = 17,
    noMove = 18,
    tapBlockFire = 19,
    tapBlockStop = 20,
    undo = 21,
    moveFireBlock = 22,
};

enum class TypeMusic : int {
    home = 0,
    gameplay = 1,
};

class SoundController : public engine::Node {
public:
    // Set when the controller wakes in a live scene; cleared when it is destroyed.
    static SoundController* instance;

    static constexpr float VOLUME_SOUND = 1.0f;
    static constexpr float VOLUME_SWAP = 0.5f;
    static constexpr float VOLUME_HOME = 1.0f;
    static constexpr float VOLUME_GAMEPLAY = 0.25f;
    static constexpr float TIME_SWAP = 0.125f;

    // The App's channels, taken when the controller wakes; null before that.
    engine::MusicChannel* music = nullptr;
    engine::EffectsChannel* sound = nullptr;

    // Clips by name: the output plays Resources/Music/<name>.ogg on the music channel and
    // Resources/Sounds/<name>.ogg on the effects channel. An empty name plays nothing.
    std::string bgHome = "bgHome";
    std::string bgGamePlay_1 = "bgGamePlay_1";
    std::string bgGamePlay_2 = "bgGamePlay_2";

    std::string button = "button";
    std::string tapBlockNormal = "tapBlockNormal";
    std::string tapBlockFire = "tapBlockFire";
    std::string tapBlockStop = "tapBlockStop";
    std::string tapUp = "tapUp";
    std::string icedrop = "icedrop";
    std::string stopblockdrop = "stopblockdrop";
    std::string fireblockdrop = "fireblockdrop";
    std::string tree = "tree";
    std::string icesmoke = "icesmoke";
    std::string coin = "coin";
    std::string hint = "hint";
    std::string complete = "complete";
    std::string showpopup = "showpopup";
    std::string hidepopup = "hidepopup";
    std::string reward = "reward";
    std::string iceJump = "iceJump";
    std::string swap = "swap";
    std::string noMove = "noMove";
    std::string undo = "undo";
    std::string moveFireBlock = "moveFireBlock";

    // Any value outside the table plays nothing (and still resets the effects volume).
    void PlaySound(TypeSound typeSound);
    void PlayMusic(TypeMusic typeMusic);

    void MusicOn();
    void MusicOff();
    void SoundOn();
    void SoundOff();
    void SetOn();
    void SetOff();

    // The gate behind `swap`: at most one swap sound starts in any TIME_SWAP seconds.
    engine::Routine Swap();

    // An App torn down whole frees its nodes without OnDestroy: never leave instance dangling.
    ~SoundController() override;

    // The clip an effect plays; empty for none, 15 and unknown values.
    const std::string& ClipOf(TypeSound typeSound) const;
    // Every file under Resources/ this controller can play: Music/<track>.ogg, then Sounds/<clip>.ogg.
    std::vector<std::string> Files() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool isSwap = false;
};
