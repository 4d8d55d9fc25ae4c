/*
 * Keeps no switch or volume of its own: the switches are read from the preferences at each call,
 * the current volume from the output. A changed preference therefore counts from the next Play or
 * PlayMusic.
 */
#pragma once

#include "contracts/app/AppSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/settings/IAudioService.h"
#include "core/Injector.h"
#include "core/Routine.h"
#include "platform/audio/IAudioOutput.h"

namespace Quorvex {

/// Puts the player's sound switches, which live in the preferences, in front of the loudspeaker.
class NativeAudioService : public IAudioService, public Owner {
public:
    void Init() override;
    void Play(Sound sound) override;
    void PlayMusic() override;
    // Unlike PlayMusic it ignores the switch, which ToggleMusic has already turned off when it
    // calls here.
    void StopMusic() override { output->StopMusic(); }
    void AdjustVolume(float volume, float seconds) override;
    void ToggleAudio(bool state) override { preferencesModel->isAudioOn = state; }
    void ToggleMusic(bool state) override;
    bool IsAudioOn() const override { return preferencesModel->isAudioOn; }
    bool IsMusicOn() const override { return preferencesModel->isMusicOn; }

private:
    void OnAppEvent(AppEvent event);
    Routine Fade(float target, float seconds);

    Inject<IAudioOutput> output;
    Inject<IPreferencesModel> preferencesModel;
    Inject<AppEventSignal> appEventSignal;
};

} // namespace Quorvex
