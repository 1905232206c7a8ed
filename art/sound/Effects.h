#pragma once

#include "art/sound/AudioBuffer.h"
#include "art/sound/Rendered.h"

// Every sound effect of the game, mono, before loudness is set.
namespace synth::effects {

// Touch: presses and releases.
AudioBuffer Button();
AudioBuffer TapBlockNormal();
AudioBuffer TapBlockFire();
AudioBuffer TapBlockStop();
AudioBuffer TapUp();
AudioBuffer Swap();
AudioBuffer NoMove();

// Pieces landing and burning.
AudioBuffer IceDrop();
AudioBuffer StopBlockDrop();
AudioBuffer FireBlockDrop();
AudioBuffer Tree();
AudioBuffer IceSmoke();
AudioBuffer MoveFireBlock();

// Rewards and screens.
AudioBuffer Coin();
Rendered Hint();  // sequenced
Rendered Complete();  // sequenced
AudioBuffer ShowPopup();
AudioBuffer HidePopup();
Rendered Reward();  // sequenced
AudioBuffer IceJump();
AudioBuffer Undo();

}  // namespace synth::effects
