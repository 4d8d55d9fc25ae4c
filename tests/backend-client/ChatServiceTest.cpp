/*
 * Checks that ChatService drives its client by the clock only between the connected and
 * disconnected signals, which the test fires by hand on a mock.
 */
#include "backend-client/chat/ChatService.h"

#include <gmock/gmock.h>

namespace VeltriaSDK {
namespace {

using namespace testing;

struct ChatClient : IChatClient {
    MOCK_METHOD(bool, Connect, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, Service, (), (override));
    MOCK_METHOD(bool, CanChat, (), (const, override));
    MOCK_METHOD(bool, CanChatInChannel, (const std::string&), (const, override));
    MOCK_METHOD(bool, SetOnlineStatus, (int), (override));
    MOCK_METHOD(bool, Subscribe, (const std::string&, int, int, bool), (override));
    MOCK_METHOD(bool, Unsubscribe, (const Texts&), (override));
    MOCK_METHOD(bool, PublishMessage, (const std::string&, const std::string&), (override));
    MOCK_METHOD(bool, SendPrivateMessage, (const std::string&, const std::string&), (override));
    MOCK_METHOD(bool, AddFriends, (const Texts&), (override));
    MOCK_METHOD(bool, RemoveFriends, (const Texts&), (override));
};

TEST(ChatService, ServesTheClientOnceASecondWhileConnectedAndSendsOnlyWhenItCan) {
    // Unset calls on a nice mock return false without a warning, so CanChat and CanChatInChannel
    // refuse and the message below must stop before the client.
    NiceMock<ChatClient> client;
    ChatService chat(client);
    EXPECT_CALL(client, Connect("P1", "token")).WillOnce(Return(true));
    EXPECT_CALL(client, SetOnlineStatus(2));
    // One call a second over 3.5 seconds makes 3. The 3 seconds after the disconnect must add
    // none.
    EXPECT_CALL(client, Service()).Times(3);
    EXPECT_CALL(client, PublishMessage(_, _)).Times(0);

    chat.Connect("P1", "token");
    client.connected.Dispatch();
    Quorvex::Clock::Advance(3.5);
    EXPECT_FALSE(chat.PublishMessage("unjoined", "hello"));
    client.disconnected.Dispatch();
    Quorvex::Clock::Advance(3);
}

} // namespace
} // namespace VeltriaSDK
