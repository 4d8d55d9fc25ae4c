#pragma once

namespace Quorvex {

/// The voices open on the audio device, played by the sound plug-in (`audio-plugin/`), which the game loads beside its
/// start so that the start maps neither Qt Multimedia nor the sound server's and the codecs' libraries. Clips are
/// resource paths, "sounds/click.wav"; it lives and is called on the main thread.
class ISpeaker {
public:
    virtual ~ISpeaker() = default;

    virtual void PlayEffect(const char* clip) = 0;
    /// Loops the clip from its beginning in place of the music before.
    virtual void PlayMusic(const char* clip, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

/// The plug-in's one entry point, `qx_openSpeaker`: a new speaker on the default audio device, or null when there is
/// none. The caller owns it.
using OpenSpeaker = ISpeaker* (*)();

} // namespace Quorvex
