/*
 * Drives the start of the game from a single timestamp, timeAtLaunch, which both the loading bar
 * and the watchdog measure against. Launch sets up the view and the watchdog, Start waits for a
 * network and then asks for the load, and Dismiss ends it all.
 */
#include "features/framework/launch/SplashLoader.h"

#include "contracts/launch/LaunchPrefs.h"
#include "core/Log.h"
#include "platform/device/AppVersion.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Context.h"

#include <algorithm>
#include <utility>

namespace Quorvex {
namespace {

// Seconds for a full bar: after 7.5 the fraction is 0.5, and at about 14.85 it stops at FULL_BAR.
constexpr double TOTAL_LOADING_TIME = 15;
constexpr double LOADING_TIMEOUT_TIME = 30;
constexpr float FULL_BAR = 0.99f;
constexpr float FADE_SECONDS = 0.7f;

} // namespace

void SplashLoader::Launch() {
    // Over the screens and bars, and under the dialogs that may open during the start.
    view = MakeView<SplashLoaderView>(Node::Of(Layer::Bars));
    view->versionTxt.SetText(AppVersion());
    SetLoadingProgress(0);
    // Set before Watch begins to tick, since Watch compares the current time with it.
    launchManager->timeAtLaunch = Clock::UnscaledTime();
    EveryFrame(&SplashLoader::Watch);

    launchManager->HandleLaunch();
    launchManager->Init();
    Start();
}

Routine SplashLoader::Start() {
    if (LaunchPrefs::IsFirstSession()) {
        Log::Catching([&] { launchManager->LogAnalytic(AnalyticsEventId::onboarding_splash); });
    }
    if (!Reachability::IsReachable()) {
        view->waitinngForInternet.SetActive(true);
        co_await Until(Reachability::IsReachable);
        co_await EndOfFrame();
        view->waitinngForInternet.SetActive(false);
    }
    StartLoadingBar();
    loadGameSignal.Dispatch();
}

void SplashLoader::Dismiss() {
    if (!view) return;
    StopWatchdog();
    // The bar keeps advancing during the fade and draws on the view, so ticking is cancelled
    // before the view is released.
    view->Tween().Fade(0, FADE_SECONDS).OnComplete([this] {
        CancelAll();
        view.reset();
    });
}

void SplashLoader::StartLoadingBar() {
    launchManager->timeAtLaunch = Clock::UnscaledTime();
    // Each load attempt may log the full bar anew.
    loadingBarFullEventLogged = false;
    SetLoadingProgress(0);
    EveryFrame(&SplashLoader::AdvanceLoadingBar);
}

void SplashLoader::AdvanceLoadingBar() {
    SetLoadingProgress(static_cast<float>((Clock::UnscaledTime() - launchManager->timeAtLaunch) / TOTAL_LOADING_TIME));
}

void SplashLoader::SetLoadingProgress(float fraction) {
    view->ShowProgress(std::min(fraction, FULL_BAR));
    // The flag is set in later sessions too, where nothing is logged; the order of the tests keeps
    // it to one event per attempt.
    if (fraction >= FULL_BAR && !std::exchange(loadingBarFullEventLogged, true) && LaunchPrefs::IsFirstSession()) {
        launchManager->LogAnalytic(AnalyticsEventId::onboarding_launch_bar_full);
    }
}

void SplashLoader::Watch() {
    if (Clock::UnscaledTime() - launchManager->timeAtLaunch <= LOADING_TIMEOUT_TIME) return;
    // Resets timeAtLaunch, which gives the new attempt its own 30 seconds; otherwise a restart
    // would be sent on every tick.
    StartLoadingBar();
    restartGameSignal.Dispatch();
}

} // namespace Quorvex
