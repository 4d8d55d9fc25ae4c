#pragma once

#include <cstdint>

/// Names and limits of the push-message hub. The messages are described in docs/protocol.md.
namespace Quorvex::Wire::Hub {

inline constexpr char RecordSeparator = '\x1e';
inline constexpr char AccessTokenParameter[] = "access_token";

inline constexpr std::int64_t HeartbeatMs = 15000;
inline constexpr std::int64_t SilenceLimitMs = 35000;

/// The "type" of a record.
enum RecordType : int { Invocation = 1, Ping = 6, Close = 7 };

inline constexpr char Target[] = "OnMessageRecieved";
inline constexpr char UserMessage[] = "UserMessage";

/// The "msgDataType" of a user message.
namespace DataType {
inline constexpr char MatchInvite[] = "MatchInviteMessageData";
inline constexpr char OnlineStatus[] = "OnlineStatusNotifyMessageData";
inline constexpr char FriendsSync[] = "NotifyFriendsSync";
inline constexpr char MatchSettled[] = "MatchSettledMessageData";
inline constexpr char Unassigned[] = "Unassigned";
} // namespace DataType

} // namespace Quorvex::Wire::Hub
