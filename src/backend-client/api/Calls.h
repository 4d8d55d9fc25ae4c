/*
 * Constant descriptions of the library's requests, one per operation, which RequestContainer reads
 * to send a call and treat its reply. Each entry names either an account call or a server-side
 * function, and that choice sets the path. It also decides how a result with status false is
 * taken: an account call fails at once as NotAllowed, while a function's result goes to the reader
 * as it is. Flags that an entry leaves out keep the defaults of Call: logged, traced, retried and
 * cancellable.
 */
#pragma once

#include "backend-client/api/RequestContainer.h"
#include "wire/Calls.h"

/// The catalogue of the library's requests.
namespace VeltriaSDK::Calls {

namespace Account = Quorvex::Wire::AccountCall;
namespace Function = Quorvex::Wire::Function;

// Being guarded, an exception thrown by the success callback is logged and passed to the failure
// callback, so one reply can run both. A cancelled sign-in runs neither.
inline constexpr Call GuestAuthentication{
    .type = "GuestAuthenticationRequest", .account = Account::LoginWithDevice, .signIn = true, .guarded = true};
inline constexpr Call FacebookAuthentication{.type = "FacebookAuthenticationRequest",
                                             .account = Account::LoginWithFacebook,
                                             .cancellable = false,
                                             .signIn = true};
// Without tracing, the SEND and RECEIVE lines are left out, but the callback and retry lines are
// still written.
inline constexpr Call AppleAuthentication{.type = "AppleAuthenticationRequest",
                                          .account = Account::LoginWithApple,
                                          .traced = false,
                                          .cancellable = false,
                                          .signIn = true};
// Direct gives a single attempt whose failure goes straight to the failure callback, with no
// analytics event, since the call is neither retried nor logged.
inline constexpr Call LinkWithFacebook = Call{"LinkWithFacebookRequest", Account::LinkFacebook}.Direct();
inline constexpr Call LinkWithApple = Call{"LinkWithAppleRequest", Account::LinkApple}.Direct();
inline constexpr Call RealtimeAuthentication =
    Call{"RealtimeAuthenticationRequest", Account::GetRealtimeToken}.Direct();

inline constexpr Call GetPlayer{.type = "GetPlayerRequest", .account = Account::GetPlayerInfo, .cancellable = false};
// Retries stop once 15 seconds have passed since creation. If each attempt fails at once, they go
// out at 0, 1, 4, 9, 14 and 19 seconds, because the check is made before the wait.
inline constexpr Call UpdatePlayerDisplayName{"UpdatePlayerDisplayNameRequest", Account::SetDisplayName};
// The request id is made once per request, so a retried addition carries the same id as the first
// attempt.
inline constexpr Call AddCurrency{"UpdatePlayerVirtualCurrencyRequest", Account::AddCurrency};
inline constexpr Call SubtractCurrency{"UpdatePlayerVirtualCurrencyRequest", Account::SubtractCurrency};
inline constexpr Call RegisterPushNotifications{"RegisterPushNotifications", Account::RegisterPush};
inline constexpr Call PurchaseVGood{
    .type = "PurchaseVGoodRequest", .account = Account::PurchaseItem, .cancellable = false};
inline constexpr Call GetStore = Call{"GetShopRequest", Account::GetStore}.Direct();
inline constexpr Call GetCatalog = Call{"GetShopRequest", Account::GetCatalog}.Direct();
inline constexpr Call GetLeaderboard{
    .type = "GetLeaderboardRequest", .account = Account::GetLeaderboard, .cancellable = false};
inline constexpr Call Ping{"PingRequest", Account::GetTime};

inline constexpr Call GetTitleContext{
    .type = "GetTitleContextRequest", .function = Function::GetMetaData, .recorded = true};
inline constexpr Call ChallengeOp{.type = "ChallengeOpRequest", .function = Function::ChallengeOp};
// Sent once only, so a lost reply does not make the container send the start again. It stays
// logged, so its failure still raises the analytics event.
inline constexpr Call StartChallenge{.type = "ChallengeOpRequest", .function = Function::ChallengeOp, .retried = false};
inline constexpr Call ClaimReward{.type = "ClaimRewardRequest", .function = Function::ClaimReward};
inline constexpr Call InboxOp{.type = "InboxOpRequest", .function = Function::InboxOp};
inline constexpr Call TournamentOp{.type = "TournamentOpRequest", .function = Function::TournamentsOp};
inline constexpr Call GetDailyEvent{.type = "GetDailyEventRequest", .function = Function::GetDailyEvent};
inline constexpr Call GetSasUrl{.type = "GetSasUrlRequest", .function = Function::GetSasUrl};
inline constexpr Call FriendsOp{.type = "FriendsOpRequest", .function = Function::FriendsOp};
inline constexpr Call UpdateActiveInventory{.type = "UpdateActiveInventoryRequest",
                                            .function = Function::UpdateActiveInventory};
inline constexpr Call UpdateVideoProgress{.type = "UpdateVideoProgressRequest",
                                          .function = Function::UpdateVideoProgress};
inline constexpr Call UpdatePlayerData{
    .type = "UpdatePlayerDataRequest", .function = Function::UpdatePlayerData, .recorded = true};
inline constexpr Call UpdatePublicData{
    .type = "UpdatePublicDataRequest", .function = Function::UpdatePublicData, .recorded = true};
inline constexpr Call VirtualGoodsTransaction{.type = "VirtualGoodsTransactionRequest",
                                              .function = Function::VirtualGoodsTransaction};

/// The keys of the combined player information that every read asks for; a sign-in adds the balances.
inline const std::vector<std::string> PlayerInfoParts = {"account", "data",       "inventory", "readOnlyData",
                                                         "profile", "statistics", "titleData"};

} // namespace VeltriaSDK::Calls
