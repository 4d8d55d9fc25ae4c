#pragma once

#include "widgets/Controls.h"
#include "wire/Text.h"

namespace Quorvex::Multiplayer {

/// A chat line that shows beside its author for a few seconds.
class GameChatBubble : public View {
public:
    using View::View;

    void Say(const std::string& text);

private:
    void OnDisable() override;
};

/// Chat without leaving the board: a field that opens over the bottom bar, both sides' bubbles, and the unread count.
class ChatStrip : public View {
public:
    explicit ChatStrip(View* screen);

    void Reset();
    void ChatMute(bool isMute) const;
    void ShowUnread(int count) const;

    GameChatBubble opponentChatBubble;
    GameChatBubble playerChatBubble;

    Signal<std::string> chatSubmitSignal; ///< Never empty.
    Signal<> openChatDlgSignal;
    Signal<> muteClickedSignal;

private:
    void OnSubmit();

    Label unreadMessagesIndicator;
    Node chatInputContainer{this, "chatInputContainer"};
    TextField inputField{this, "inputField", Quorvex::Wire::Text::MaxChatLetters};
    Button chatOnButton{this, "chatOnButton"};
    Button chatOffButton{this, "chatOffButton"};
};

} // namespace Quorvex::Multiplayer
