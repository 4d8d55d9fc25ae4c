#pragma once

#include "backend-client/chat/IChatClient.h"
#include "core/Routine.h"

namespace VeltriaSDK {

/// Channels, private messages and friends' status over a chat service. The chat of a match does not use it: that is
/// a match event.
class ChatService : public Quorvex::Owner {
public:
    explicit ChatService(IChatClient& client);

    void Connect(const std::string& userId, const std::string& token);

    bool SubscribeToChannel(const std::string& channel);
    bool UnsubscribeFromChannels(const Texts& channels) { return client.Unsubscribe(channels); }
    bool PublishMessage(const std::string& channel, const std::string& message);
    bool SendPrivateMessage(const std::string& receiver, const std::string& message);
    bool AddFriends(const Texts& userIds) { return client.AddFriends(userIds); }
    bool RemoveFriends(const Texts& userIds) { return client.RemoveFriends(userIds); }

    Quorvex::Signal<> OnChatConnectSuccess;
    Quorvex::Signal<std::string> OnChatConnectFailure;
    Quorvex::Signal<std::string> OnChatDisconnect;
    ChatReports& reports;

private:
    Quorvex::Routine Serve();

    IChatClient& client;
};

} // namespace VeltriaSDK
