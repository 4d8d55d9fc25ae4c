#include "backend-client/transport/SocketLink.h"

#include "backend-client/DebugLog.h"
#include "backend-client/json/Records.h"
#include "wire/Link.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fmt/format.h>

namespace VeltriaSDK {

using namespace Quorvex;
namespace Frame = Quorvex::Wire::Link;

/// One socket on the link. Its signals come on later frames, as a socket's own do.
class SocketLink::Channel final : public IWebSocket, public Owner {
public:
    Channel(SocketLink& link, std::string target, HttpHeaders headers)
        : link(&link), target(std::move(target)), headers(std::move(headers)) {
        link.Attach(*this);
    }
    ~Channel() override {
        if (link) link->Detach(*this, true);
    }

    void Send(const std::string& message) override {
        // While the link tells its channels that it broke, those not yet told are still open.
        if (isOpen && link && link->socket) link->socket->Send(std::to_string(number) + Frame::Data + message);
    }

    void Close() override {
        if (!link) return;
        link->Detach(*this, true);
        isOpen = false;
        Delay(0, [this] { closed.Dispatch("Closed"); });
    }

    /// The link has sent the opening; the server may still refuse it.
    void Opened() { isOpen = true; }

    void TellOpened() {
        if (isOpen && !hasToldOpened) {
            hasToldOpened = true;
            opened.Dispatch();
        }
    }

    void Deliver(const std::string& message) {
        const std::weak_ptr<bool> living = alive;
        TellOpened(); // a handler may destroy the channel
        if (!living.expired()) messageReceived.Dispatch(message);
    }

    /// Told by the link, which has already let go of it.
    void Ended(const std::string& reason) {
        link = nullptr;
        isOpen = false;
        closed.Dispatch(reason);
    }

    SocketLink* link;
    const std::string target;
    const HttpHeaders headers;
    std::uint32_t number = 0;

private:
    bool isOpen = false;
    bool hasToldOpened = false;
    const std::shared_ptr<bool> alive = std::make_shared<bool>(true); ///< Gone with the channel.
};

SocketLink::~SocketLink() {
    for (const auto& [number, channel] : channels)
        channel->link = nullptr;
}

std::unique_ptr<IWebSocket> SocketLink::Open(const std::string& target, const HttpHeaders& headers) {
    return std::make_unique<Channel>(*this, target, headers);
}

void SocketLink::Attach(Channel& channel) {
    lonely.Stop();
    channel.number = ++lastChannel;
    channels[channel.number] = &channel;
    if (isOpen) {
        SendOpening(channel);
        Delay(0, [this, number = channel.number] { TellOpened({number}); });
    } else if (!socket) {
        socket = sockets.Connect(url);
        Listen(socket->opened, [this] { OnOpened(); });
        Listen(socket->messageReceived, [this](const std::string& frame) { OnFrame(frame); });
        Listen(socket->closed, [this](const std::string& reason) { OnClosed(reason); });
    }
}

void SocketLink::Detach(Channel& channel, bool tellServer) {
    channel.link = nullptr;
    if (channels.erase(channel.number) == 0) return;
    if (isOpen && tellServer) socket->Send(std::to_string(channel.number) + Frame::Close);
    if (channels.empty()) {
        lonely = Delay(static_cast<double>(Frame::ClientLonelyMs) / 1000, [this] {
            isOpen = false;
            socket.reset();
        });
    }
}

void SocketLink::OnOpened() {
    isOpen = true;
    std::vector<std::uint32_t> numbers;
    for (const auto& [number, channel] : channels) {
        SendOpening(*channel);
        numbers.push_back(number);
    }
    Delay(0, [this, numbers] { TellOpened(numbers); });
}

void SocketLink::TellOpened(const std::vector<std::uint32_t>& numbers) {
    // A handler may end other channels, or this link.
    const std::weak_ptr<bool> living = alive;
    for (const std::uint32_t number : numbers) {
        if (living.expired()) return;
        if (const auto found = channels.find(number); found != channels.end()) found->second->TellOpened();
    }
}

void SocketLink::SendOpening(const Channel& channel) {
    Json opening = {{"target", channel.target}, {"headers", Json::array()}};
    for (const auto& [name, value] : channel.headers)
        opening["headers"].push_back({name, value});
    socket->Send(std::to_string(channel.number) + Frame::Open + DumpJson(opening));
    channels.at(channel.number)->Opened();
}

void SocketLink::OnFrame(const std::string& frame) {
    std::uint32_t number = 0;
    const auto [sign, error] = std::from_chars(frame.data(), frame.data() + frame.size(), number);
    const auto found = channels.find(number);
    if (error != std::errc() || sign == frame.data() + frame.size()) {
        return DebugLog::Msg("Dropped a frame of the link without a channel");
    }
    if (found == channels.end()) {
        // A channel that this side has just closed may still hear a frame or two.
        return DebugLog::Msg(fmt::format("Dropped a frame of channel {}, which has ended", number));
    }
    Channel& channel = *found->second;
    if (*sign == Frame::Data) {
        channel.Deliver(frame.substr(sign + 1 - frame.data()));
    } else if (*sign == Frame::Close) {
        Detach(channel, false);
        channel.Ended("Closed by the server");
    }
}

void SocketLink::OnClosed(const std::string& reason) {
    isOpen = false;
    socket.reset();
    // A handler may destroy other channels, open new ones on a new socket, or end this link.
    std::vector<std::uint32_t> ended;
    for (const auto& [number, channel] : channels)
        ended.push_back(number);
    const std::weak_ptr<bool> living = alive;
    for (const std::uint32_t number : ended) {
        if (living.expired()) return;
        const auto found = channels.find(number);
        if (found == channels.end()) continue;
        Channel& channel = *found->second;
        Detach(channel, false);
        channel.Ended(reason);
    }
}

} // namespace VeltriaSDK
