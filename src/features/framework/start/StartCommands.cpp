/*
 * Carries the app from the start signal to the reception through a sign-in loop that both commands
 * share. The loop is a coroutine that nobody awaits, so the first start goes on with its other
 * set-up while the sign-in waits for answers. Two hooks vary the loop: one runs after each request
 * is sent, the other between two attempts. The first start uses them for the ads and for waiting
 * on the network, while a restart takes the loop as it is.
 */
#include "backend-client/transport/ITransport.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/analytics/IAttributionService.h"
#include "contracts/app/AppSignals.h"
#include "contracts/app/ModelSignals.h"
#include "contracts/app/PlayingPeriod.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/IBackendSession.h"
#include "contracts/lessons/IVideoPlaybackService.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/IAudioService.h"
#include "contracts/settings/ILocalizationService.h"
#include "contracts/settings/IRateAppService.h"
#include "contracts/settings/NotificationSignals.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "core/Command.h"
#include "features/framework/launch/SplashLoader.h"
#include "platform/net/Reachability.h"

namespace Quorvex {
namespace {

/// Signs in, again and again until it succeeds or is cancelled, and hands over to the reception.
class SignInCommand : public Command {
protected:
    Routine VeltriaAuth() {
        while (true) {
            // Checked on every turn, so a Facebook set-up that did not succeed is tried again
            // before the next attempt.
            if (!facebookService->IsInitialized()) co_await facebookService->Init();
            // The promise is kept and awaited only below, so that OnAuthSent runs while the
            // request is under way and not after its answer.
            const Promise<BackendResult> answer = backendService->Auth();
            OnAuthSent();

            const BackendResult result = co_await answer;
            // Only a banned account is refused this way, and it stays refused.
            if (result == BackendResult::CANCELED) co_return accountBannedSignal->Dispatch();
            if (result == BackendResult::SUCCESS) break;
            backendErrorSignal->Dispatch(result);
            // Each attempt has had its retries by now; where the network works, the server is what failed.
            if (Reachability::IsReachable()) loader->ShowServerUnreachable(*transport);
            co_await PrepareNextAttempt();
        }
        // Reached only through the break on success; a banned account leaves the routine before
        // it.
        receptionSignal->Dispatch(false);
    }

    virtual void OnAuthSent() {}

    /// The social account may be what the backend refuses, so the next attempt goes without it.
    virtual Routine PrepareNextAttempt() {
        if (facebookService->isLoggedIn()) facebookService->LogOut();
        co_return;
    }

    Inject<IBackendSession> backendService;

private:
    Inject<IFacebookService> facebookService;
    Inject<VeltriaSDK::ITransport> transport;
    Inject<SplashLoader> loader;
    Inject<ReceptionSignal> receptionSignal;
    Inject<BackendErrorSignal> backendErrorSignal;
    Inject<AccountBannedSignal> accountBannedSignal;
};

/// Repeats the sign-in alone.
class RestartCommand : public SignInCommand {
public:
    void Execute() { VeltriaAuth(); }
};

/// Brings the services up in their order, shows the splash and signs in.
class StartCommand : public SignInCommand {
public:
    void Execute() {
        // Localization comes before the splash, whose notices are translated texts.
        localizationService->Init();
        signInWithAppleService->Init();
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPLASH);
        analyticsService->Init();
        // Not awaited: the lines below run as soon as the sign-in first has to wait, not when it
        // has succeeded.
        VeltriaAuth();
        backendService->AddConnectionListeners();
        backendService->AddUMessageListeners();
        // The reset must come before the load. DownloadablesModel, for one, empties its offer on
        // the first signal and fills it from disk on the second, so the other order would leave it
        // empty.
        modelsResetSignal->Dispatch();
        modelsLoadFromDiskSignal->Dispatch();
        pauseNotificationsSignal->Dispatch(true);
        audioService->Init();
        attributionService->Init();
        videoPlaybackService->Init();
        rateAppService->Init();
        playingPeriod->timeAtAppResumed = DateTime::Now();
    }

private:
    // Runs for each attempt: a sign-in that succeeds on its third try has called Init three times.
    void OnAuthSent() override { adsService->Init(); }

    // Without a network the failure says nothing against the social account, so the player stays
    // logged in and the loop only waits.
    Routine PrepareNextAttempt() override {
        return Reachability::IsReachable() ? SignInCommand::PrepareNextAttempt() : WaitForNetwork();
    }

    // The signal carries no state. The splash reads the reachability itself at each dispatch, so
    // the first one shows the missing network and the second, after the wait, that it is
    // connecting again.
    Routine WaitForNetwork() {
        splashWifiIsHealthySignal->Dispatch();
        co_await Until(Reachability::IsReachable);
        co_await EndOfFrame();
        splashWifiIsHealthySignal->Dispatch();
    }

    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<ModelsLoadFromDiskSignal> modelsLoadFromDiskSignal;
    Inject<SplashWifiIsHealthySignal> splashWifiIsHealthySignal;
    Inject<PauseNotificationsSignal> pauseNotificationsSignal;
    Inject<PlayingPeriod> playingPeriod;
    Inject<ILocalizationService> localizationService;
    Inject<ISignInWithAppleService> signInWithAppleService;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAdsService> adsService;
    Inject<IAudioService> audioService;
    Inject<IAttributionService> attributionService;
    Inject<IVideoPlaybackService> videoPlaybackService;
    Inject<IRateAppService> rateAppService;
};

} // namespace

void BindStart(Injector& injector) {
    // The whole set-up belongs to a single run, while a restart may be asked for again and again.
    injector.BindCommand<StartSignal, StartCommand>(Injector::Runs::Once);
    injector.BindCommand<RestartSignal, RestartCommand>();
}

} // namespace Quorvex
