#pragma once

#include "platform/audio/IAudioOutput.h"
#include "platform/audio/ISpeaker.h"

#include <future>
#include <memory>

namespace Quorvex {

/// Plays the packaged clips on the default audio device, which it opens only when the first sound is due. The player
/// is a plug-in, loaded on a worker thread from the moment the game starts in a window.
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
    /// The plug-in's entry point, or null and the reason why it did not load.
    struct Loaded {
        Quorvex::OpenSpeaker open = nullptr;
        std::string failure;
    };

    static Loaded LoadPlugin();
    /// Null when the game runs silently.
    ISpeaker* OpenSpeaker();

    std::future<Loaded> plugin; ///< Not valid once read or released, nor without a display.
    std::unique_ptr<ISpeaker> speaker;
};

} // namespace Quorvex
