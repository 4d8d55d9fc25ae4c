#pragma once

#include "core/Signal.h"

#include <string>
#include <vector>

namespace VeltriaSDK {

using Texts = std::vector<std::string>;

/// What a realtime chat service reports, and `ChatService` passes on unchanged.
struct ChatReports {
    Quorvex::Signal<Texts, std::vector<bool>> OnChannelSubscribed; ///< channels, results
    Quorvex::Signal<Texts> OnChannelUnsubscribed;
    Quorvex::Signal<Texts, Texts, std::string> OnReceivePublicMessage;              ///< senders, messages, channel
    Quorvex::Signal<std::string, std::string, std::string> OnReceivePrivateMessage; ///< sender, message, channel
    Quorvex::Signal<std::string, int, bool, std::string> OnFriendStatusUpdate; ///< user, status, gotMessage, message
    Quorvex::Signal<std::string, std::string> OnUserSubscribedToChannel;       ///< channel, user
    Quorvex::Signal<std::string, std::string> OnUserUnsubscribedToChannel;     ///< channel, user
};

/// The client of a realtime chat service. Each flag says whether the request was sent.
class IChatClient : public ChatReports {
public:
    virtual ~IChatClient() = default;

    virtual bool Connect(const std::string& username, const std::string& token) = 0;
    /// Does the network work, and raises the reports.
    virtual void Service() = 0;
    virtual bool CanChat() const = 0;
    virtual bool CanChatInChannel(const std::string& channel) const = 0;

    virtual bool SetOnlineStatus(int status) = 0;
    virtual bool Subscribe(const std::string& channel, int lastMessageId, int historyCount,
                           bool publishSubscribers) = 0;
    virtual bool Unsubscribe(const Texts& channels) = 0;
    virtual bool PublishMessage(const std::string& channel, const std::string& message) = 0;
    virtual bool SendPrivateMessage(const std::string& receiver, const std::string& message) = 0;
    virtual bool AddFriends(const Texts& userIds) = 0;
    virtual bool RemoveFriends(const Texts& userIds) = 0;

    Quorvex::Signal<> connected;
    Quorvex::Signal<> disconnected;
};

} // namespace VeltriaSDK
