#pragma once

#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "features/backend/sign-in/Catalogue.h"
#include "features/backend/sign-in/TitleSettings.h"

namespace Quorvex {

/// Signs the player in to the backend, and links social accounts to the player who is signed in.
class SignIn : public Owner {
public:
    /// With the best credential that the device has.
    Promise<BackendResult> Auth();
    Promise<BackendResult> AuthGuest();

    /// Linking an account that another player owns switches the device to that player. The settings are then left to
    /// the caller, who resets the models first.
    Promise<BackendResult> AuthFacebook(const std::string& accessToken, bool existingPlayer);
    Promise<BackendResult> AuthSignInWithApple(const std::string& authorizationCode, bool existingPlayer);

    void ParseTitleContextSettings();

    Signal<> authenticated;

private:
    struct Provider;

    Promise<BackendResult> Authenticate(const Provider& provider, const std::string& token);
    Promise<BackendResult> Link(const Provider& provider, const std::string& token);
    void OnAuthSuccess();

    TitleSettings titleSettings;
    FirstSessionAnalytics firstSession;
    Inject<Catalogue> catalogue;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IFacebookService> facebookService;
    Inject<ISignInWithAppleService> signInWithAppleService;
    Inject<IAnalyticsService> analyticsService;
};

} // namespace Quorvex
