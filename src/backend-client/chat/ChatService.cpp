/*
 * Drives a chat client by serving it once a second, and turns its connection changes into this
 * service's signals. Connect starts the serving loop and a disconnect report ends it, so the
 * client is not served again until the next Connect.
 */
#include "backend-client/chat/ChatService.h"

#include "backend-client/Errors.h"

#include <limits>

namespace VeltriaSDK {

namespace {
constexpr int OnlineStatus = 2;
constexpr double ServicePeriodSeconds = 1;
} // namespace

ChatService::ChatService(IChatClient& chatClient) : reports(chatClient), client(chatClient) {
    Listen(client.connected, [this] {
        client.SetOnlineStatus(OnlineStatus);
        OnChatConnectSuccess.Dispatch();
    });
    Listen(client.disconnected, [this] {
        StopAllRoutines();
        OnChatDisconnect.Dispatch("Chat module has been disconnected");
    });
}

void ChatService::Connect(const std::string& userId, const std::string& token) {
    // Ends the loop of an earlier Connect, which would otherwise serve the client alongside the
    // new one.
    StopAllRoutines();
    Serve();
    if (!client.Connect(userId, token)) {
        OnChatConnectFailure.Dispatch(Quorvex::ToString(Errors::Connection::ConnectionFailed));
    }
}

bool ChatService::SubscribeToChannel(const std::string& channel) {
    return client.Subscribe(channel, 0, std::numeric_limits<int>::max(), true);
}

bool ChatService::PublishMessage(const std::string& channel, const std::string& message) {
    // False means either that the channel is not ready or that the client did not send.
    return client.CanChatInChannel(channel) && client.PublishMessage(channel, message);
}

bool ChatService::SendPrivateMessage(const std::string& receiver, const std::string& message) {
    return client.CanChat() && client.SendPrivateMessage(receiver, message);
}

Quorvex::Routine ChatService::Serve() {
    for (;;) {
        // The wait comes first, so the first service falls a second after Connect.
        co_await Quorvex::Seconds(ServicePeriodSeconds);
        client.Service();
    }
}

} // namespace VeltriaSDK
