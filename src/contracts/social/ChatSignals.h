#pragma once

#include "contracts/models/ChatMessage.h"
#include "core/Signal.h"
#include "platform/Picture.h"

#include <string>

namespace Quorvex {

/// Fills the chat with one other player.
struct ChatVO {
    ChatMessages chatMessages;
    bool hasUnreadMessages = false;
    int unreadMessagesCount = 0;
    bool inGame = false;
    bool isChatEnabled = false;
    bool isMute = false;

    std::string playerId;
    Picture playerProfilePic;
    std::string avatarId;
    std::string avatarBgColorId;
    Picture playerLeagueBorder;
    bool playerDailyEventRing = false;

    std::string opponentId;
    std::string opponentName;
    Picture opponentProfilePic;
    std::string oppAvatarId;
    std::string oppAvatarBgColorId;
    Picture opponentLeagueBorder;
    bool opponentDailyEventRing = false;
    bool isOnline = false;
    bool isActive = false;
};

struct LoadChatSignal : Signal<std::string, bool> {}; ///< The other player's id, in a game.
struct SendChatMessageSignal : Signal<ChatMessage> {};
struct ChatMessageNotSentSignal : Signal<std::string> {};       ///< The guid of a message that could reach nobody.
struct ReceiveChatMessageSignal : Signal<ChatMessage, bool> {}; ///< Message, restored from the backup.
struct DisplayChatMessageSignal : Signal<ChatMessage> {};
struct FullScreenChatClosedSignal : Signal<> {};
struct ClearActiveChatSignal : Signal<std::string> {};             ///< The other player's id.
struct ClearUnreadMessagesSignal : Signal<std::string> {};         ///< The other player's id.
struct AddUnreadMessagesToBarSignal : Signal<std::string, int> {}; ///< Friend id, unread messages.
struct ClearUnreadMessagesFromBarSignal : Signal<std::string> {};  ///< Friend id.

} // namespace Quorvex
