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

    // Clips by name under Resources/; an empty name plays nothing.
    std::string bgHome = "Music/bgHome.wav";
    std::string bgGamePlay_1 = "Music/bgGamePlay_1.wav";
    std::string bgGamePlay_2 = "Music/bgGamePlay_2.wav";

    std::string button = "Sounds/button.wav";
    std::string tapBlockNormal = "Sounds/tapBlockNormal.wav";
    std::string tapBlockFire = "Sounds/tapBlockFire.wav";
    std::string tapBlockStop = "Sounds/tapBlockStop.wav";
    std::string tapUp = "Sounds/tapUp.wav";
    std::string icedrop = "Sounds/icedrop.wav";
    std::string stopblockdrop = "Sounds/stopblockdrop.wav";
    std::string fireblockdrop = "Sounds/fireblockdrop.wav";
    std::string tree = "Sounds/tree.wav";
    std::string icesmoke = "Sounds/icesmoke.wav";
    std::string coin = "Sounds/coin.wav";
    std::string hint = "Sounds/hint.wav";
    std::string complete = "Sounds/complete.wav";
    std::string showpopup = "Sounds/showpopup.wav";
    std::string hidepopup = "Sounds/hidepopup.wav";
    std::string reward = "Sounds/reward.wav";
    std::string iceJump = "Sounds/iceJump.wav";
    std::string swap = "Sounds/swap.wav";
    std::string noMove = "Sounds/noMove.wav";
    std::string undo = "Sounds/undo.wav";
    std::string moveFireBlock = "Sounds/moveFireBlock.wav";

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

    // The clip an effect plays; empty for none, 15 and unknown values.
    const std::string& ClipOf(TypeSound typeSound) const;
    // Every clip and track this controller can play, tracks first.
    std::vector<std::string> Clips() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool isSwap = false;
};
