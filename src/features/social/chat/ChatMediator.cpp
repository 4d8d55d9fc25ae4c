/*
 * Runs the full-screen chat with one opponent. Load stores the two player ids of the conversation,
 * and the later handlers filter or address messages by them. Submit turns the typed text into a
 * bubble and a dispatched message, while incoming messages, pictures and presence reach the view
 * only when their id matches opponentId. Mute state and the active chat id live in chatModel, so
 * they outlast any one showing.
 */
#include "contracts/match/LongMatchSignals.h"
#include "contracts/models/IChatModel.h"
#include "contracts/multiplayer/GameChatSignals.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/PictureSignals.h"
#include "core/Random.h"
#include "features/social/chat/ChatView.h"
#include "utils/TimeUtil.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

class ChatMediator : public ScreenMediator<ChatView, NavigatorViewId::CHAT> {
    void OnRegister() override {
        Listen(view.input.submitted, &ChatMediator::Submit);
        OnTap(*this, view.sendButton, &ChatMediator::Submit);
        OnTap(*this, view.backButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.clearButton, [this] {
            view.ClearMessages();
            clearActiveChatSignal->Dispatch(opponentId);
        });
        OnTap(*this, view.muteButton, [this] {
            // The flag is kept in the model and the view only mirrors it, which is why OnShow
            // reads it again.
            chatModel->isMute = !chatModel->isMute;
            view.ShowMuted(chatModel->isMute);
        });

        Listen(updateChatView, &ChatMediator::Load);
        // What came before its first showing is in the record that each chat loads: the messages kept in the chat's
        // model, the opponent's picture and presence, whether the chat is open.
        ListenFromNow(challengeAcceptedSignal, [this] { view.EnableChat(true); });
        ListenFromNow(chatMessageNotSentSignal, [this](const std::string& guid) { view.MarkNotSent(guid); });
        ListenFromNow(displayChatMessageSignal, [this](const ChatMessage& message) {
            if (message.senderId == opponentId) view.AddMessage(message, false);
        });
        ListenFromNow(updateFriendOnlineStatusSignal, [this](const ProfileVO& profile) {
            if (profile.playerId == opponentId) view.opponentAvatar.SetOnlineStatus(profile.isOnline, profile.isActive);
        });
        ListenFromNow(updateFriendPicSignal, [this](const std::string& id, const Picture& picture) {
            if (id == opponentId) view.ShowOpponentPicture(picture);
        });
    }

    void OnShow() override {
        view.ShowMuted(chatModel->isMute);
        view.BringToFront();
        view.Show();
    }

    void OnHide() override {
        // Done before the check below, so the active chat id is dropped even when the view was not
        // on screen. The closed signal goes out only when it was.
        chatModel->activeChatId.reset();
        if (!view.IsActive()) return;
        view.Hide();
        fullScreenChatClosedSignal->Dispatch();
    }

    void Load(const ChatVO& vo) {
        playerId = vo.playerId;
        opponentId = vo.opponentId;
        // Needs the new opponentId, so the ids are stored first.
        clearUnreadMessagesSignal->Dispatch(opponentId);
        if (!vo.isChatEnabled) clearActiveChatSignal->Dispatch(opponentId);
        view.Load(vo);
    }

    /// The bubble shows at once, and stays even if the message is then held back; one that can reach nobody says so.
    void Submit() {
        // The guid made here is what a later chatMessageNotSentSignal must carry for MarkNotSent
        // to find this bubble.
        const ChatMessage message{.senderId = playerId,
                                  .recipientId = opponentId,
                                  .text = view.input.Text(),
                                  .timestamp = TimeUtil::unixTimestampMilliseconds(),
                                  .guid = Random::Guid()};
        // Empty text leaves no bubble and sends nothing. A text of spaces alone is not empty and
        // does go out.
        if (message.text.empty()) return;
        // The row is added before the dispatch, so a "not sent" answer raised during the dispatch
        // already finds its guid in the list.
        view.AddMessage(message, true);
        view.input.SetText("");
        sendChatMessageSignal->Dispatch(message);
    }

    Inject<IChatModel> chatModel;
    Inject<Multiplayer::UpdateChatView> updateChatView;
    Inject<ChallengeAcceptedSignal> challengeAcceptedSignal;
    Inject<DisplayChatMessageSignal> displayChatMessageSignal;
    Inject<UpdateFriendOnlineStatusSignal> updateFriendOnlineStatusSignal;
    Inject<UpdateFriendPicSignal> updateFriendPicSignal;
    Inject<SendChatMessageSignal> sendChatMessageSignal;
    Inject<ChatMessageNotSentSignal> chatMessageNotSentSignal;
    Inject<ClearActiveChatSignal> clearActiveChatSignal;
    Inject<ClearUnreadMessagesSignal> clearUnreadMessagesSignal;
    Inject<FullScreenChatClosedSignal> fullScreenChatClosedSignal;

    std::string playerId;
    std::string opponentId;
};

} // namespace

void BindChat(Context& context) {
    context.AddViewOnDemand<ChatView, ChatMediator>(Layer::Dialogs);
}

} // namespace Quorvex
