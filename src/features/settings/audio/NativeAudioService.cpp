/*
 * Starts effects and music only while the matching preference is on, and moves the music volume
 * with a routine that advances frame by frame.
 */
#include "features/settings/audio/NativeAudioService.h"

#include "core/Geometry.h"

#include <algorithm>

namespace Quorvex {
namespace {

/// -80 dB.
constexpr float QUIETEST_VOLUME = 0.0001f;

} // namespace

void NativeAudioService::Init() {
    Listen(appEventSignal, &NativeAudioService::OnAppEvent);
}

void NativeAudioService::Play(Sound sound) {
    if (IsAudioOn()) output->PlayEffect(ToString(sound));
}

void NativeAudioService::PlayMusic() {
    if (!IsMusicOn()) return;
    AdjustVolume(defaultMusicVolume, 0);
    output->PlayMusic(ToString(Sound::MUSIC_BG));
}

void NativeAudioService::AdjustVolume(float volume, float seconds) {
    if (!IsMusicOn()) return;
    // A fade still running would write its own volume each frame and fight the new one.
    StopAllRoutines();
    Fade(std::clamp(volume, QUIETEST_VOLUME, 1.f), seconds);
}

void NativeAudioService::ToggleMusic(bool state) {
    // Stored first, because PlayMusic returns early while the preference is off.
    preferencesModel->isMusicOn = state;
    if (state) {
        PlayMusic();
    } else {
        StopMusic();
    }
}

void NativeAudioService::OnAppEvent(AppEvent event) {
    if (event == AppEvent::QUIT) output->Release();
}

Routine NativeAudioService::Fade(float target, float seconds) {
    const float start = output->state.musicVolume;
    // With seconds at 0 the body is skipped, so nothing divides by zero; the line after the loop
    // then sets the exact target.
    for (float elapsed = 0; elapsed < seconds; elapsed += Clock::DeltaTime()) {
        output->SetMusicVolume(Lerp(start, target, elapsed / seconds));
        co_await NextFrame();
    }
    output->SetMusicVolume(target);
}

} // namespace Quorvex
