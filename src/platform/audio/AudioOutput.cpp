#include "platform/audio/AudioOutput.h"

#include "core/Log.h"
#include "platform/Application.h"
#include "platform/Plugin.h"
#include "platform/Resources.h"
#include "platform/audio/ISpeaker.h"

#include <type_traits>

namespace Quorvex {
namespace {

constexpr std::size_t REMEMBERED_EFFECTS = 100;

std::string ResourcePath(const std::string& clip) {
    return "sounds/" + clip + ".wav";
}

void ReportIfMissing(const std::string& clip) {
    if (!Resources::Exists(ResourcePath(clip))) Log::Fault("Missing sound " + clip);
}

} // namespace

AudioOutput::Loaded AudioOutput::LoadPlugin() {
    try {
        return {.open = Plugin("audio-plugin").Find<std::remove_pointer_t<Quorvex::OpenSpeaker>>("qx_openSpeaker")};
    } catch (const std::exception& error) {
        return {.failure = error.what()};
    }
}

AudioOutput::AudioOutput() {
    // The first sound comes when the splash goes; mapping the sound libraries takes several milliseconds, which
    // another thread spends while the main one starts the game.
    if (!Application::IsHeadless()) plugin = std::async(std::launch::async, &LoadPlugin);
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::PlayEffect(const std::string& clip) {
    ReportIfMissing(clip);
    if (state.recentEffects.size() == REMEMBERED_EFFECTS) state.recentEffects.erase(state.recentEffects.begin());
    state.recentEffects.push_back(clip);
    if (OpenSpeaker()) speaker->PlayEffect(ResourcePath(clip).c_str());
}

void AudioOutput::PlayMusic(const std::string& clip) {
    ReportIfMissing(clip);
    state.music = clip;
    if (OpenSpeaker()) speaker->PlayMusic(ResourcePath(clip).c_str(), state.musicVolume);
}

void AudioOutput::StopMusic() {
    state.music.reset();
    if (speaker) speaker->StopMusic();
}

void AudioOutput::SetMusicVolume(float volume) {
    state.musicVolume = volume;
    if (speaker) speaker->SetMusicVolume(volume);
}

void AudioOutput::Release() {
    state.music.reset();
    speaker.reset();
    // Nothing opens again: the plug-in is let go, waiting for its loading if that still runs.
    plugin = {};
}

ISpeaker* AudioOutput::OpenSpeaker() {
    // The future is spent once read: the device is looked for once, and never without a display.
    if (!plugin.valid()) return speaker.get();
    const Loaded loaded = plugin.get();
    if (loaded.open) {
        speaker.reset(loaded.open());
    } else {
        Log::Warning("The game stays silent, since its sound player does not load: {}", loaded.failure);
    }
    return speaker.get();
}

} // namespace Quorvex
