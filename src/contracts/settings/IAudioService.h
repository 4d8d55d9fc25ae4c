#pragma once

#include "core/Enum.h"

namespace Quorvex {

/// The game's clips. assets/sounds/generate.py makes a file for each name.
QUORVEX_ENUM(Sound, MUSIC_BG, SFX_CLICK, SFX_STEP_CLICK, SFX_TOOL_TIP, SFX_CAPTURE, SFX_CHECK, SFX_DEFEAT, SFX_HINT,
             SFX_PLACE_PIECE, SFX_PROMO, SFX_VICTORY, SFX_SHOP_PURCHASE_ITEM, SFX_REWARD_UNLOCKED, SFX_CLOCK_WARNING,
             SFX_MOVE_DIAL_SELECTED, SFX_SEND_LIKE, SFX_BUTTON_TAP, SFX_FIREWORK_EXPLOSION, SFX_GIFT_BOUNCE,
             SFX_INS_BUBBLE_POP, SFX_SPIN_WHEEL_TICK, SFX_SPIN_BUTTON, SFX_SLOT_PRIZE, SFX_WRONG_MOVE, SFX_EFFECT_SLAM,
             SFX_EFFECT_CHEST_ACTIVATE, SFX_EFFECT_CHEST_SPEW, SFX_EFFECT_COIN_SPREAD, SFX_EFFECT_COIN_TRAVEL,
             SFX_EFFECT_COIN_FILL, SFX_EFFECT_GEM_SPREAD, SFX_EFFECT_GEM_TRAVEL, SFX_EFFECT_GEM_FILL,
             SFX_EFFECT_RING_SLAM);

/// Plays the music and the sound effects, as far as the player's two switches allow.
class IAudioService {
public:
    static constexpr float defaultMusicVolume = 0.2f;
    /// How long the music takes to fade when a game starts or ends.
    static constexpr float musicFadeSeconds = 2;

    virtual ~IAudioService() = default;

    virtual void Init() = 0;

    virtual void Play(Sound sound) = 0;
    void PlayStandardClick() { Play(Sound::SFX_CLICK); }

    /// Starts the music from its beginning at the default volume.
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;
    /// Fades the music to a linear level from 0 to 1, taking over from a running fade.
    virtual void AdjustVolume(float volume, float seconds) = 0;

    virtual void ToggleAudio(bool state) = 0;
    virtual void ToggleMusic(bool state) = 0;
    virtual bool IsAudioOn() const = 0;
    virtual bool IsMusicOn() const = 0;
};

} // namespace Quorvex
