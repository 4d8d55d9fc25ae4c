/*
 * Turns a guest, Facebook or Apple credential into a session, then asks for the token that the
 * realtime link needs. The three sign-ins share one path: the callbacks are stored, the reply is
 * checked and read as a whole, the session and title context are filled, and the token request
 * goes out before the caller hears of success. A refused token is asked for again after a pause
 * for as long as a session ticket is held and the account is not banned.
 */
#include "backend-client/modules/AuthModule.h"

#include "backend-client/DebugLog.h"
#include "backend-client/api/Calls.h"
#include "backend-client/models/ModelsFactory.h"
#include "backend-client/modules/MultiplayerModule.h"
#include "platform/device/EngineInfo.h"
#include "platform/storage/PlayerPrefs.h"
#include "wire/Rooms.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VeltriaSDK {

using namespace Quorvex;

namespace {
// The pause is the same after each refusal and there is no count of tries: with immediate replies,
// requests go out at 0, 5 and 10 seconds.
constexpr double TokenRetrySeconds = 5;
}

// The parts of a sign-in reply, complete by the time anything is stored from them.
struct AuthModule::SignIn {
    std::string playerId;
    std::string sessionTicket;
    LoginModel login;

    // Throws MalformedJson when the player id, the ticket or the account is missing. It runs as
    // the request's reader, before OnAuthenticationSuccess, so an incomplete reply leaves the
    // session and title context as they were.
    static SignIn Read(const Json& result) {
        const auto record = FromJson<LoginRecord>(result);
        if (record.playerId.empty() || record.sessionTicket.empty() || !record.info.account) {
            throw MalformedJson("expected a player id, a session ticket and an account");
        }
        return {record.playerId, record.sessionTicket, ModelsFactory::CreateLogin(record.info, record.newlyCreated)};
    }
};

void AuthModule::AuthenticateGuest(Success<LoginModel> success, Failure failure, const std::string& deviceId) {
    Authenticate(Calls::GuestAuthentication, "deviceId", deviceId, std::move(success), std::move(failure));
}

void AuthModule::AuthenticateFacebook(Success<LoginModel> success, Failure failure, const std::string& accessToken) {
    Authenticate(Calls::FacebookAuthentication, "token", accessToken, std::move(success), std::move(failure));
}

void AuthModule::AuthenticateApple(Success<LoginModel> success, Failure failure, const std::string& identityToken) {
    Authenticate(Calls::AppleAuthentication, "token", identityToken, std::move(success), std::move(failure));
}

// Linking hands its callbacks straight to the request, so it does not replace those of a sign-in
// under way.
void AuthModule::LinkWithFacebook(const std::string& accessToken, Success<bool> success, Failure failure) {
    requests.Send(Calls::LinkWithFacebook, {{"token", accessToken}}, success, failure, Done);
}

void AuthModule::LinkWithApple(const std::string& identityToken, Success<bool> success, Failure failure) {
    requests.Send(Calls::LinkWithApple, {{"token", identityToken}}, success, failure, Done);
}

void AuthModule::LogOut() {
    // Besides ending the session, this stops the token retries, because a refusal that arrives
    // without a ticket schedules no further one.
    session.sessionTicket.reset();
}

void AuthModule::Authenticate(const Call& call, const char* key, const std::string& credential,
                              Success<LoginModel> success, Failure failure) {
    authenticationSuccessCallback = std::move(success);
    authenticationFailureCallback = std::move(failure);

    Json body = {{key, credential}, {"createAccount", true}, {"parts", Calls::PlayerInfoParts}};
    // The list was copied into the body, so this adds to the one request and not to the shared
    // PlayerInfoParts.
    body["parts"].push_back("currencies");
    body["country"] = EngineInfo::CountryCode();
    // The comparison is by address, so the guest call must be passed as the Calls object itself; a
    // copy of it would not count as a guest sign-in.
    const auto onSuccess = [this, isGuest = &call == &Calls::GuestAuthentication](const SignIn& signIn) {
        if (isGuest) PlayerPrefs::SetInt("is_fb_linked", signIn.login.player.FacebookId() ? 1 : 0);
        OnAuthenticationSuccess(signIn);
    };
    requests.Send<SignIn>(call, body, onSuccess, ReportFailure(), SignIn::Read);
}

void AuthModule::OnAuthenticationSuccess(const SignIn& signIn) {
    // The session is filled first, because RequestRealtimeToken takes the player id from it to
    // recognise its own reply.
    session.servicePlayerId = signIn.playerId;
    session.sessionTicket = signIn.sessionTicket;
    titleContext.player = signIn.login.player;
    titleContext.titleData = signIn.login.titleData;
    RequestRealtimeToken(ReportFailure());
    // A copy, because the callback may sign in again.
    if (const auto callback = authenticationSuccessCallback) callback(signIn.login);
}

void AuthModule::RequestRealtimeToken(const Failure& failure) {
    CancelAll();
    DebugLog::Msg("Start RealtimeAuthenticationRequest:: 0");
    // The player id is captured by value, so a reply can be matched with the player signed in when
    // it arrives. If A's token comes after B has signed in, it is dropped.
    const auto onSuccess = [this, playerId = session.servicePlayerId,
                            sentAt = Clock::UtcMilliseconds()](const std::string& token) {
        DebugLog::Msg(fmt::format("OnSuccess RealtimeAuthenticationRequest:: {}", Clock::UtcMilliseconds() - sentAt));
        if (playerId != session.servicePlayerId) return; // the newer sign-in asks for its own
        session.multiplayerToken = token;
        multiplayer.Connect();
    };
    const auto readToken = [](const Json& result) {
        const auto token = MemberOf<std::string>(result, "token");
        if (token.empty()) throw MalformedJson("expected a token");
        return token;
    };
    const auto onFailure = [this, failure](const ErrorModel& error) {
        if (session.sessionTicket && error.errorCode != Quorvex::Wire::ErrorCode::AccountBanned) {
            // The retry carries an empty failure callback, so the caller hears of the first
            // refusal but not of the repeats.
            Delay(TokenRetrySeconds, [this] { RequestRealtimeToken({}); });
        }
        if (failure) failure(error);
    };
    requests.Send<std::string>(Calls::RealtimeAuthentication, {{"appId", Quorvex::Wire::Rooms::AppId}}, onSuccess,
                               onFailure, readToken);
}

// The stored callback is looked up when the error arrives, not when this is called, so it is the
// newest sign-in's. It is copied first because it may sign in again and replace the member while
// it runs.
Failure AuthModule::ReportFailure() {
    return [this](const ErrorModel& error) {
        if (const auto callback = authenticationFailureCallback) callback(error);
    };
}

} // namespace VeltriaSDK
