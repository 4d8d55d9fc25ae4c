/*
 * Checks that the multimedia libraries enter the process only when the audio plugin is loaded,
 * then plays a clip through the speaker if there is one.
 */
#include "platform/Plugin.h"
#include "platform/Resources.h"
#include "platform/audio/ISpeaker.h"
#include "platform/qt/Runtime.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <type_traits>

namespace Quorvex {
namespace {

// Looks for the name in Linux's list of the files mapped into this process.
bool IsMapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos) return true;
    return false;
}

TEST(AudioTest, TheSoundPlayerIsAPluginThatAStartDoesNotMap) {
    Runtime::Get();
    for (const char* library : {"/libQt6Multimedia.", "/libpulse."})
        EXPECT_FALSE(IsMapped(library)) << library;

    // The Plugin is a temporary, so its library has to stay loaded after it is gone for the
    // function to be callable below.
    const auto open = Plugin("audio-plugin").Find<std::remove_pointer_t<OpenSpeaker>>("qx_openSpeaker");
    EXPECT_TRUE(IsMapped("/libQt6Multimedia."));
    // Where there is no audio device, there is no speaker and the game stays silent.
    const std::unique_ptr<ISpeaker> speaker(open());
    if (!speaker) return;
    const std::string clip = "sounds/SFX_CLICK.wav";
    ASSERT_TRUE(Resources::Exists(clip));
    speaker->PlayEffect(clip.c_str());
    speaker->PlayMusic(clip.c_str(), 0.5f);
    speaker->SetMusicVolume(0.2f);
    speaker->StopMusic();
}

} // namespace
} // namespace Quorvex
