/*
 * Links the chat strip to the match's chat. OnEnableGameChat stores the two player ids; from then
 * on incoming lines and unread counts are matched against the opponent's id, and outgoing lines
 * carry both. The mute state is kept in the chat model, which a tap flips before the view is
 * redrawn from it.
 */
#include "contracts/match/FindMatchSignals.h"
#include "contracts/models/IChatModel.h"
#include "contracts/multiplayer/GameChatSignals.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "features/multiplayer/screen/ChatStrip.h"
#include "platform/scene/Context.h"

namespace Quorvex::Multiplayer {
namespace {

/// Carries the strip's lines to and from the match's opponent, and nobody else.
class ChatStripMediator : public Mediator<ChatStrip> {
public:
    void OnRegister() override {
        Listen(updateFindViewSignal, [this] { view.Reset(); });
        Listen(enableGameChatSignal, &ChatStripMediator::OnEnableGameChat);
        // The mute state may have changed while the full chat was open, so it is read from the
        // model again.
        Listen(fullScreenChatClosedSignal, [this] { view.ChatMute(chatModel->isMute); });
        Listen(displayChatMessageSignal, [this](const ChatMessage& message) {
            // Lines from other friends come over the same signal, hence the check of the sender.
            // The bubble also needs the strip on screen and some text to show.
            if (view.IsShown() && message.senderId == opponentId && !message.text.empty())
                view.opponentChatBubble.Say(message.text);
        });
        Listen(addUnreadMessagesToBarSignal, [this](const std::string& friendId, int count) {
            if (friendId == opponentId) view.ShowUnread(count);
        });

        Listen(view.chatSubmitSignal, [this](const std::string& text) {
            // Each line gets its own Guid and the UTC time in milliseconds at the moment of
            // sending.
            sendChatMessageSignal->Dispatch({playerId, opponentId, text, Clock::UtcMilliseconds(), Random::Guid()});
        });
        Listen(view.openChatDlgSignal, [this] { loadChatSignal->Dispatch(opponentId, true); });
        Listen(view.muteClickedSignal, [this] {
            // The model changes first because the view is then set from it.
            chatModel->isMute = !chatModel->isMute;
            view.ChatMute(chatModel->isMute);
        });
    }

private:
    void OnEnableGameChat(const ChatVO& vo) {
        playerId = vo.playerId;
        opponentId = vo.opponentId;
        // The flag outranks the number: a count of 3 with hasUnreadMessages false shows as 0,
        // which hides the indicator.
        view.ShowUnread(vo.hasUnreadMessages ? vo.unreadMessagesCount : 0);
        view.ChatMute(vo.isMute);
    }

    // Both are empty until the first OnEnableGameChat, and the next one replaces them.
    std::string playerId;
    std::string opponentId;

    Inject<IChatModel> chatModel;
    Inject<AddUnreadMessagesToBarSignal> addUnreadMessagesToBarSignal;
    Inject<DisplayChatMessageSignal> displayChatMessageSignal;
    Inject<EnableGameChatSignal> enableGameChatSignal;
    Inject<FullScreenChatClosedSignal> fullScreenChatClosedSignal;
    Inject<LoadChatSignal> loadChatSignal;
    Inject<SendChatMessageSignal> sendChatMessageSignal;
    Inject<UpdateFindViewSignal> updateFindViewSignal;
};

} // namespace

void BindChatStrip(Context& context) {
    context.BindMediator<ChatStrip, ChatStripMediator>();
}

} // namespace Quorvex::Multiplayer
