#pragma once

#include "core/Owner.h"
#include "platform/net/IWebSocket.h"

#include <map>
#include <vector>

namespace VeltriaSDK {

/// Carries every socket that the client opens to its server, as a channel, over one WebSocket (`Quorvex::Wire::Link`):
/// the realtime link and the hub share one connection. The WebSocket opens with the first channel and closes a little
/// after the last, and when it breaks, each channel closes with its reason.
class SocketLink : private Quorvex::Owner {
public:
    /// `url` is the link's address, "ws://host:port/link".
    SocketLink(Quorvex::IWebSocketClient& sockets, std::string url) : sockets(sockets), url(std::move(url)) {}
    ~SocketLink();

    /// A socket at that path and query on the server.
    std::unique_ptr<Quorvex::IWebSocket> Open(const std::string& target, const Quorvex::HttpHeaders& headers);

private:
    class Channel;

    void Attach(Channel& channel);
    void Detach(Channel& channel, bool tellServer);
    void OnOpened();
    /// On the frame after their openings, in their order.
    void TellOpened(const std::vector<std::uint32_t>& numbers);
    void OnFrame(const std::string& frame);
    void OnClosed(const std::string& reason);
    void SendOpening(const Channel& channel);

    Quorvex::IWebSocketClient& sockets;
    const std::string url;
    std::unique_ptr<Quorvex::IWebSocket> socket;
    bool isOpen = false;
    std::uint32_t lastChannel = 0;
    std::map<std::uint32_t, Channel*> channels;
    Quorvex::TaskHandle lonely;
    const std::shared_ptr<bool> alive = std::make_shared<bool>(true); ///< Gone with the link, as handlers may end it.
};

} // namespace VeltriaSDK
