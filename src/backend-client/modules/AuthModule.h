#pragma once

#include "backend-client/api/Callbacks.h"
#include "backend-client/models/TitleContext.h"
#include "core/Owner.h"

namespace VeltriaSDK {

struct Call;
class MultiplayerModule;
class Session;

/// Signs the player in, and then connects the realtime service.
///
/// A sign-in creates the account when there is none, and fills the title context's player and title data. Replies go
/// to the callbacks of the newest sign-in; the failure callback also hears of a refused realtime token, after success.
/// The token is then asked for again, since nothing else would bring the link up.
class AuthModule : Quorvex::Owner {
public:
    AuthModule(RequestContainer& requests, Session& session, TitleContextModel& titleContext,
               MultiplayerModule& multiplayer)
        : requests(requests), session(session), titleContext(titleContext), multiplayer(multiplayer) {}

    void AuthenticateGuest(Success<LoginModel> success, Failure failure, const std::string& deviceId);
    void AuthenticateFacebook(Success<LoginModel> success, Failure failure, const std::string& accessToken);
    void AuthenticateApple(Success<LoginModel> success, Failure failure, const std::string& identityToken);

    void LinkWithFacebook(const std::string& accessToken, Success<bool> success, Failure failure);
    void LinkWithApple(const std::string& identityToken, Success<bool> success, Failure failure);

    /// Forgets the session ticket. The title context and the realtime link stay as they are.
    void LogOut();

private:
    struct SignIn;

    void Authenticate(const Call& call, const char* key, const std::string& credential, Success<LoginModel> success,
                      Failure failure);
    void OnAuthenticationSuccess(const SignIn& signIn);
    void RequestRealtimeToken(const Failure& failure);
    Failure ReportFailure();

    RequestContainer& requests;
    Session& session;
    TitleContextModel& titleContext;
    MultiplayerModule& multiplayer;
    Success<LoginModel> authenticationSuccessCallback;
    Failure authenticationFailureCallback;
};

} // namespace VeltriaSDK
