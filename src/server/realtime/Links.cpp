/*
 * Carries many numbered channels over one socket and shows each to GameServer as a socket of its
 * own. Receive splits a frame into channel number, sign and content, then opens, feeds or closes
 * that channel; Channel puts the same prefix on what the server sends back. Both directions share
 * the link's channel map: whichever side closes first erases the entry, and later calls for that
 * channel find nothing.
 */
#include "server/realtime/Links.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "server/support/CallError.h"
#include "server/support/Fields.h"
#include "server/support/Text.h"
#include "wire/Calls.h"
#include "wire/Link.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Quorvex::Server {

namespace Frame = Wire::Link;

/// What the server behind holds of a channel. Closing it tells the client, and the server expects nothing more of it.
class Links::Channel final : public Wire::ISocketPeer {
public:
    Channel(const std::shared_ptr<Links::Link>& link, std::uint32_t number) : link(link), number(number) {}

    // Text "hi" on channel 7 goes out as 7, the data sign, then hi; once the channel is off the
    // link, the text is dropped.
    void Send(std::string text) override {
        if (const auto alive = Alive()) alive->peer->Send(std::to_string(number) + Frame::Data + text);
    }

    void Close() override {
        const auto alive = Alive();
        if (!alive) return;
        alive->channels.erase(number);
        if (alive->channels.empty()) alive->lonelySince = Clock::UtcMilliseconds();
        alive->peer->Send(std::to_string(number) + Frame::Close);
    }

private:
    /// The link while this channel is still on it.
    std::shared_ptr<Links::Link> Alive() const {
        // Being in the map is enough, since OpenChannel never accepts a number twice on one link.
        // Drop empties the map, so this also fails for a link that a caller still holds.
        auto alive = link.lock();
        return alive && alive->channels.contains(number) ? alive : nullptr;
    }

    // Weak, so a channel that the server keeps does not keep a dropped link alive.
    const std::weak_ptr<Links::Link> link;
    const std::uint32_t number;
};

void Links::Open(Wire::SocketId socket, std::shared_ptr<Wire::ISocketPeer> peer) {
    // The time starts now, so Tick also closes a link that never opens a channel.
    links[socket] = std::make_shared<Link>(Link{std::move(peer), {}, Clock::UtcMilliseconds(), 0});
}

bool Links::Receive(Wire::SocketId socket, std::string_view text) {
    const auto found = links.find(socket);
    if (found == links.end()) return false;

    // Shares ownership, so the link outlives its entry if a server call below leads to Drop.
    const std::shared_ptr<Link> link = found->second;
    std::uint32_t channel = 0;
    const auto [sign, error] = std::from_chars(text.data(), text.data() + text.size(), channel);
    // No digits, overflow, channel 0 or nothing after the number ends the whole link. The end
    // check must come before *sign is read below.
    if (error != std::errc() || sign == text.data() + text.size() || channel == 0 || channel > Frame::MaxChannel) {
        Log::Warning("A link sent a frame without a channel; it is closed");
        Close(socket);
        return true;
    }
    const std::string_view content = text.substr(sign + 1 - text.data());
    const auto open = link->channels.find(channel);
    if (*sign == Frame::Open) {
        OpenChannel(link, channel, content);
    } else if (*sign == Frame::Data && open != link->channels.end() && open->second != 0) {
        // An inner id of 0 means SocketOpened has not returned yet, so there is no socket to feed.
        server.SocketMessage(open->second, content);
    } else if (*sign == Frame::Close && open != link->channels.end()) {
        const Wire::SocketId inner = open->second;
        link->channels.erase(open);
        if (link->channels.empty()) link->lonelySince = Clock::UtcMilliseconds();
        server.SocketClosed(inner);
    }
    // Anything else is for a channel that has just been closed here, or of a kind that a later client may send.
    return true;
}

void Links::OpenChannel(const std::shared_ptr<Link>& link, std::uint32_t channel, std::string_view opening) {
    Wire::HttpRequest request;
    try {
        const Json json = ParseObject(opening);
        const Fields fields(json);
        request.target = fields.Text("target", Fields::LongText);
        for (const Json& header : fields.List("headers")) {
            if (!header.is_array() || header.size() != 2 || !header[0].is_string() || !header[1].is_string())
                throw BadRequest("A header is a name and a value");
            request.headers.emplace_back(header[0], header[1]);
        }
    } catch (const CallError& error) {
        Log::Warning("A link's channel was refused: {}", error.what());
        // The empty target makes the check below refuse this channel, while the link stays up.
        request.target.clear();
    }
    const bool isNested = Target(request.target).path == Wire::Path::Link;
    // Numbers must rise: after channel 4, a 4 or 3 is refused and a 9 may open. A refused number
    // leaves lastChannel as it was.
    if (request.target.empty() || isNested || channel <= link->lastChannel ||
        link->channels.size() >= Frame::MaxChannels) {
        link->peer->Send(std::to_string(channel) + Frame::Close);
        return;
    }
    link->lastChannel = channel;
    // Entered before the call, because Channel can send or close during SocketOpened only while
    // its number is in the map.
    link->channels[channel] = 0;
    const Wire::SocketId inner = server.SocketOpened(request, std::make_shared<Channel>(link, channel));
    // The server behind may have closed it within the call.
    if (const auto still = link->channels.find(channel); still != link->channels.end()) still->second = inner;
}

void Links::Close(Wire::SocketId socket) {
    links.at(socket)->peer->Close();
    Drop(socket);
}

void Links::Drop(Wire::SocketId socket) {
    // Extracting the entry makes a second Drop of the same socket do nothing.
    const auto dropped = links.extract(socket);
    if (!dropped) return;
    // Taken first, so that a channel that the server behind closes meanwhile says nothing.
    const auto channels = std::exchange(dropped.mapped()->channels, {});
    for (const auto& [number, inner] : channels)
        if (inner != 0) server.SocketClosed(inner);
}

void Links::Tick(std::int64_t now) {
    // Gathered first, since Close erases from links and would invalidate the iteration.
    std::vector<Wire::SocketId> lonely;
    for (const auto& [socket, link] : links) {
        if (link->channels.empty() && now - link->lonelySince >= Frame::LonelyLimitMs) lonely.push_back(socket);
    }
    for (const Wire::SocketId socket : lonely)
        Close(socket);
}

} // namespace Quorvex::Server
