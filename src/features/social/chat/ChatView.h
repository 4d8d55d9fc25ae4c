/*
 * Declares the chat screen and its message row. The mediator uses the public controls and methods,
 * while the rows, the two profiles and the set of days stay private, because AddMessage and
 * ClearMessages must change them together.
 */
#pragma once

#include "contracts/models/ProfileVO.h"
#include "contracts/social/ChatSignals.h"
#include "utils/DateTime.h"
#include "widgets/Avatar.h"
#include "widgets/Controls.h"
#include "widgets/ScrollList.h"
#include "wire/Text.h"

#include <set>

namespace Quorvex {

/// One message of the conversation, under the header of its day when it is that day's first.
struct ChatMessageRow : View {
    Label dayHeader{this, "dayHeader"};
    Avatar author{this, "author"};
    Label message{this, "messageText"};
    Label time{this, "messageTime"};
    // Ties the row to its message, so that MarkNotSent can find it after sending.
    std::string guid;
};

/// The full-screen conversation with one other player.
class ChatView : public View {
public:
    void Load(const ChatVO& vo);
    void AddMessage(const ChatMessage& message, bool isPlayer);
    void ClearMessages();
    void MarkNotSent(const std::string& guid);
    void ShowOpponentPicture(const Picture& picture);
    void EnableChat(bool enabled) const { Set("chatEnabled", enabled); }
    void ShowMuted(bool muted) const { Set("muted", muted); }

    Avatar opponentAvatar{this, "opponentAvatar"};
    TextField input{this, "chatInput", Quorvex::Wire::Text::MaxChatLetters};
    Button sendButton{this, "sendButton"};
    Button backButton{this, "backButton"};
    Button clearButton{this, "clearButton"};
    Button muteButton{this, "muteButton"};

private:
    // Covers the rows that were added while the view was hidden.
    void OnEnable() override { ScrollToEnd(); }
    Routine ScrollToEnd();

    Label opponentName{this, "opponentName"};
    ScrollList<ChatMessageRow> messages{this, "messages"};
    Node defaultInfo{this, "defaultInfo"};

    ProfileVO player;
    ProfileVO opponent;
    // Local dates that already have a visible header among the present rows; it is empty whenever
    // the list is.
    std::set<DateTime> daysWithHeader;
};

} // namespace Quorvex
