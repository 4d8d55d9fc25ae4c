#pragma once

#include "contracts/backend/IBackendSession.h"
#include "core/Json.h"
#include "core/Promise.h"

#include <optional>
#include <string>

namespace Quorvex {

struct ActionData;
struct ChatMessage;
struct FriendsSubOp;
struct PlayerTurnVO;
struct UploadFileVO;
struct VirtualGoodsTransactionVO;

/// The one door to the backend. Every promise answers once: SUCCESS after the reply has been applied to the models,
/// CANCELED when the caller must do nothing, otherwise the failure code of the operation.
class IVLBackendService : public IBackendSession {
public:
    bool isAuthenticated = false;         ///< Stays true after the first successful sign-in.
    std::optional<std::string> uploadUrl; ///< The answer of the last GetUploadUrl.

    // Sign-in and start-up. With existingPlayer the account is linked to the player who is signed in.
    virtual Promise<BackendResult> AuthGuest() = 0;
    virtual Promise<BackendResult> AuthFacebook(const std::string& accessToken, bool existingPlayer) = 0;
    virtual Promise<BackendResult> AuthSignInWithApple(const std::string& authorizationCode, bool existingPlayer) = 0;
    virtual void ParseTitleContextSettings() = 0;
    virtual Promise<BackendResult> GetInitData(const Json& appData) = 0;

    // Connection
    virtual void AddChallengeListeners() = 0;
    virtual Promise<BackendResult> Ping() = 0;
    virtual void StartPinger() = 0;
    virtual void StopPinger() = 0;

    // Online match
    virtual Promise<BackendResult> FindMatch(const ActionData& actionData) = 0;
    virtual void StartBotMatch() = 0;
    virtual Promise<BackendResult> GetGameStartTime() = 0;
    virtual Promise<BackendResult> PlayerTurn(const PlayerTurnVO& turn) = 0;
    virtual Promise<BackendResult> PlayerResign() = 0;
    virtual Promise<BackendResult> PlayerOfferDraw(const std::string& status) = 0;
    virtual Promise<BackendResult> ClaimFiftyMoveDraw() = 0;
    virtual Promise<BackendResult> ClaimThreefoldRepeatDraw() = 0;
    virtual Promise<BackendResult> SendChatMessage(const ChatMessage& chatMessage) = 0;

    // A bot match has no room, so the game feeds these events in itself.
    virtual void BotMatchTakeTurn(const PlayerTurnVO& turn, bool isBotMove) = 0;
    virtual void OnResigned(const std::string& resignedPlayerId, bool playerLeft) = 0;
    virtual void OnOfferDraw(const std::string& senderId, const std::string& status) = 0;
    virtual void OnClaimFiftyMoveDraw() = 0;
    virtual void OnClaimThreefoldRepreatDraw() = 0;
    virtual void OnOpponentLeft() = 0;
    virtual void OnOpponentReturned() = 0;

    // Games against the computer
    /// Has the server open a game at the level, whose id goes to `ICPUGameModel::serverGameId`: its rewards name it.
    /// A level that the server does not know, or that the player has not unlocked on it, is refused.
    virtual Promise<BackendResult> ChallengeOpStartCpuGame(int level, bool isPlayerWhite) = 0;
    virtual Promise<BackendResult> ChallengeOpSaveCpuProgress() = 0;
    virtual Promise<BackendResult> ChallengeOpEndOnboarding() = 0;
    virtual Promise<BackendResult> ChallengeOpEndPuzzle() = 0;

    // Friends
    virtual Promise<BackendResult> FriendsOpInitialize() = 0;
    virtual Promise<BackendResult> FriendsOpAdd(const std::string& friendId) = 0;
    virtual Promise<BackendResult> FriendsOpAddFavourite(const std::string& friendId) = 0;
    virtual Promise<BackendResult> FriendsOpRemove(const std::string& friendId,
                                                   const FriendsSubOp* subOp = nullptr) = 0;
    virtual Promise<BackendResult> FriendsOpBlock(const std::string& friendId) = 0;
    virtual Promise<BackendResult> FriendsOpUnblock(const std::string& friendId) = 0;
    virtual Promise<BackendResult> FriendsOpSearch(const std::string& matchString, int skip) = 0;
    virtual Promise<BackendResult> FriendOpMatchInvite(const std::string& friendId, const std::string& actionCode,
                                                       const std::string& senderName) = 0;
    virtual Promise<BackendResult> FriendOpSendStar() = 0;           ///< CANCELED when there was nothing to send.
    virtual Promise<BackendResult> FriendOpGetOnlineStatusAll() = 0; ///< CANCELED when asked again too soon.

    // Rewards and currencies
    virtual Promise<BackendResult> BuyVirtualGoods(const std::string& itemId, int price,
                                                   const std::string& virtualCurrency) = 0;
    /// Grants and uses up items without a purchase.
    virtual Promise<BackendResult> VirtualGoodsTransaction(const VirtualGoodsTransactionVO& transaction) = 0;
    /// A refused claim corrects the models and answers CLAIM_REWARD_REQUEST_FAILED.
    virtual Promise<BackendResult> ClaimReward(const std::string& rewardType, const Json& data) = 0;
    virtual Promise<BackendResult> GetDailyEventRewards() = 0;
    virtual Promise<BackendResult> FetchSpinWheelRewards() = 0;
    /// Asks the server for a view of the rewarded video that is starting. The next claim or grant that a video earns
    /// names it, since the server pays a video only once and only after it can have played.
    virtual void StartRewardedView() = 0;
    /// A negative amount is subtracted. A grant names its reason, {"reason": ...} with what the reason needs beside
    /// it (a lesson's id, a computer game's level, a match's id): the server checks the amount against it.
    virtual Promise<BackendResult> AddGems(int amount, const Json& reason) = 0;
    virtual Promise<BackendResult> AddCoins(int amount, const Json& reason) = 0;

    // Inbox, leaderboards and tournaments
    virtual Promise<BackendResult> InBoxOpGet() = 0;
    virtual Promise<BackendResult> InBoxOpCollect(const std::string& messageId) = 0;
    virtual Promise<BackendResult> GetAllStarLeaderboard() = 0;
    virtual Promise<BackendResult> TournamentsOpGetLeaderboard(const std::string& tournamentId) = 0;
    virtual Promise<BackendResult>
    TournamentsOpUpdateTournaments(const std::optional<std::string>& endedTournamentId) = 0;

    // Profile
    virtual Promise<BackendResult> ChangeUserDetails(const std::string& name) = 0;
    virtual Promise<BackendResult> UpdateActiveInventory(const std::string& activeSkinId) = 0;
    virtual Promise<BackendResult> UpdateSelectedEmoji(int emojiId) = 0;
    virtual Promise<BackendResult> UpdateVideoProgress(const std::string& videoId, float progress) = 0;
    virtual Promise<BackendResult> PushNotificationRegistration(const std::string& token) = 0;

    // Files. A download request answers with the signed address, which counts only with SUCCESS.
    virtual Promise<BackendResult> GetUploadUrl() = 0;
    virtual Promise<BackendResult> UploadProfilePic(const UploadFileVO& file) = 0;
    virtual Promise<BackendResult, std::string> GetDownloadUrl(const std::string& fileId) = 0;
    virtual Promise<BackendResult, std::string> GetDownloadableContentUrl(const std::string& shortCode) = 0;
};

} // namespace Quorvex
