/*
 * Carries out the chat signals: sending and receiving messages, opening a conversation, and
 * clearing a conversation or its unread count. The commands work on shared state in IChatModel,
 * which holds the messages, the unread counts by player id and the id of the open conversation.
 * LoadChatCommand sets that id, and ReceiveChatMessageCommand reads it to decide whether a message
 * is unread. Sending depends on the active match, while a live message may also come from the
 * opponent of the last one.
 */
#include "backend-client/Veltria.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/models/IChatModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/multiplayer/GameChatSignals.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Command.h"
#include "platform/storage/DeploymentSettings.h"
#include "utils/IServerClock.h"
#include "wire/Calls.h"

#include <fmt/format.h>

namespace Quorvex {
namespace {

/// The active match, or the last one when none is running.
MatchInfoPtr LatestMatch(const IMatchInfoModel& matches) {
    return matches.activeMatch ? matches.activeMatch : matches.lastCompletedMatch;
}

bool IsAgainst(const MatchInfoPtr& match, const std::string& playerId) {
    // Without a match the answer is no, so callers may pass a null pointer. A match that exists
    // must have an opponent profile.
    return match && match->opponentPublicProfile->playerId == playerId;
}

/// Sends a message to the human opponent of the match, once the profanity filter has passed it.
class SendChatMessageCommand : public Command {
public:
    // The message is taken by value because the coroutine pauses for the filter, and a reference
    // might not outlive that pause.
    Routine Execute(ChatMessage message) {
        if (!CanReach(message.recipientId)) co_return chatMessageNotSentSignal->Dispatch(message.guid);
        const bool isClean = IsClean(co_await AskFilter(message.text));
        // A message that the filter holds back goes unmentioned.
        if (!isClean) co_return;
        // Asked again because the match may have ended or changed while the filter was answering.
        if (!CanReach(message.recipientId)) co_return chatMessageNotSentSignal->Dispatch(message.guid);

        // Stored after the filter and both checks, so a message that was not sent does not appear
        // in the conversation.
        chatModel->AddChat(message.recipientId, message, false);
        backendService->SendChatMessage(message);
        analyticsService->Event(AnalyticsEventId::chat);
    }

private:
    /// Messages travel through the match's room, so one for anybody else would reach the wrong player.
    bool CanReach(const std::string& recipientId) const {
        // The first test also rules out a null match, so it must stay in front of isBotMatch.
        return IsAgainst(matchInfoModel->activeMatch, recipientId) && !matchInfoModel->activeMatch->isBotMatch();
    }

    /// Our own server is the filter unless the settings name another.
    Promise<HttpResponse> AskFilter(const std::string& text) const {
        // With no origin set, the address below starts with the path alone and goes to the Veltria
        // client; otherwise the origin is put in front and the general client is used.
        const std::string origin = DeploymentSettings::Get("profanityFilterUrl");
        IHttpClient& client = origin.empty() ? veltria->Web : *httpClient;
        // The text is escaped because a character such as & would otherwise end the parameter and
        // cut the message short.
        return client.Get(fmt::format("{}{}?method=webpurify.live.replace&api_key={}&replacesymbol=*&text={}", origin,
                                      Quorvex::Wire::Path::Profanity, DeploymentSettings::Get("profanityFilterApiKey"),
                                      EscapeUrl(text)));
    }

    /// An answer without a count passes nothing.
    static bool IsClean(const HttpResponse& answer) {
        const std::size_t count = answer.body.find("<found>");
        // An answer with <found>0</found> passes, one with <found>2</found> does not, and neither
        // does a failed request. The test for npos must precede substr, which throws for a
        // position beyond the end.
        return answer.IsSuccess() && count != std::string::npos &&
               answer.body.substr(count).starts_with("<found>0</found>");
    }

    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IHttpClient> httpClient;
    Inject<IVLBackendService> backendService;
    Inject<IAnalyticsService> analyticsService;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IChatModel> chatModel;
    Inject<ChatMessageNotSentSignal> chatMessageNotSentSignal;
};

/// Stores and shows a message, and counts it as unread unless its conversation is open.
class ReceiveChatMessageCommand : public Command {
public:
    void Execute(const ChatMessage& message, bool isBackupMessage) {
        const std::string& senderId = message.senderId;
        // Tested first, because the id is handed to AddChat further down.
        if (!IsPlayerId(senderId)) return;
        // A live message must come from the current or latest opponent, so one that arrives just
        // after the game still counts. Backup messages skip this test, as they may belong to
        // earlier opponents.
        if (!isBackupMessage && !IsAgainst(LatestMatch(*matchInfoModel), senderId)) return;
        // When AddChat returns false, the message is neither displayed nor counted.
        if (!chatModel->AddChat(senderId, message, isBackupMessage)) return;

        displayChatMessageSignal->Dispatch(message);
        // A sender without an entry starts at 0, so the first unread message is reported as 1.
        if (chatModel->activeChatId != senderId)
            addUnreadMessagesToBarSignal->Dispatch(senderId, ++chatModel->hasUnreadMessages[senderId]);
    }

private:
    /// The sender's id comes from another device, and names the conversation's file.
    static bool IsPlayerId(const std::string& text) {
        // Separators, colons and dots are refused, so an id such as "../a" cannot lead to a file
        // in another folder.
        return !text.empty() && text.find_first_of("/\\:.") == std::string::npos;
    }

    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IChatModel> chatModel;
    Inject<DisplayChatMessageSignal> displayChatMessageSignal;
    Inject<AddUnreadMessagesToBarSignal> addUnreadMessagesToBarSignal;
};

/// Opens the conversation with one player.
class LoadChatCommand : public Command {
public:
    void Execute(const std::string& opponentId, bool inGame) {
        const PublicProfilePtr opponent = FindProfile(opponentId);
        // Ends before the navigation, so an unknown player does not bring up an empty chat.
        if (opponentId.empty() || !opponent) return;

        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CHAT);
        // From here on, messages from this player are displayed without being counted as unread.
        chatModel->activeChatId = opponentId;

        ChatVO vo;
        vo.chatMessages = chatModel->GetChat(opponentId);
        // The count is read and left in place; ClearUnreadMessagesCommand is what removes it.
        // Asking with contains first keeps at from throwing and adds no entry to the map.
        vo.hasUnreadMessages = chatModel->hasUnreadMessages.contains(opponentId);
        vo.unreadMessagesCount = vo.hasUnreadMessages ? chatModel->hasUnreadMessages.at(opponentId) : 0;
        vo.inGame = inGame;
        vo.isChatEnabled = IsChatEnabled(opponentId);
        FillPlayer(vo);
        FillOpponent(vo, opponentId, *opponent);
        // Sent after SHOW_CHAT, so that the chat is already being shown when its content arrives.
        updateChatView->Dispatch(vo);
    }

private:
    PublicProfilePtr FindProfile(const std::string& opponentId) const {
        // A friend's record goes first; the opponent of the latest match is the fallback for
        // players who are not friends.
        if (const FriendPtr record = playerModel->GetFriend(opponentId)) return record->publicProfile;
        const MatchInfoPtr match = LatestMatch(*matchInfoModel);
        if (!IsAgainst(match, opponentId)) return nullptr;
        // Changes the profile held by the match and not a copy, and FillOpponent then reads
        // isOnline from it.
        match->opponentPublicProfile->isOnline = true;
        return match->opponentPublicProfile;
    }

    /// Players may write to each other once they have played, or when the social network says that they are friends.
    bool IsChatEnabled(const std::string& opponentId) const {
        const FriendPtr record = playerModel->GetFriend(opponentId);
        // A player without a friend record was found through the latest match, so the two have met
        // in a game.
        if (!record || record->lastMatchTimestamp > 0) return true;

        const bool isSocial = record->friendType == Friend::FRIEND_TYPE_SOCIAL;
        if (const MatchInfoPtr& match = matchInfoModel->activeMatch)
            return !match->isLongPlay || match->acceptStatus == "accepted" || isSocial;
        const MatchInfoPtr& lastMatch = matchInfoModel->lastCompletedMatch;
        // With no match running, there must be a completed one, and either it was against this
        // player or the friend is a social one.
        return lastMatch && (IsAgainst(lastMatch, opponentId) || isSocial);
    }

    void FillPlayer(ChatVO& vo) const {
        const LeagueAsset* league = tournamentsModel->GetLeagueSprites(std::to_string(playerModel->league));
        vo.playerId = playerModel->id;
        vo.playerProfilePic = picsModel->GetPlayerPic(playerModel->id);
        vo.avatarId = playerModel->avatarId;
        vo.avatarBgColorId = playerModel->avatarBgColorId;
        // No league asset was found for a null pointer, and the border is then an empty picture.
        vo.playerLeagueBorder = league ? league->ringSprite : Picture();
        vo.playerDailyEventRing = playerModel->dailyEventRing;
    }

    void FillOpponent(ChatVO& vo, const std::string& opponentId, const PublicProfile& profile) const {
        const Picture cached = picsModel->GetPlayerPic(opponentId);
        vo.opponentId = opponentId;
        vo.opponentName = profile.name;
        // The picture in the model is preferred, and the one in the profile fills in when the
        // model has none.
        vo.opponentProfilePic = cached ? cached : profile.profilePicture;
        vo.oppAvatarId = profile.avatarId;
        vo.oppAvatarBgColorId = profile.avatarBgColorId;
        vo.opponentLeagueBorder = profile.leagueBorder;
        vo.opponentDailyEventRing = profile.dailyEventRing;
        vo.isOnline = profile.isOnline;
        // Measured against the server's time, so a wrong clock on the device does not affect it.
        vo.isActive = profile.isActive(serverClock->currentTimestamp());
    }

    Inject<IPlayerModel> playerModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IChatModel> chatModel;
    Inject<IPicsModel> picsModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<IServerClock> serverClock;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<Multiplayer::UpdateChatView> updateChatView;
};

struct ClearActiveChatCommand : Command {
    Inject<IChatModel> chatModel;

    void Execute(const std::string& opponentId) { chatModel->ClearChat(opponentId); }
};

struct ClearUnreadMessagesCommand : Command {
    Inject<IChatModel> chatModel;
    Inject<ClearUnreadMessagesFromBarSignal> clearUnreadMessagesFromBarSignal;

    void Execute(const std::string& opponentId) {
        // erase returns the number of removed entries, so the bar is told only when there was
        // something to clear.
        if (chatModel->hasUnreadMessages.erase(opponentId) > 0) clearUnreadMessagesFromBarSignal->Dispatch(opponentId);
    }
};

} // namespace

// Ties each chat signal to its command; the arguments of a signal must fit the Execute method of
// its command.
void BindChatCommands(Injector& injector) {
    injector.BindCommand<SendChatMessageSignal, SendChatMessageCommand>();
    injector.BindCommand<ReceiveChatMessageSignal, ReceiveChatMessageCommand>();
    injector.BindCommand<LoadChatSignal, LoadChatCommand>();
    injector.BindCommand<ClearActiveChatSignal, ClearActiveChatCommand>();
    injector.BindCommand<ClearUnreadMessagesSignal, ClearUnreadMessagesCommand>();
}

} // namespace Quorvex
