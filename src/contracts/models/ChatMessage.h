#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvex {

/// One chat message, as it is stored and as it is sent.
struct ChatMessage {
    std::string senderId;
    std::string recipientId;
    std::string text;
    std::int64_t timestamp = 0; ///< On the author's device clock.
    std::string guid;

    bool operator==(const ChatMessage&) const = default;
};

/// One conversation, oldest message first.
struct ChatMessages {
    std::vector<ChatMessage> messageList;
};

} // namespace Quorvex
