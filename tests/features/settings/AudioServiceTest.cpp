/*
 * Runs the audio service over the platform bindings and checks the state of IAudioOutput, which
 * shows what is playing instead of which calls were made. Effects and music have separate
 * switches, and volume changes are fades that progress with the virtual clock.
 */
#include "contracts/app/AppSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/settings/IAudioService.h"
#include "core/Clock.h"
#include "core/Injector.h"
#include "features/settings/SettingsServices.h"
#include "platform/PlatformBindings.h"
#include "platform/audio/IAudioOutput.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

struct UnsavedPreferences : IPreferencesModel {
    void ResetDailyPrefers() override {}
};

struct AudioService : testing::Test {
    void SetUp() override {
        // All bindings are made before Init(), the first use of the service, so whatever it asks
        // for can be found.
        BindPlatformServices(injector);
        injector.Bind<IPreferencesModel, UnsavedPreferences>();
        BindSettingsServices(injector);
        audio->Init();
    }

    Injector injector;
    Inject<IAudioService> audio;
    Inject<IAudioOutput> output;
};

TEST_F(AudioService, EveryClipIsPackaged) {
    // A missing clip logs a fault, which fails the test.
    for (const Sound sound : EnumValues<Sound>())
        audio->Play(sound);
    EXPECT_EQ(output->state.recentEffects.size(), EnumValues<Sound>().size());
}

TEST_F(AudioService, EachSwitchSilencesItsOwnKind) {
    audio->PlayMusic();
    audio->ToggleAudio(false);
    // Dropped, not delayed: the effects list further down holds the click alone, although effects
    // were switched on again in between.
    audio->Play(Sound::SFX_CHECK);
    EXPECT_EQ(output->state.music, "MUSIC_BG");

    audio->ToggleAudio(true);
    audio->ToggleMusic(false);
    audio->PlayMusic();
    audio->PlayStandardClick();
    EXPECT_FALSE(output->state.music);
    EXPECT_THAT(output->state.recentEffects, testing::ElementsAre("SFX_CLICK"));

    // Switching music on is enough to start it, with no further PlayMusic().
    audio->ToggleMusic(true);
    EXPECT_TRUE(output->state.music);
    injector.Get<AppEventSignal>().Dispatch(AppEvent::QUIT);
    EXPECT_FALSE(output->state.music);
}

TEST_F(AudioService, TheLatestFadeWins) {
    audio->PlayMusic();
    audio->AdjustVolume(0, 2);
    Clock::Advance(1);
    // Halfway through a fade from 0.2 to the floor of 0.0001 the volume is (0.2 + 0.0001) / 2 =
    // 0.10005.
    EXPECT_NEAR(output->state.musicVolume, 0.10005, 0.0001);

    audio->AdjustVolume(IAudioService::defaultMusicVolume, 0.5f);
    // Two seconds outlast both fades. If the first were still running it would pull the volume
    // down again, so the exact 0.2 shows that it was replaced.
    Clock::Advance(2);
    EXPECT_EQ(output->state.musicVolume, 0.2f);

    // A fade of no duration applies at once, without a clock step, and a volume of 0 is held at
    // 0.0001.
    audio->AdjustVolume(0, 0);
    EXPECT_EQ(output->state.musicVolume, 0.0001f);
}

} // namespace
} // namespace Quorvex
