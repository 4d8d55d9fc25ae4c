/*
 * Gives every listed backend call a body that does nothing, so a test can build the code that
 * needs a backend and override only the calls it watches. Calls that return a promise hand back a
 * default one that nobody settles, and the others return at once. The object holds no state, so
 * calls may come in any order and leave no trace.
 */
#pragma once

#include "contracts/backend/IVLBackendService.h"

namespace Quorvex {

/// A backend that never answers. A test overrides the calls that it cares about.
struct IdleBackendService : IVLBackendService {
    // Braces build a default promise of the declared type. Code that waits for the login therefore
    // stops there, and a test that needs what follows has to override this with a promise it can
    // settle.
    Promise<BackendResult> Auth() override { return {}; }
    // Each override must match the interface exactly, so a changed signature stops the build here
    // and not in the tests that derive from this.
    void AddConnectionListeners() override {}
    void AddUMessageListeners() override {}
    void StartOver(const std::string&) override {}
    Promise<BackendResult> AuthGuest() override { return {}; }
    Promise<BackendResult> AuthFacebook(const std::string&, bool) override { return {}; }
    Promise<BackendResult> AuthSignInWithApple(const std::string&, bool) override { return {}; }
    void ParseTitleContextSettings() override {}
    // The request is ignored, so nothing is loaded and nothing is reported as failed either: both
    // paths of the caller stay untouched.
    Promise<BackendResult> GetInitData(const Json&) override { return {}; }
    void AddChallengeListeners() override {}
    Promise<BackendResult> Ping() override { return {}; }
    // No timer is started, so no ping follows, and stopping without having started is harmless.
    void StartPinger() override {}
    void StopPinger() override {}
    Promise<BackendResult> FindMatch(const ActionData&) override { return {}; }
    // Returns without starting anything; a test about the bot has to supply the opponent itself.
    void StartBotMatch() override {}
    Promise<BackendResult> GetGameStartTime() override { return {}; }
    // A move handed in is neither stored nor echoed, so the caller sees neither success nor
    // refusal.
    Promise<BackendResult> PlayerTurn(const PlayerTurnVO&) override { return {}; }
    Promise<BackendResult> PlayerResign() override { return {}; }
    Promise<BackendResult> PlayerOfferDraw(const std::string&) override { return {}; }
    Promise<BackendResult> ClaimFiftyMoveDraw() override { return {}; }
    Promise<BackendResult> ClaimThreefoldRepeatDraw() override { return {}; }
    Promise<BackendResult> SendChatMessage(const ChatMessage&) override { return {}; }
    // No move comes in reply, so a game against the bot stays where it is unless a test plays the
    // other side.
    void BotMatchTakeTurn(const PlayerTurnVO&, bool) override {}
    // The notifications from here to the opponent's return end in these empty bodies; nothing is
    // passed on to the model or the view.
    void OnResigned(const std::string&, bool) override {}
    void OnOfferDraw(const std::string&, const std::string&) override {}
    void OnClaimFiftyMoveDraw() override {}
    void OnClaimThreefoldRepreatDraw() override {}
    void OnOpponentLeft() override {}
    void OnOpponentReturned() override {}
    // The saving and ending calls that follow keep nothing, so progress cannot be read back from
    // this object.
    Promise<BackendResult> ChallengeOpStartCpuGame(int, bool) override { return {}; }
    Promise<BackendResult> ChallengeOpSaveCpuProgress() override { return {}; }
    Promise<BackendResult> ChallengeOpEndOnboarding() override { return {}; }
    Promise<BackendResult> ChallengeOpEndPuzzle() override { return {}; }
    Promise<BackendResult> FriendsOpInitialize() override { return {}; }
    Promise<BackendResult> FriendsOpAdd(const std::string&) override { return {}; }
    Promise<BackendResult> FriendsOpAddFavourite(const std::string&) override { return {}; }
    // The pointer is never followed, so null is as good as any value here.
    Promise<BackendResult> FriendsOpRemove(const std::string&, const FriendsSubOp*) override { return {}; }
    Promise<BackendResult> FriendsOpBlock(const std::string&) override { return {}; }
    Promise<BackendResult> FriendsOpUnblock(const std::string&) override { return {}; }
    Promise<BackendResult> FriendsOpSearch(const std::string&, int) override { return {}; }
    Promise<BackendResult> FriendOpMatchInvite(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    Promise<BackendResult> FriendOpSendStar() override { return {}; }
    Promise<BackendResult> FriendOpGetOnlineStatusAll() override { return {}; }
    // No goods are granted and no balance changes. A test about the state of a shop while a
    // purchase is pending can use this as it stands.
    Promise<BackendResult> BuyVirtualGoods(const std::string&, int, const std::string&) override { return {}; }
    Promise<BackendResult> VirtualGoodsTransaction(const VirtualGoodsTransactionVO&) override { return {}; }
    Promise<BackendResult> ClaimReward(const std::string&, const Json&) override { return {}; }
    Promise<BackendResult> GetDailyEventRewards() override { return {}; }
    Promise<BackendResult> FetchSpinWheelRewards() override { return {}; }
    void StartRewardedView() override {}
    // The amount is dropped, whatever its sign or size.
    Promise<BackendResult> AddGems(int, const Json&) override { return {}; }
    Promise<BackendResult> AddCoins(int, const Json&) override { return {}; }
    Promise<BackendResult> InBoxOpGet() override { return {}; }
    Promise<BackendResult> InBoxOpCollect(const std::string&) override { return {}; }
    Promise<BackendResult> GetAllStarLeaderboard() override { return {}; }
    Promise<BackendResult> TournamentsOpGetLeaderboard(const std::string&) override { return {}; }
    Promise<BackendResult> TournamentsOpUpdateTournaments(const std::optional<std::string>&) override { return {}; }
    Promise<BackendResult> ChangeUserDetails(const std::string&) override { return {}; }
    Promise<BackendResult> UpdateActiveInventory(const std::string&) override { return {}; }
    Promise<BackendResult> UpdateSelectedEmoji(int) override { return {}; }
    Promise<BackendResult> UpdateVideoProgress(const std::string&, float) override { return {}; }
    Promise<BackendResult> PushNotificationRegistration(const std::string&) override { return {}; }
    // An upload that first waits for its address never reaches the next call, unless this one is
    // overridden to answer.
    Promise<BackendResult> GetUploadUrl() override { return {}; }
    Promise<BackendResult> UploadProfilePic(const UploadFileVO&) override { return {}; }
    // These two promises carry a string beside the result, so an override has to settle them with
    // both values.
    Promise<BackendResult, std::string> GetDownloadUrl(const std::string&) override { return {}; }
    Promise<BackendResult, std::string> GetDownloadableContentUrl(const std::string&) override { return {}; }
};

} // namespace Quorvex
