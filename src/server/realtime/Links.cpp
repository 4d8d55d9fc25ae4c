#include "server/realtime/Links.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "server/GameServer.h"
#include "server/support/CallError.h"
#include "server/support/Fields.h"
#include "server/support/Text.h"
#include "wire/Calls.h"
#include "wire/Link.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <map>
#include <mutex>

namespace Quorvex::Server {

namespace Frame = Wire::Link;

/// One link socket, and its channels by the client's numbers. A channel's socket is empty while it is being opened.
class Links::Link final : public ServerSocket, public std::enable_shared_from_this<Link> {
public:
    Link(Links& owner, std::shared_ptr<Wire::ISocketPeer> peer) : owner(owner), peer(std::move(peer)) {}

    bool Message(std::string_view text, const std::function<void()>& resume) override;
    void Closed() override;

    /// Whether it has been without a channel since `before`.
    bool IsLonely(std::int64_t before) {
        const std::lock_guard lock(mutex);
        return channels.empty() && lonelySince <= before;
    }
    /// Ends the channel on the server's word. Returns whether it was open.
    bool CloseChannel(std::uint32_t number) {
        const std::lock_guard lock(mutex);
        if (channels.erase(number) == 0) return false;
        if (channels.empty()) lonelySince = Clock::UtcMilliseconds();
        return true;
    }
    bool HasChannel(std::uint32_t number) {
        const std::lock_guard lock(mutex);
        return channels.contains(number);
    }

    Links& owner;
    const std::shared_ptr<Wire::ISocketPeer> peer;

private:
    void OpenChannel(std::uint32_t channel, std::string_view opening);
    /// Closes the link after a frame that is not of the protocol.
    void Refuse(const std::string& why);

    std::mutex mutex;
    std::map<std::uint32_t, std::shared_ptr<ServerSocket>> channels;
    std::int64_t lonelySince = Clock::UtcMilliseconds();
    /// Numbers only grow, so that what is left of a closed channel never reaches a new one.
    std::uint32_t lastChannel = 0;
};

/// What the server holds of a channel, on any thread. Closing it tells the client, and the server expects nothing
/// more of it.
class Links::Channel final : public Wire::ISocketPeer {
public:
    Channel(const std::shared_ptr<Link>& link, std::uint32_t number) : link(link), number(number) {}

    void Send(std::string text) override {
        const auto alive = link.lock();
        if (alive && alive->HasChannel(number)) alive->peer->Send(std::to_string(number) + Frame::Data + text);
    }

    void Close() override {
        const auto alive = link.lock();
        if (alive && alive->CloseChannel(number)) alive->peer->Send(std::to_string(number) + Frame::Close);
    }

private:
    const std::weak_ptr<Link> link;
    const std::uint32_t number;
};

bool Links::Link::Message(std::string_view text, const std::function<void()>& resume) {
    std::uint32_t channel = 0;
    const auto [sign, error] = std::from_chars(text.data(), text.data() + text.size(), channel);
    if (error != std::errc() || sign == text.data() + text.size() || channel == 0 || channel > Frame::MaxChannel) {
        Refuse("A link sent a frame without a channel; it is closed");
        return true;
    }
    const std::string_view content = text.substr(sign + 1 - text.data());
    std::shared_ptr<ServerSocket> inner;
    bool closes = false;
    {
        const std::lock_guard lock(mutex);
        const auto open = channels.find(channel);
        if (open != channels.end() && *sign == Frame::Data) inner = open->second;
        if (open != channels.end() && *sign == Frame::Close) {
            inner = open->second;
            closes = true;
            channels.erase(open);
            if (channels.empty()) lonelySince = Clock::UtcMilliseconds();
        }
    }
    if (*sign == Frame::Open) {
        OpenChannel(channel, content);
    } else if (inner && closes) {
        inner->Closed();
    } else if (inner) {
        // The channel's own socket may hold the link's next frame back until the server's thread is done with it.
        return inner->Message(content, resume);
    }
    // Anything else is for a channel that has just been closed here, or of a kind that a later client may send.
    return true;
}

void Links::Link::OpenChannel(std::uint32_t channel, std::string_view opening) {
    Wire::HttpRequest request;
    std::string refusal;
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
        refusal = error.what();
        request.target.clear();
    }
    if (!refusal.empty()) {
        owner.server.OnServerThread([refusal] { Log::Warning("A link's channel was refused: {}", refusal); });
    }
    const bool isNested = Target(request.target).path == Wire::Path::Link;
    bool taken = false;
    {
        const std::lock_guard lock(mutex);
        taken = !request.target.empty() && !isNested && channel > lastChannel && channels.size() < Frame::MaxChannels;
        if (taken) {
            lastChannel = channel;
            channels[channel] = nullptr;
        }
    }
    if (!taken) {
        peer->Send(std::to_string(channel) + Frame::Close);
        return;
    }
    auto inner = owner.server.OpenSocket(request, std::make_shared<Channel>(shared_from_this(), channel));
    // The server may have closed it within the call.
    const std::lock_guard lock(mutex);
    if (const auto still = channels.find(channel); still != channels.end()) still->second = std::move(inner);
}

void Links::Link::Refuse(const std::string& why) {
    owner.server.OnServerThread([why] { Log::Warning("{}", why); });
    peer->Close();
    Closed();
}

void Links::Link::Closed() {
    std::map<std::uint32_t, std::shared_ptr<ServerSocket>> taken;
    {
        // Taken first, so that a channel that the server closes meanwhile says nothing.
        const std::lock_guard lock(mutex);
        taken.swap(channels);
    }
    for (const auto& [number, inner] : taken)
        if (inner) inner->Closed();
    owner.server.OnServerThread([&owner = owner, self = shared_from_this()] { owner.links.erase(self); });
}

Links::~Links() = default;

std::shared_ptr<ServerSocket> Links::Open(std::shared_ptr<Wire::ISocketPeer> peer) {
    auto link = std::make_shared<Link>(*this, std::move(peer));
    server.OnServerThread([this, link] { links.insert(link); });
    return link;
}

void Links::Tick(std::int64_t now) {
    std::vector<std::shared_ptr<Link>> lonely;
    for (const auto& link : links) {
        if (link->IsLonely(now - Frame::LonelyLimitMs)) lonely.push_back(link);
    }
    for (const auto& link : lonely) {
        link->peer->Close();
        link->Closed();
    }
}

} // namespace Quorvex::Server
