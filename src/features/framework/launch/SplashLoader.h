#pragma once

#include "backend-client/transport/ITransport.h"
#include "features/framework/launch/LaunchManager.h"
#include "features/framework/launch/SplashLoaderView.h"

namespace Quorvex {

/// Covers the start with a bar that runs on time alone, asks for the game to be loaded once there is a network, and
/// calls for a restart when the game has not taken over in time.
class SplashLoader : public Owner {
public:
    /// Once in the process: counts the launch and puts the loader on screen.
    void Launch();
    /// Begins a load; again after each restart.
    Routine Start();

    void StopWatchdog() { StopTicking(&SplashLoader::Watch); }
    /// Names the server that the transport reaches, if it has an address. Stays on through restarts of the load,
    /// until the game takes over.
    void ShowServerUnreachable(const VeltriaSDK::ITransport& transport) {
        auto address = transport.DirectUrl("");
        if (address) address->erase(address->find_last_not_of('/') + 1);
        if (view) view->ShowServerUnreachable(address);
    }
    /// The game has taken over: the loader fades out and ends.
    void Dismiss();

    Signal<> loadGameSignal;
    Signal<> restartGameSignal;

private:
    void StartLoadingBar();
    void AdvanceLoadingBar();
    void SetLoadingProgress(float fraction);
    void Watch();

    ViewPtr<SplashLoaderView> view;
    bool loadingBarFullEventLogged = false;

    Inject<LaunchManager> launchManager;
};

} // namespace Quorvex
