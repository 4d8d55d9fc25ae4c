/*
 * Checks how several channels share one WebSocket through SocketLink, using fake sockets that the
 * test opens, feeds and breaks by dispatching their events. On the wire a channel's number comes
 * first, followed by + to open it, - to close it or : before a message. The fixture writes what
 * each channel hears into one list, while each fake socket keeps what was sent through it.
 */
#include "backend-client/transport/SocketLink.h"

#include <gmock/gmock.h>

namespace VeltriaSDK {
namespace {

using namespace Quorvex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// WebSockets that open, speak and break when the test says so.
struct ScriptedSockets : IWebSocketClient {
    // The owner's open list holds the sockets that are alive, because destruction removes them.
    // Close does nothing, so a test sees a socket go when the link destroys it.
    struct Socket : IWebSocket {
        explicit Socket(ScriptedSockets& owner) : owner(owner) {}
        ~Socket() override { std::erase(owner.open, this); }
        void Send(const std::string& message) override { sent.push_back(message); }
        void Close() override {}

        ScriptedSockets& owner;
        std::vector<std::string> sent;
    };

    std::unique_ptr<IWebSocket> Connect(const std::string& url, const HttpHeaders&) override {
        urls.push_back(url);
        auto socket = std::make_unique<Socket>(*this);
        open.push_back(socket.get());
        return socket;
    }

    std::vector<std::string> urls;
    std::vector<Socket*> open;
};

struct SocketLinkTest : testing::Test, Owner {
    std::unique_ptr<IWebSocket> Open(const std::string& name, const std::string& target) {
        // Listeners are attached after link.Open returns, so "opened" must not be told inside that
        // call. On a socket that is already open it comes once the clock moves.
        auto channel = link.Open(target, {{"x-name", name}});
        Listen(channel->opened, [this, name] { heard.push_back(name + " opened"); });
        Listen(channel->messageReceived, [this, name](const std::string& text) { heard.push_back(name + " " + text); });
        Listen(channel->closed,
               [this, name](const std::string& reason) { heard.push_back(name + " closed: " + reason); });
        return channel;
    }

    ScriptedSockets::Socket& Socket() const { return *sockets.open.at(0); }

    // Declared before the link so that it is destroyed after it; sockets the link still holds
    // remove themselves from this list.
    ScriptedSockets sockets;
    SocketLink link{sockets, "ws://server/link"};
    std::vector<std::string> heard;
};

TEST_F(SocketLinkTest, ChannelsShareOneSocketAndEachHearsItsOwnFrames) {
    auto rooms = Open("rooms", "/rooms");
    auto hub = Open("hub", "/api/hub?access_token=t");
    rooms->Send("dropped, since nothing is open yet");
    Socket().opened.Dispatch();
    Clock::Advance(0.1);
    rooms->Send("hello");
    Socket().messageReceived.Dispatch("2:{}");
    Socket().messageReceived.Dispatch("1:welcome");
    Socket().messageReceived.Dispatch("9:for a channel that never was");
    EXPECT_THAT(sockets.urls, ElementsAre("ws://server/link"));
    EXPECT_THAT(Socket().sent,
                ElementsAre(R"(1+{"target":"/rooms","headers":[["x-name","rooms"]]})",
                            R"(2+{"target":"/api/hub?access_token=t","headers":[["x-name","hub"]]})", "1:hello"));
    EXPECT_THAT(heard, ElementsAre("rooms opened", "hub opened", "hub {}", "rooms welcome"));

    heard.clear();
    // Dropping hub sends "2-", but the server's own "1-" is not answered with another. The new
    // channel gets number 3 although its target was used before, so late frames for 1 cannot reach
    // it.
    hub.reset();
    Socket().messageReceived.Dispatch("1-");
    auto again = Open("again", "/rooms");
    Clock::Advance(0.1);
    EXPECT_THAT(std::vector(Socket().sent.begin() + 3, Socket().sent.end()), ElementsAre("2-", StartsWith("3+{")));
    EXPECT_THAT(heard, ElementsAre("rooms closed: Closed by the server", "again opened"));
}

TEST_F(SocketLinkTest, ABreakClosesEveryChannelEvenWhenAHandlerDestroysAnother) {
    auto rooms = Open("rooms", "/rooms");
    auto hub = Open("hub", "/api/hub");
    Socket().opened.Dispatch();
    Clock::Advance(0.1);
    // The handler destroys hub while the link is still telling its channels about the break. The
    // link has to cope with that, and hub, being gone, hears nothing.
    Listen(rooms->closed, [&] { hub.reset(); });
    Socket().closed.Dispatch("The network is not reachable");
    EXPECT_THAT(heard, ElementsAre("rooms opened", "hub opened", "rooms closed: The network is not reachable"));
    EXPECT_THAT(sockets.open, IsEmpty());

    heard.clear();
    rooms = Open("rooms", "/rooms");
    EXPECT_EQ(sockets.urls.size(), 2u) << "a new socket for the new channel";
}

TEST_F(SocketLinkTest, TheSocketClosesALittleAfterItsLastChannel) {
    auto rooms = Open("rooms", "/rooms");
    Socket().opened.Dispatch();
    rooms.reset();
    // The second release comes 4 seconds after the first and starts the wait afresh. The socket is
    // still open 4 seconds later, 8 after the first release, and gone at 5.5.
    Clock::Advance(4);
    rooms = Open("rooms", "/rooms");
    rooms.reset();
    Clock::Advance(4);
    EXPECT_EQ(sockets.open.size(), 1u) << "kept over a quick replacement";
    Clock::Advance(1.5);
    EXPECT_THAT(sockets.open, IsEmpty());
    EXPECT_EQ(sockets.urls.size(), 1u);
}

} // namespace
} // namespace VeltriaSDK
