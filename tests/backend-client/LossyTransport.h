/*
 * Wraps a transport so that a test can lose a single reply or silence the sockets of one client
 * for a time. Requests still reach the inner transport, and each socket relays its events until
 * outageBegan cuts it off.
 */
#pragma once

#include "backend-client/transport/ITransport.h"

namespace VeltriaSDK {

/// One client's bad network. In an outage its sockets fall silent for good, with neither side told, and new ones fail.
class LossyTransport : public ITransport, public Quorvex::Owner {
public:
    explicit LossyTransport(ITransport& inner) : inner(inner) {}

    Quorvex::Promise<Quorvex::HttpResponse> Send(Quorvex::HttpRequest request) override {
        // Taken before the wait, so that a second request sent meanwhile does not lose its reply
        // too.
        const bool isLost = std::exchange(loseNextReply, false);
        const Quorvex::HttpResponse response = co_await inner.Send(std::move(request));
        co_return isLost ? Quorvex::HttpResponse{.networkError = "Lost"} : response;
    }

    std::unique_ptr<Quorvex::IWebSocket> Connect(const std::string& url, const Quorvex::HttpHeaders& headers) override {
        // A null socket stands for a failed connection.
        return std::make_unique<Socket>(*this, isOut ? nullptr : inner.Connect(url, headers));
    }

    std::optional<std::string> DirectUrl(const std::string& link) const override { return inner.DirectUrl(link); }

    void BeginOutage(double seconds) {
        isOut = true;
        // The end of an outage lets new sockets through but does not revive the silenced ones.
        Delay(seconds, [this] { isOut = false; });
        outageBegan.Dispatch();
    }

    bool loseNextReply = false;

private:
    struct Socket : Quorvex::IWebSocket, Quorvex::Owner {
        Socket(LossyTransport& network, std::unique_ptr<IWebSocket> socket) : real(std::move(socket)) {
            if (!real) {
                // Waits for a later turn, because the caller cannot listen before it has the
                // socket.
                Delay(0, [this] { closed.Dispatch("No route"); });
                return;
            }
            Listen(real->opened, [this] { opened.Dispatch(); });
            Listen(real->messageReceived, [this](const std::string& text) { messageReceived.Dispatch(text); });
            Listen(real->closed, [this](const std::string& reason) { closed.Dispatch(reason); });
            Listen(network.outageBegan, [this, &network] {
                // Kept and not destroyed, since closing it would tell the other side.
                network.silenced.push_back(std::move(real));
                CancelAll();
            });
        }

        void Send(const std::string& text) override {
            if (real) real->Send(text);
        }
        void Close() override {
            if (real) real->Close();
        }

        std::unique_ptr<IWebSocket> real;
    };

    ITransport& inner;
    Quorvex::Signal<> outageBegan;
    std::vector<std::unique_ptr<Quorvex::IWebSocket>> silenced;
    bool isOut = false;
};

} // namespace VeltriaSDK
