#pragma once

#include "contracts/models/ChatMessage.h"

#include <map>
#include <optional>

namespace Quorvex {

/// The conversations with opponents and their unread counts, kept in save files.
class IChatModel {
public:
    virtual ~IChatModel() = default;

    std::map<std::string, int> hasUnreadMessages; ///< By opponent id; no entry when everything is read.
    std::string lastSavedChatIdOnLaunch;          ///< The newest received message when the files were read.
    std::optional<std::string> activeChatId;      ///< The opponent whose chat is open.
    bool hasEngagedChat = false;
    bool isMute = false;

    /// Returns whether the message was added: not while muted, and not a backup message that is already there.
    virtual bool AddChat(const std::string& opponentId, const ChatMessage& message, bool isBackupMessage) = 0;
    /// The reference holds until the next models reset.
    virtual const ChatMessages& GetChat(const std::string& opponentId) = 0;
    virtual void ClearChat(const std::string& opponentId) = 0;
};

} // namespace Quorvex
