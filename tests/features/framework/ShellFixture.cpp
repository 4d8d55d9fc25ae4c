/*
 * Runs the real launch, shared state, models and framework bindings over fakes of the services
 * around them. Launch builds a process context and a root, and the root calls back into BindGame
 * to fill a game context. The fakes write what they are asked to do into the fixture's list of
 * calls and read their few settings from the fixture, so both outlive the contexts that a restart
 * throws away. The helpers at the end find and press elements through Automation, and time passes
 * only when the Clock is advanced.
 */
#include "features/framework/ShellFixture.h"

#include "backend-client/transport/ITransport.h"
#include "contracts/SharedState.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/analytics/IAttributionService.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/cpu/IPuzzleService.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/lessons/IVideoPlaybackService.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/settings/IAudioService.h"
#include "contracts/settings/ILocalizationService.h"
#include "contracts/settings/IPushNotificationService.h"
#include "contracts/settings/IRateAppService.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "features/framework/FrameworkBindings.h"
#include "models/ModelsBindings.h"
#include "platform/Application.h"
#include "platform/PlatformBindings.h"
#include "platform/device/IAndroidNativeService.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Automation.h"
#include "support/QuietAnalytics.h"
#include "utils/IServerClock.h"

#include <fstream>

namespace Quorvex {
namespace {

using Text = const std::string&;

/// A fake notes the calls that the shell makes, and does nothing for the rest of its interface.
struct Fake {
    void Note(std::string call) const { test->calls.push_back(std::move(call)); }

    // Resolved through the fixture instance that Launch binds in the process context, so a fake
    // made in a game context reaches the same record.
    Inject<ShellFixture> test;
};

// One class answers for four interfaces, so the text of each note tells them apart. The Init with
// a consent flag belongs to the ads manager and the one without to the notifications helper. The
// flag is written as a digit, so consent reads "adsManager.Init 1" and its absence
// "adsManager.Init 0".
struct FakeLaunchServices : Fake, IGameAnalytics, IProductAnalytics, IAdsManager, INotificationsHelper {
    void Initialize() override { Note("game.Initialize"); }
    void Identify(Text) override {}
    void SetPeopleProperty(Text, Text) override {}
    void CustomEvent(Text name) override { Note("game " + name); }
    std::string RemoteConfigValue(Text key, Text fallback) const override {
        // Looks in the fixture's map on each call, so a test may change it after the launch. A key
        // that is missing gives the caller's own default.
        return test->remoteConfig.contains(key) ? test->remoteConfig.at(key) : fallback;
    }
    void LogEvent(Text name) override { Note("product " + name); }
    void Init(bool consent) override { Note(fmt::format("adsManager.Init {:d}", consent)); }
    void Init() override { Note("notifications.Init"); }
};

struct FakeNotifications : Fake, ILocalNotificationsService, IPushNotificationService {
    std::optional<std::string> ScheduleNotification(const NotificationData& data) override {
        Note(fmt::format("remind {}: {} in {}", data.title, data.text, data.delayInSeconds));
        return data.title;
    }
    void CancelAllNotifications() override { Note("notifications.CancelAll"); }
    void AskForPermission(bool) override { Note("notifications.Ask"); }
    void ClearNotifications() override { Note("push.Clear"); }
    std::optional<std::string> GetLastNotificationIntent() override { return {}; }
    PermissionStatus GetPermissionStatus() const override { return {}; }
    void Init() override {}
    void InitPushNotifications() override {}
};

struct FakeBackend : Fake, IBackendSession, IServerClock {
    Promise<BackendResult> Auth() override {
        Note("backend.Auth");
        // Keeps one promise in the fixture and returns a copy that shares its answer. The sign-in
        // therefore stays pending until a test dispatches on signIns, where the last entry is the
        // newest attempt.
        return test->signIns.emplace_back();
    }
    void AddConnectionListeners() override { Note("backend.AddConnectionListeners"); }
    void AddUMessageListeners() override { Note("backend.AddUMessageListeners"); }
    void StartOver(Text cause) override { Note("backend.StartOver " + cause); }
    int latency() const override { return 0; }
    // Server time comes from the same Clock as the tests use, with no latency, so there is no
    // second clock to keep in step.
    std::int64_t currentTimestamp() const override { return Clock::UtcMilliseconds(); }
};

struct FakeFacebook : Fake, IFacebookService {
    // Answers at once with a failure, unlike the methods below that return a default-made promise.
    // Such a promise is pending and nothing here keeps it, so its caller is never answered.
    Promise<FacebookResult> Init() override { return Promise<FacebookResult>::Resolved(FacebookResult::FAILURE); }
    bool IsInitialized() const override { return false; }
    void LogOut() override { Note("facebook.LogOut"); }
    // Follows the test's flag alone. LogOut only leaves a note and does not clear the flag, so the
    // account still counts as logged in afterwards.
    bool isLoggedIn() const override { return test->isFacebookLoggedIn; }
    Promise<FacebookResult, std::string> Auth() override { return {}; }
    std::optional<std::string> GetFacebookId() const override { return {}; }
    std::optional<std::string> GetAccessToken() const override { return {}; }
    Promise<FacebookResult, std::string> GetSocialName() override { return {}; }
    Promise<FacebookResult, Picture, std::string> GetSocialPic(Text, Text) override { return {}; }
};

struct FakeApple : Fake, ISignInWithAppleService {
    void Init() override { Note("apple.Init"); }
    Promise<bool, std::string> Login() override { return {}; }
    bool IsSignedIn() const override { return false; }
    bool IsSupported() const override { return false; }
    std::string GetDisplayName() const override { return {}; }
    std::string GetTokenId() const override { return {}; }
    std::string GetUserId() const override { return {}; }
};

struct FakeAnalytics : Fake, QuietAnalytics {
    using QuietAnalytics::Event;

    void Init() override { Note("analytics.Init"); }
    // Replaces a single overload. Declaring it would hide any other Event of the base class, which
    // is why the using-declaration above brings them back.
    void Event(AnalyticsEventId id) override { Note("event " + ToString(id)); }
    void ProcessTimeSpent(float seconds, const MatchInfo*) override { Note(fmt::format("spent {}", seconds)); }
};

struct FakeAttribution : Fake, IAttributionService {
    void Init() override { Note("attribution.Init"); }
    void TrackRichEvent(Text, const std::map<std::string, std::string>&) override {}
    void TrackLimitedEvent(AnalyticsEventId, int) override {}
};

struct FakeAds : Fake, IAdsService {
    void Init() override { Note("ads.Init"); }
    bool IsRewardedVideoAvailable(AdPlacements, bool) override { return false; }
    Promise<AdsResult> ShowRewardedVideo(AdPlacements) override { return {}; }
    bool IsInterstitialAvailable(AdPlacements, bool) override { return false; }
    Promise<AdsResult> ShowInterstitial(AdPlacements) override { return {}; }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsPersonalisedAdDlgShown() const override { return false; }
};

struct FakeAudio : Fake, IAudioService {
    void Init() override { Note("audio.Init"); }
    void PlayMusic() override { Note("audio.PlayMusic"); }
    void Play(Sound) override {}
    void StopMusic() override {}
    void AdjustVolume(float, float) override {}
    void ToggleAudio(bool) override {}
    void ToggleMusic(bool) override {}
    bool IsAudioOn() const override { return true; }
    bool IsMusicOn() const override { return true; }
};

struct FakeLocalization : Fake, ILocalizationService {
    void Init() override { Note("localization.Init"); }
    void LoadEvents() override {}
    std::string GetLanguage(const Locale&) const override { return {}; }
};

struct FakeRateApp : Fake, IRateAppService {
    void Init() override { Note("rateApp.Init"); }
    void RateApp(bool) override {}
    bool CanShowRateDialogue() override { return false; }
    bool IsPrompting() const override { return false; }
};

struct FakeVideo : IVideoPlaybackService {
    void Init() override {}
    void Prepare(const std::string&) override {}
    void Play() override {}
    void Pause() override {}
    void Close() override {}
    void Seek(float) override {}
    bool isPrepared() const override { return false; }
    bool isPlaying() const override { return false; }
    bool isSeeking() const override { return false; }
    float duration() const override { return 0; }
    float GetProgress() const override { return 0; }
};

struct FakePuzzles : Fake, IPuzzleService {
    void ClosePuzzle() override { Note("puzzle.Close"); }
    void StartPuzzle() override {}
    void EndPuzzle() override {}
    std::optional<std::string> GetCurrentMove() const override { return {}; }
    void NextMove() override {}
};

struct FakeOnboarding : IOnboardingModel {
    std::optional<FileRank> GetPlayerFileRank(OnboardingStep) const override { return {}; }
    ChessMove GetAIMove(OnboardingStep) const override { return {}; }
    void SetOnboardingComplete() override {}
};

struct FakeAndroid : Fake, IAndroidNativeService {
    void SendToBackground() override { Note("SendToBackground"); }
};

/// Only the address, which a failed sign-in names.
struct FakeTransport : VeltriaSDK::ITransport {
    // Throws instead of returning a pending promise, so a request the shell should not make ends
    // in an exception and not in a silent wait.
    Promise<HttpResponse> Send(HttpRequest) override { throw std::logic_error("The shell sends nothing"); }
    std::unique_ptr<IWebSocket> Connect(const std::string&, const HttpHeaders&) override {
        throw std::logic_error("The shell connects nowhere");
    }
    std::optional<std::string> DirectUrl(const std::string& link) const override {
        return "http://chess.test:8470/" + link;
    }
};

// Binds one implementation to each listed interface in turn: for FakeBackend it binds
// IBackendSession and then IServerClock. Whether two interfaces share one object does not matter
// to the notes, because these are kept in the fixture.
template <class Implementation, class... Interfaces>
void BindAs(Injector& injector) {
    (injector.Bind<Interfaces, Implementation>(), ...);
}

} // namespace

ShellFixture::ShellFixture() = default;

ShellFixture::~ShellFixture() {
    // The root was created by the process context, so it goes first. Both go while the fixture's
    // members still exist, since a fake may leave a note during the teardown.
    root.reset();
    process.reset();
    // Reachability and the paused state are global, so an offline test would otherwise leave the
    // next one in the same run without a network.
    Reachability::SetReachable(true);
    Application::SetPaused(false);
}

// Starts the application afresh and then runs the given number of frames; with 0 it returns before
// the clock moves. Calls, sign-ins and the remote configuration are kept, as are the stored
// preferences, so a second Launch in a test acts as the same player coming back.
void ShellFixture::Launch(int frames) {
    // The old root and its context are gone before new ones are made, so two applications never
    // listen at the same time.
    root.reset();
    process.reset();
    process = std::make_unique<Context>();
    // Must be bound before a fake is created, because each one that takes notes injects the
    // fixture.
    process->BindInstance<ShellFixture>(*this);
    BindPlatformServices(*process);
    BindLaunch(*process);
    BindAs<FakeLaunchServices, IGameAnalytics, IProductAnalytics, IAdsManager, INotificationsHelper>(*process);
    BindAs<FakeNotifications, ILocalNotificationsService, IPushNotificationService>(*process);
    BindAs<FakeAndroid, IAndroidNativeService>(*process);
    process->CreateViews();

    // The first callback fills the context it is given, so a restart that makes a new context gets
    // new fakes. The second only raises madeAhead. Nothing in this method lowers it again, so it
    // tells something about the first launch of a test only.
    root = process->Create<AppFrameworkRoot>([this](Context& context, Text) { BindGame(context); },
                                             [this](Text) { madeAhead = true; });
    root->Launch();
    for (int frame = 0; frame < frames; ++frame)
        Clock::Advance(Clock::FRAME_SECONDS);
}

// Puts the fakes in the game context and not in the process context, so they are replaced together
// with the game. The analytics, ads manager and notification fakes are bound in Launch instead and
// last through a restart.
void ShellFixture::BindGame(Context& context) {
    BindAs<FakeBackend, IBackendSession, IServerClock>(context);
    BindAs<FakeTransport, VeltriaSDK::ITransport>(context);
    BindAs<FakeFacebook, IFacebookService>(context);
    BindAs<FakeApple, ISignInWithAppleService>(context);
    BindAs<FakeAnalytics, IAnalyticsService, IGameModesAnalyticsService>(context);
    BindAs<FakeAttribution, IAttributionService>(context);
    BindAs<FakeAds, IAdsService>(context);
    BindAs<FakeAudio, IAudioService>(context);
    BindAs<FakeLocalization, ILocalizationService>(context);
    BindAs<FakeRateApp, IRateAppService>(context);
    context.Bind<IVideoPlaybackService, FakeVideo>();
    BindAs<FakePuzzles, IPuzzleService>(context);
    BindAs<FakeOnboarding, IOnboardingModel>(context);
    context.Bind<Multiplayer::IChessboardModel>();
    BindSharedState(context);
    BindModels(context);
    BindFramework(context);
}

void ShellFixture::LaunchToLobby() {
    // Without stored consent the consent screen would come first and delay the bindings that begin
    // the sign-in. The line after the launch needs at least one entry in signIns.
    LaunchPrefs::SetTermsAndConditionsAccepted(true);
    Launch();
    signIns.back().Dispatch(BackendResult::SUCCESS);
    Navigate(NavigatorEvent::SHOW_LOBBY);
    Clock::Advance(1);
    // Comes last, after a second for what the lobby sets off, so a test sees only the calls it
    // causes itself. The answered sign-in stays in signIns and counts towards its size.
    calls.clear();
}

bool ShellFixture::Shows(std::string_view text) {
    // Compares the whole text of an element: "50%" does not match an element that reads "50%
    // done".
    return std::ranges::count(Automation::Elements(), text, &Automation::Element::text) > 0;
}

Automation::Element ShellFixture::Find(std::string_view name) {
    const auto elements = Automation::Elements();
    // Takes the first element of that name if there are several. The result is returned by value
    // because the list it was found in ends with this method, so it does not follow later movement
    // on screen.
    const auto element = std::ranges::find(elements, name, &Automation::Element::name);
    if (element == elements.end()) throw std::runtime_error(fmt::format("{} is not on screen", name));
    return *element;
}

void ShellFixture::Tap(std::string_view name) {
    const Vec2 centre = Find(name).Centre();
    Automation::Press(centre);
    Automation::Release(centre);
    // Gives the press a second to take effect, so a test can check the screen straight after a
    // tap. A test that counts frames has to press through Automation itself.
    Clock::Advance(1);
}

void ShellFixture::Look(const std::string& name) {
    // Without the variable nothing is captured, so ordinary runs write no pictures. With it, the
    // folder has to exist already, since opening a stream creates the file but no directory, and a
    // repeated name replaces the earlier picture.
    if (const char* folder = std::getenv("QUORVEX_SHOTS")) {
        std::ofstream(std::filesystem::path(folder) / (name + ".png")) << Picture::CaptureScreen().ToPng();
    }
}

} // namespace Quorvex
