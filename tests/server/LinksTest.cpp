/*
 * Plays the client's end of one "/link" socket that carries several sockets as numbered channels.
 * A frame starts with the channel's number, then "+" to open it with a target and headers, ":" to
 * carry text, or "-" to end or refuse it. OpenLink yields the id that later SocketMessage and
 * SocketClosed calls need, and what the server sends back collects in the LinkPeer until a test
 * takes it.
 */
#include "server/ServerFixture.h"
#include "wire/Link.h"

namespace Quorvex::Server {
namespace {

using namespace testing;

/// The client's end of a link, which keeps each frame as it came.
struct LinkPeer : Wire::ISocketPeer {
    void Send(std::string text) override { frames.push_back(std::move(text)); }
    void Close() override { closed = true; }

    // Empties the list as it returns it, so each expectation sees just the frames since the last
    // call.
    std::vector<std::string> Take() { return std::exchange(frames, {}); }

    std::vector<std::string> frames;
    bool closed = false;
};

class LinksTest : public ServerTest {
protected:
    Wire::SocketId OpenLink(const std::shared_ptr<LinkPeer>& peer) {
        return server.SocketOpened({.target = "/link"}, peer);
    }

    // Opening(3, "/link") gives "3+" followed by an object with that target and an empty header
    // array.
    static std::string Opening(int channel, const std::string& target, const Json& headers = Json::array()) {
        return std::to_string(channel) + "+" + Json{{"target", target}, {"headers", headers}}.dump();
    }

    // Asks for a token at each call, and throws if the reply has none, so a failed sign-in is not
    // mistaken for a link fault.
    std::string Hello() {
        return Json{{"op", "hello"}, {"username", ann.id}, {"token", ann.Account("GetRealtimeToken").at("token")}}
            .dump();
    }
};

TEST_F(LinksTest, ALinkCarriesTheRoomsAndTheHubAsChannelsOfTheirOwn) {
    const auto peer = std::make_shared<LinkPeer>();
    const Wire::SocketId link = OpenLink(peer);
    server.SocketMessage(link, Opening(1, "/rooms"));
    server.SocketMessage(link, "1:" + Hello());
    const std::string hubToken = Json::parse(ann.Request("POST", "/api/negotiate").body).at("accessToken");
    // The hub wants the token in the query and the ticket and user id as headers; channel 5 below
    // repeats the token without the headers and is refused.
    server.SocketMessage(link, Opening(2, "/api/hub?access_token=" + hubToken,
                                       Json::array({Json::array({"x-session-ticket", ann.ticket}),
                                                    Json::array({"x-ms-signalr-user-id", ann.id})})));
    // SignalR ends each JSON message with the byte 0x1E, and answers a good handshake with an
    // empty object ended the same way.
    server.SocketMessage(link, "2:{\"protocol\":\"json\",\"version\":1}\x1e");
    const auto frames = peer->Take();
    ASSERT_THAT(frames, ElementsAre(StartsWith("1:{\"op\":\"welcome\""), "2:{}\x1e"));

    // Refused: a link inside a link, an unknown place, a number used before, and a hub without its credentials.
    server.SocketMessage(link, Opening(3, "/link"));
    server.SocketMessage(link, Opening(4, "/nowhere"));
    server.SocketMessage(link, Opening(2, "/rooms"));
    server.SocketMessage(link, Opening(5, "/api/hub?access_token=" + hubToken));
    EXPECT_THAT(peer->Take(), ElementsAre("3-", "4-", "2-", "5-"));

    // A channel that the client ends is the end of that socket alone.
    server.SocketMessage(link, "2-");
    server.SocketMessage(link, "1:{\"op\":\"ping\"}");
    EXPECT_THAT(peer->Take(), ElementsAre(StartsWith("1:{\"op\":\"pong\"")));
    EXPECT_FALSE(peer->closed);

    server.SocketMessage(link, "no channel");
    EXPECT_TRUE(peer->closed) << "a client that speaks nonsense loses the link";
}

TEST_F(LinksTest, TheEndOfALinkEndsItsChannelsAndALinkWithoutOneIsClosed) {
    const auto peer = std::make_shared<LinkPeer>();
    const Wire::SocketId link = OpenLink(peer);
    server.SocketMessage(link, Opening(1, "/rooms"));
    server.SocketMessage(link, "1:" + Hello());
    // Drops the welcome, so that the check on this peer after the link has ended finds only late
    // frames.
    peer->Take();
    server.SocketClosed(link);

    // The rooms saw the link go: a new one is the player's only link, with nobody to refuse.
    const auto next = std::make_shared<LinkPeer>();
    const Wire::SocketId again = OpenLink(next);
    server.SocketMessage(again, Opening(7, "/rooms"));
    server.SocketMessage(again, "7:" + Hello());
    EXPECT_THAT(next->Take(), ElementsAre(StartsWith("7:{\"op\":\"welcome\"")));
    EXPECT_THAT(peer->Take(), IsEmpty()) << "the old link hears nothing more";

    // No channel is opened on this link. The clock stops one second short of the limit, then
    // reaches it exactly, which is already enough to close it.
    const auto lonely = std::make_shared<LinkPeer>();
    OpenLink(lonely);
    Skip(Wire::Link::LonelyLimitMs - 1000);
    EXPECT_FALSE(lonely->closed);
    Skip(1000);
    EXPECT_TRUE(lonely->closed);
}

} // namespace
} // namespace Quorvex::Server
