// The game's sounds on the audio device, a shared library with one entry point. Only it links Qt Multimedia.
#include "platform/audio/ISpeaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>

#define QX_EXPORT extern "C" __attribute__((visibility("default")))

namespace Quorvex {
namespace {

/// How many times one effect can be heard over itself.
constexpr std::size_t VOICES_PER_CLIP = 3;

class Speaker final : public ISpeaker {
public:
    void PlayEffect(const char* clip) override {
        auto& voices = effects[clip];
        const auto idle = std::ranges::find_if_not(voices, &QSoundEffect::isPlaying);
        if (idle != voices.end()) {
            idle->play();
        } else if (voices.size() < VOICES_PER_CLIP) {
            Start(voices.emplace_back(), clip);
        }
    }

    void PlayMusic(const char* clip, float volume) override {
        music.emplace();
        music->setLoopCount(QSoundEffect::Infinite);
        music->setVolume(volume);
        Start(*music, clip);
    }

    void StopMusic() override { music.reset(); }

    void SetMusicVolume(float volume) override {
        if (music) music->setVolume(volume);
    }

private:
    static void Start(QSoundEffect& voice, const char* clip) {
        voice.setSource(QUrl(QStringLiteral("qrc:/") + QString::fromUtf8(clip)));
        voice.play();
    }

    std::map<std::string, std::deque<QSoundEffect>> effects;
    std::optional<QSoundEffect> music;
};

} // namespace
} // namespace Quorvex

QX_EXPORT Quorvex::ISpeaker* qx_openSpeaker() {
    if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
    return new Quorvex::Speaker;
}
