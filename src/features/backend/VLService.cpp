/*
 * Offers the whole backend as one object and hands nearly every call unchanged to the class that
 * does the work. Most methods therefore hold no logic, and their results are the promises of those
 * classes. The facade itself keeps little: it notes a completed sign-in, passes the client
 * library's events on as signals, and remembers the upload link between GetUploadUrl and
 * UploadProfilePic. The bind function at the end registers the facade together with its parts,
 * which reach it by injection.
 */
#include "contracts/analytics/ErrorEventSignal.h"
#include "contracts/social/PictureSignals.h"
#include "features/backend/init-data/InitData.h"
#include "features/backend/match/LeftMatches.h"
#include "features/backend/match/MatchChat.h"
#include "features/backend/match/MatchEvents.h"
#include "features/backend/match/MatchTurns.h"
#include "features/backend/match/Matchmaking.h"
#include "features/backend/match/Reconnection.h"
#include "features/backend/operations/ComputerGameOperations.h"
#include "features/backend/operations/InboxOperations.h"
#include "features/backend/operations/PendingReports.h"
#include "features/backend/operations/ProfileOperations.h"
#include "features/backend/operations/RewardOperations.h"
#include "features/backend/operations/StoreOperations.h"
#include "features/backend/operations/TournamentOperations.h"
#include "features/backend/records/StoreRecords.h"
#include "features/backend/sign-in/SignIn.h"

namespace Quorvex {
namespace {

/// The backend's facade: each operation goes to the class of its concern.
class VLService : public IVLBackendService, public Owner {
    using Answer = Promise<BackendResult>;
    using LinkAnswer = Promise<BackendResult, std::string>;
    using Text = const std::string&;

public:
    void PostConstruct() {
        // The flag follows the signal of SignIn, so it is set whichever of the sign-in calls below
        // led to it.
        Listen(signIn->authenticated, [this] { isAuthenticated = true; });
        Listen(veltria->Events.OnAnalyticsErrorEvent, [this](VeltriaSDK::Errors::Severity severity, Text message) {
            // Only two severities are passed on: Debug stays Debug, and everything else, however
            // severe, is reported as Info.
            const bool isDebug = severity == VeltriaSDK::Errors::Severity::Debug;
            errorEventSignal->Dispatch(isDebug ? ErrorEventSeverity::Debug : ErrorEventSeverity::Info, message);
        });
        // Listeners learn only that a call was retried; the text that comes with the event is
        // dropped.
        Listen(veltria->Events.OnCallRetryEvent, [this](Text) { callRetriedSignal->Dispatch(); });
    }

    // Sign-in and start-up
    Answer Auth() override { return signIn->Auth(); }
    Answer AuthGuest() override { return signIn->AuthGuest(); }
    // The token and the flag go on unchanged; what existingPlayer leads to is decided in SignIn.
    Answer AuthFacebook(Text token, bool existingPlayer) override {
        return signIn->AuthFacebook(token, existingPlayer);
    }
    Answer AuthSignInWithApple(Text code, bool existingPlayer) override {
        return signIn->AuthSignInWithApple(code, existingPlayer);
    }
    void ParseTitleContextSettings() override { signIn->ParseTitleContextSettings(); }
    // The answer comes from InitData, which also fills the models from the reply.
    // GetInitDataCommand builds appData and awaits this call.
    Answer GetInitData(const Json& appData) override { return initData->GetInitData(appData); }

    // Connection
    void AddConnectionListeners() override { reconnection->AddConnectionListeners(); }
    // These listeners belong to the friends class, although the call sits with those of the
    // connection.
    void AddUMessageListeners() override { friends->AddUMessageListeners(); }
    // Match messages are split over three classes, and each adds its own listeners. Leaving one
    // out would silence its share of the messages while the others went on working.
    void AddChallengeListeners() override {
        events->AddChallengeListeners();
        chat->AddChallengeListeners();
        leftMatches->AddChallengeListeners();
    }
    Answer Ping() override { return reconnection->Ping(); }
    void StartPinger() override { reconnection->StartPinger(); }
    void StopPinger() override { reconnection->StopPinger(); }
    // Drives the client's connection directly instead of going through Reconnection. The rejoin
    // attempt is announced before the disconnect, and both get the same cause.
    void StartOver(Text cause) override {
        veltria->Connection.OnTryingRejoin(cause);
        veltria->Connection.OnDisconnect(cause);
    }

    // Online match
    Answer FindMatch(const ActionData& actionData) override { return matchmaking->FindMatch(actionData); }
    // Returns nothing, unlike FindMatch, so a caller has no result to await.
    void StartBotMatch() override { matchmaking->StartBotMatch(); }
    Answer GetGameStartTime() override { return matchmaking->GetGameStartTime(); }
    Answer PlayerTurn(const PlayerTurnVO& turn) override { return turns->PlayerTurn(turn); }
    Answer PlayerResign() override { return events->PlayerResign(); }
    Answer PlayerOfferDraw(Text status) override { return events->PlayerOfferDraw(status); }
    Answer ClaimFiftyMoveDraw() override { return events->ClaimFiftyMoveDraw(); }
    Answer ClaimThreefoldRepeatDraw() override { return events->ClaimThreefoldRepeatDraw(); }
    Answer SendChatMessage(const ChatMessage& message) override { return chat->SendChatMessage(message); }
    // Turns of a bot match take this path instead of PlayerTurn and answer nothing; isBotMove
    // tells the two sides apart.
    void BotMatchTakeTurn(const PlayerTurnVO& turn, bool isBotMove) override {
        turns->BotMatchTakeTurn(turn, isBotMove);
    }
    // From here to OnOpponentReturned the calls pass match events to the same class that sends the
    // player's own resignations and draw claims.
    void OnResigned(Text playerId, bool playerLeft) override { events->OnResigned(playerId, playerLeft); }
    void OnOfferDraw(Text senderId, Text status) override { events->OnOfferDraw(senderId, status); }
    void OnClaimFiftyMoveDraw() override { events->OnClaimFiftyMoveDraw(); }
    void OnClaimThreefoldRepreatDraw() override { events->OnClaimThreefoldRepreatDraw(); }
    void OnOpponentLeft() override { events->OnOpponentLeft(); }
    void OnOpponentReturned() override { events->OnOpponentReturned(); }

    // Games against the computer
    Answer ChallengeOpStartCpuGame(int level, bool isPlayerWhite) override {
        return computerGames->StartCpuGame(level, isPlayerWhite);
    }
    Answer ChallengeOpSaveCpuProgress() override { return computerGames->SaveCpuProgress(); }
    Answer ChallengeOpEndOnboarding() override { return computerGames->EndOnboarding(); }
    Answer ChallengeOpEndPuzzle() override { return computerGames->EndPuzzle(); }

    // Friends
    Answer FriendsOpInitialize() override { return friends->Initialize(); }
    Answer FriendsOpAdd(Text friendId) override { return friends->Add(friendId); }
    Answer FriendsOpAddFavourite(Text friendId) override { return friends->AddFavourite(friendId); }
    // subOp is a pointer that is handed on without being read here, so a null reaches
    // FriendsOperations as it is.
    Answer FriendsOpRemove(Text friendId, const FriendsSubOp* subOp) override {
        return friends->Remove(friendId, subOp);
    }
    Answer FriendsOpBlock(Text friendId) override { return friends->Block(friendId); }
    Answer FriendsOpUnblock(Text friendId) override { return friends->Unblock(friendId); }
    Answer FriendsOpSearch(Text matchString, int skip) override { return friends->Search(matchString, skip); }
    Answer FriendOpMatchInvite(Text friendId, Text actionCode, Text senderName) override {
        return friends->MatchInvite(friendId, actionCode, senderName);
    }
    // Goes to the match chat, not to the friends class, despite its name.
    Answer FriendOpSendStar() override { return chat->FriendOpSendStar(); }
    Answer FriendOpGetOnlineStatusAll() override { return friends->GetOnlineStatusAll(); }

    // Rewards and currencies
    Answer BuyVirtualGoods(Text itemId, int price, Text currency) override {
        return store->BuyVirtualGoods(itemId, price, currency);
    }
    // ShowInventoryRewardedVideoCommand describes such a transaction as one item to buy and,
    // optionally, points to consume.
    Answer VirtualGoodsTransaction(const VirtualGoodsTransactionVO& transaction) override {
        return store->VirtualGoodsTransaction(transaction);
    }
    // ShowRewardedAdCommand calls this before its wait when it shows no ad. It goes to the same
    // class as ClaimReward, which takes the claim that follows.
    void StartRewardedView() override { rewards->StartRewardedView(); }
    // Gems and coins share one operation and differ only in the currency passed, so a change to
    // AddVirtualCurrency affects both.
    Answer AddGems(int amount, const Json& reason) override {
        return store->AddVirtualCurrency(Currency::GEMS, amount, reason);
    }
    Answer AddCoins(int amount, const Json& reason) override {
        return store->AddVirtualCurrency(Currency::COINS, amount, reason);
    }
    Answer ClaimReward(Text rewardType, const Json& data) override { return rewards->ClaimReward(rewardType, data); }
    Answer GetDailyEventRewards() override { return rewards->GetDailyEventRewards(); }
    Answer FetchSpinWheelRewards() override { return rewards->FetchSpinWheelRewards(); }

    // Inbox, leaderboards and tournaments
    Answer InBoxOpGet() override { return inbox->Get(); }
    Answer InBoxOpCollect(Text messageId) override { return inbox->Collect(messageId); }
    Answer GetAllStarLeaderboard() override { return tournaments->GetAllStarLeaderboard(); }
    Answer TournamentsOpGetLeaderboard(Text tournamentId) override { return tournaments->GetLeaderboard(tournamentId); }
    // The id is optional: a caller may ask for an update without naming a tournament that has
    // ended.
    Answer TournamentsOpUpdateTournaments(const std::optional<std::string>& endedTournamentId) override {
        return tournaments->UpdateTournaments(endedTournamentId);
    }

    // Profile
    Answer ChangeUserDetails(Text name) override { return profile->ChangeUserDetails(name); }
    Answer UpdateActiveInventory(Text activeSkinId) override { return profile->UpdateActiveInventory(activeSkinId); }
    Answer UpdateSelectedEmoji(int emojiId) override { return profile->UpdateSelectedEmoji(emojiId); }
    Answer UpdateVideoProgress(Text videoId, float progress) override {
        return profile->UpdateVideoProgress(videoId, progress);
    }
    Answer PushNotificationRegistration(Text token) override { return profile->PushNotificationRegistration(token); }

    // Files
    Answer GetUploadUrl() override {
        // The link is not returned to the caller, who sees only the result. It is kept in
        // uploadUrl for the upload that follows.
        const auto [result, link] =
            co_await profile->GetSignedLink("picUpload", "", BackendResult::UPLOAD_URL_GET_FAILED);
        // Only a success stores a link, so a failed request leaves an earlier one in place.
        if (result == BackendResult::SUCCESS) uploadUrl = link;
        co_return result;
    }
    Answer UploadProfilePic(const UploadFileVO& file) override {
        // An upload needs a link from an earlier GetUploadUrl. Without one the call fails at once
        // and sends nothing.
        if (!uploadUrl) return Answer::Resolved(BackendResult::UPLOAD_PICTURE_FAILED);
        return profile->UploadPicture(*uploadUrl, file.stream);
    }
    // Unlike the upload link, a download link is not kept here; it comes back as the second value
    // of the promise.
    LinkAnswer GetDownloadUrl(Text fileId) override {
        return profile->GetSignedLink("download", fileId, BackendResult::DOWNLOAD_URL_GET_FAILED);
    }
    // Asks for a link in the same way as GetDownloadUrl, but under another kind and by short code
    // instead of file id. Both fail with the same code.
    LinkAnswer GetDownloadableContentUrl(Text shortCode) override {
        return profile->GetSignedLink("skinDownload", shortCode, BackendResult::DOWNLOAD_URL_GET_FAILED);
    }

private:
    // Used directly only for the client's events and in StartOver; the other calls reach the
    // client through the classes below.
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<ErrorEventSignal> errorEventSignal;
    Inject<CallRetriedSignal> callRetriedSignal;
    Inject<SignIn> signIn;
    Inject<InitData> initData;
    Inject<Reconnection> reconnection;
    Inject<Matchmaking> matchmaking;
    Inject<MatchTurns> turns;
    Inject<MatchEvents> events;
    Inject<MatchChat> chat;
    Inject<LeftMatches> leftMatches;
    // Serves more than the friends calls: it also adds the general message listeners.
    Inject<FriendsOperations> friends;
    Inject<StoreOperations> store;
    Inject<RewardOperations> rewards;
    Inject<ComputerGameOperations> computerGames;
    Inject<InboxOperations> inbox;
    Inject<TournamentOperations> tournaments;
    Inject<ProfileOperations> profile;
    /// Made with the facade, since it sends what it keeps after each sign-in.
    Inject<PendingReports> pendingReports;
};

} // namespace

/// The facade and its parts; those of match/ run matches and keep the connection.
void BindVLService(Injector& injector) {
    injector.Bind<IVLBackendService, VLService>();
    // The same class is bound under a second interface, so code that needs only the session does
    // not have to depend on the whole service.
    injector.Bind<IBackendSession, VLService>();
    // InitData holds back the processing of a reply until the catalogue has been fetched. The
    // facade has no field for it, nor for InboxRecords, MatchSession or MatchEnd.
    injector.Bind<Catalogue>();
    injector.Bind<SignIn>();
    injector.Bind<InitData>();
    injector.Bind<InboxRecords>();
    // Needed by the facade and also by InitData, which fills the friends list through it.
    injector.Bind<FriendsOperations>();
    injector.Bind<StoreOperations>();
    injector.Bind<RewardOperations>();
    injector.Bind<ComputerGameOperations>();
    injector.Bind<InboxOperations>();
    injector.Bind<TournamentOperations>();
    injector.Bind<ProfileOperations>();
    // Also injected into GetInitDataCommand, which asks it for a match whose end has not been
    // delivered yet.
    injector.Bind<PendingReports>();
    injector.Bind<MatchSession>();
    injector.Bind<Matchmaking>();
    injector.Bind<MatchTurns>();
    injector.Bind<MatchEvents>();
    injector.Bind<MatchChat>();
    injector.Bind<MatchEnd>();
    injector.Bind<LeftMatches>();
    injector.Bind<Reconnection>();
}

} // namespace Quorvex
