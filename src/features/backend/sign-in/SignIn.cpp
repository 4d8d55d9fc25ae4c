/*
 * Picks a credential, sends it to the backend and answers with a promise of the outcome. Facebook
 * and Apple share two paths, Authenticate and Link, and differ only in the Provider passed to
 * them. A guest sign-in and a social one through Authenticate end in OnAuthSuccess, which
 * announces the session, starts the catalogue fetch and copies the title settings. Link leaves all
 * of that out, even when it switches players.
 */
#include "features/backend/sign-in/SignIn.h"

#include "features/backend/Request.h"
#include "platform/device/EngineInfo.h"
#include "wire/Calls.h"

namespace Quorvex {

using VeltriaSDK::AuthModule;
namespace ErrorCode = Quorvex::Wire::ErrorCode;

/// What tells one social sign-in from the other.
struct SignIn::Provider {
    // Typed after the Facebook methods, so the Apple ones must keep the same signatures. The
    // argument order differs between the two: authenticate takes the callbacks first, link takes
    // the token first.
    decltype(&AuthModule::AuthenticateFacebook) authenticate;
    decltype(&AuthModule::LinkWithFacebook) link;
    int alreadyOwnedError;
    BackendResult failure;
};

Promise<BackendResult> SignIn::Auth() {
    // Facebook is asked first, so a device signed in to both services uses the Facebook account.
    // The guest sign-in is the last resort.
    if (facebookService->isLoggedIn()) {
        analyticsService->Event(AnalyticsEventId::session_facebook);
        return AuthFacebook(facebookService->GetAccessToken().value_or(""), false);
    }
    if (signInWithAppleService->IsSignedIn()) {
        analyticsService->Event(AnalyticsEventId::session_apple_id);
        return AuthSignInWithApple(signInWithAppleService->GetTokenId(), false);
    }
    analyticsService->Event(AnalyticsEventId::session_guest);
    return AuthGuest();
}

Promise<BackendResult> SignIn::AuthGuest() {
    const Request request(*this, BackendResult::AUTH_GUEST_REQUEST_FAILED);
    veltria->Auth.AuthenticateGuest(request.OnSuccess([this](const auto&) { OnAuthSuccess(); }), request.OnFailure(),
                                    EngineInfo::DeviceId());
    return request.promise;
}

Promise<BackendResult> SignIn::AuthFacebook(const std::string& accessToken, bool existingPlayer) {
    static constexpr Provider FACEBOOK{&AuthModule::AuthenticateFacebook, &AuthModule::LinkWithFacebook,
                                       ErrorCode::LinkedAccountAlreadyClaimed,
                                       BackendResult::AUTH_FACEBOOK_REQUEST_FAILED};
    return existingPlayer ? Link(FACEBOOK, accessToken) : Authenticate(FACEBOOK, accessToken);
}

Promise<BackendResult> SignIn::AuthSignInWithApple(const std::string& authorizationCode, bool existingPlayer) {
    static constexpr Provider APPLE{&AuthModule::AuthenticateApple, &AuthModule::LinkWithApple,
                                    ErrorCode::LinkedIdentifierAlreadyClaimed,
                                    BackendResult::AUTH_SIGN_IN_WITH_APPLE_FAILED};
    return existingPlayer ? Link(APPLE, authorizationCode) : Authenticate(APPLE, authorizationCode);
}

void SignIn::ParseTitleContextSettings() {
    // Call this only once title data has arrived, as value() throws without it.
    titleSettings.Apply(veltria->TitleContext.titleData.value());
}

Promise<BackendResult> SignIn::Authenticate(const Provider& provider, const std::string& token) {
    const Request request(*this, provider.failure);
    (veltria->Auth.*provider.authenticate)(request.OnSuccess([this](const auto&) { OnAuthSuccess(); }),
                                           request.OnFailure(), token);
    return request.promise;
}

Promise<BackendResult> SignIn::Link(const Provider& provider, const std::string& token) {
    const Request request(*this, provider.failure);
    // The provider and the token are captured by copy, because the callback can run after this
    // method has returned.
    const auto onFailure = [this, request, provider, token](const VeltriaSDK::ErrorModel& error) {
        // Only the error for an account that already has an owner leads to a switch. Each other
        // error fails the request.
        if (error.errorCode != provider.alreadyOwnedError) return request.OnFailure()(error);
        // The old session is kept until the new one replaces it, so that a failed switch leaves the player signed in.
        (veltria->Auth.*provider.authenticate)(request.OnSuccess(), request.OnFailure(), token);
    };
    (veltria->Auth.*provider.link)(token, request.OnSuccess(), Guard(onFailure));
    return request.promise;
}

void SignIn::OnAuthSuccess() {
    authenticated.Dispatch();
    // Fetch reads the catalogue id straight from the title context, so it need not wait for the
    // settings below.
    catalogue->Fetch();
    ParseTitleContextSettings();
    firstSession.Event(AnalyticsEventId::onboarding_launch_service_authenticated);
}

} // namespace Quorvex
