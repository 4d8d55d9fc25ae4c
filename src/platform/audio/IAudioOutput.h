#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quorvex {

/// The loudspeaker: any number of effects over one looping piece of music. Clips go by the names of their files.
/// Without a display or an audio device it stays silent, and `state` still tells what would be heard.
class IAudioOutput {
public:
    struct State {
        std::vector<std::string> recentEffects; // the latest last
        std::optional<std::string> music;
        float musicVolume = 1;
    };

    virtual ~IAudioOutput() = default;

    virtual void PlayEffect(const std::string& clip) = 0;
    /// Starts the clip from its beginning.
    virtual void PlayMusic(const std::string& clip) = 0;
    virtual void StopMusic() = 0;
    /// A linear level from 0 to 1.
    virtual void SetMusicVolume(float volume) = 0;
    /// Falls silent and gives back the device and the loaded clips.
    virtual void Release() = 0;

    State state;
};

} // namespace Quorvex
