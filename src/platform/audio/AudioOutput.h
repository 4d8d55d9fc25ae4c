#pragma once

#include "platform/audio/IAudioOutput.h"

#include <memory>

namespace Quorvex {

/// Plays the packaged clips on the default audio device, which it opens only when the first sound is due.
class AudioOutput : public IAudioOutput {
public:
    AudioOutput();
    ~AudioOutput() override;

    void PlayEffect(const std::string& clip) override;
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void Release() override;

private:
    class Speaker;

    /// Null when the game runs silently.
    Speaker* OpenSpeaker();

    std::unique_ptr<Speaker> speaker;
    bool hasLookedForDevice = false;
};

} // namespace Quorvex
