#pragma once

#include <cstddef>

/// Names of the HTTP calls. Their bodies are described in docs/protocol.md.
namespace Quorvex::Wire {

inline constexpr std::size_t MaxReplyBytes = 4 * 1024 * 1024; ///< Of a call's reply or a socket frame; not of a file.
inline constexpr int MaxJsonDepth = 64;

namespace Path {
inline constexpr char Account[] = "/account/";   ///< Followed by an `AccountCall`.
inline constexpr char Function[] = "/function/"; ///< Followed by a `Function`.
inline constexpr char Rooms[] = "/rooms";
inline constexpr char Link[] = "/link"; ///< A socket that carries the others (`Wire::Link`).
inline constexpr char HubTitle[] = "/api";
inline constexpr char HubNegotiate[] = "/api/negotiate";
inline constexpr char Hub[] = "/api/hub";
inline constexpr char Files[] = "/files/";
inline constexpr char SignedLink[] = "/prod/GetSignedURL";
inline constexpr char Profanity[] = "/services/rest/";
inline constexpr char IdentityLogin[] = "/identity/login";
inline constexpr char IdentityMe[] = "/identity/me";
} // namespace Path

namespace Query {
/// In a lesson's link: when its file last changed, in milliseconds, by which the client keeps one cached version.
inline constexpr char VideoModified[] = "modified";
} // namespace Query

namespace Header {
inline constexpr char SessionTicket[] = "x-session-ticket";
inline constexpr char RequestId[] = "x-request-id";
inline constexpr char RecordEvent[] = "x-record-event";
inline constexpr char HubUserId[] = "x-ms-signalr-user-id";
} // namespace Header

namespace AccountCall {
inline constexpr char LoginWithDevice[] = "LoginWithDevice";
inline constexpr char LoginWithFacebook[] = "LoginWithFacebook";
inline constexpr char LoginWithApple[] = "LoginWithApple";
inline constexpr char LinkFacebook[] = "LinkFacebook";
inline constexpr char LinkApple[] = "LinkApple";
inline constexpr char GetRealtimeToken[] = "GetRealtimeToken";
inline constexpr char GetPlayerInfo[] = "GetPlayerInfo";
inline constexpr char SetDisplayName[] = "SetDisplayName";
inline constexpr char AddCurrency[] = "AddCurrency";
inline constexpr char SubtractCurrency[] = "SubtractCurrency";
inline constexpr char RegisterPush[] = "RegisterPush";
inline constexpr char GetStore[] = "GetStore";
inline constexpr char GetCatalog[] = "GetCatalog";
inline constexpr char PurchaseItem[] = "PurchaseItem";
inline constexpr char GetLeaderboard[] = "GetLeaderboard";
inline constexpr char GetTime[] = "GetTime";
} // namespace AccountCall

namespace Function {
inline constexpr char GetMetaData[] = "GetMetaData";
inline constexpr char ChallengeOp[] = "ChallengeOp";
inline constexpr char ClaimReward[] = "ClaimReward";
inline constexpr char InboxOp[] = "InboxOp";
inline constexpr char TournamentsOp[] = "TournamentsOp";
inline constexpr char FriendsOp[] = "FriendsOp";
inline constexpr char GetDailyEvent[] = "GetDailyEvent";
inline constexpr char GetSasUrl[] = "GetSasUrl";
inline constexpr char UpdateActiveInventory[] = "UpdateActiveInventory";
inline constexpr char UpdateVideoProgress[] = "UpdateVideoProgress";
inline constexpr char UpdatePlayerData[] = "UpdatePlayerData";
inline constexpr char UpdatePublicData[] = "UpdatePublicData";
inline constexpr char VirtualGoodsTransaction[] = "VirtualGoodsTransaction";
} // namespace Function

/// The `error` of a refused end of a game against a bot (`endChallenge`) or of a computer game's grant, which the game
/// puts to the player in plain words; any other refusal is told as not accepted.
namespace EndRefusal {
inline constexpr char NoSuchMatch[] = "You have no such match";
inline constexpr char NotEndedThatWay[] = "The match has not ended that way";
inline constexpr char NoSuchComputerGame[] = "The server opened no such computer game";
inline constexpr char ComputerGameNotEndedThatWay[] = "The computer game has not ended that way";
inline constexpr char PaidTooRecently[] = "The last computer game has paid too recently";
inline constexpr char UnplayedPaidEnough[] =
    "A computer game that ends before the player's first move pays only a few times an hour";
inline constexpr char PaidEnoughThisHour[] = "Enough computer games have paid this hour";
} // namespace EndRefusal

/// The codes of the two currencies, in balances, prices and bundles and in the calls that change them.
namespace Currency {
inline constexpr char Coins[] = "CN";
inline constexpr char Gems[] = "GM";
} // namespace Currency

namespace ErrorCode {
// Made by the client.
inline constexpr int ConnectionError = 2;
inline constexpr int MalformedReply = 3;
// Sent by the server.
inline constexpr int InvalidRequest = 1000;
inline constexpr int AccountBanned = 1002;
inline constexpr int LinkedAccountAlreadyClaimed = 1012;
inline constexpr int InvalidIdentityToken = 1013;
inline constexpr int NotFound = 1047;
inline constexpr int WrongPrice = 1053;
inline constexpr int NameNotAvailable = 1058;
inline constexpr int NotAuthenticated = 1074;
inline constexpr int NotAllowed = 1089;
inline constexpr int InternalError = 1110;
inline constexpr int LinkedIdentifierAlreadyClaimed = 1184;
} // namespace ErrorCode

} // namespace Quorvex::Wire
