#include "platform/audio/AudioOutput.h"

#include "core/Log.h"
#include "platform/Application.h"
#include "platform/Resources.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <deque>

namespace Quorvex {
namespace {

constexpr std::size_t REMEMBERED_EFFECTS = 100;
/// How many times one effect can be heard over itself.
constexpr std::size_t VOICES_PER_CLIP = 3;

std::string ResourcePath(const std::string& clip) {
    return "sounds/" + clip + ".wav";
}

void ReportIfMissing(const std::string& clip) {
    if (!Resources::Exists(ResourcePath(clip))) Log::Fault("Missing sound " + clip);
}

} // namespace

/// The voices that are open on the audio device.
class AudioOutput::Speaker {
public:
    void PlayEffect(const std::string& clip) {
        auto& voices = effects[clip];
        const auto idle = std::ranges::find_if_not(voices, &QSoundEffect::isPlaying);
        if (idle != voices.end()) {
            idle->play();
        } else if (voices.size() < VOICES_PER_CLIP) {
            Start(voices.emplace_back(), clip);
        }
    }

    void PlayMusic(const std::string& clip, float volume) {
        music.emplace();
        music->setLoopCount(QSoundEffect::Infinite);
        music->setVolume(volume);
        Start(*music, clip);
    }

    std::optional<QSoundEffect> music;

private:
    static void Start(QSoundEffect& voice, const std::string& clip) {
        voice.setSource(QUrl(QString::fromStdString("qrc:/" + ResourcePath(clip))));
        voice.play();
    }

    std::map<std::string, std::deque<QSoundEffect>> effects;
};

AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() = default;

void AudioOutput::PlayEffect(const std::string& clip) {
    ReportIfMissing(clip);
    if (state.recentEffects.size() == REMEMBERED_EFFECTS) state.recentEffects.erase(state.recentEffects.begin());
    state.recentEffects.push_back(clip);
    if (OpenSpeaker()) speaker->PlayEffect(clip);
}

void AudioOutput::PlayMusic(const std::string& clip) {
    ReportIfMissing(clip);
    state.music = clip;
    if (OpenSpeaker()) speaker->PlayMusic(clip, state.musicVolume);
}

void AudioOutput::StopMusic() {
    state.music.reset();
    if (speaker) speaker->music.reset();
}

void AudioOutput::SetMusicVolume(float volume) {
    state.musicVolume = volume;
    if (speaker && speaker->music) speaker->music->setVolume(volume);
}

void AudioOutput::Release() {
    state.music.reset();
    speaker.reset();
    hasLookedForDevice = true;
}

AudioOutput::Speaker* AudioOutput::OpenSpeaker() {
    const bool shouldLook = !std::exchange(hasLookedForDevice, true) && !Application::IsHeadless();
    if (shouldLook && !QMediaDevices::defaultAudioOutput().isNull()) speaker = std::make_unique<Speaker>();
    return speaker.get();
}

} // namespace Quorvex
