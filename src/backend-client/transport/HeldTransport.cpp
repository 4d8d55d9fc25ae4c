/*
 * Wraps another transport and puts its replies and socket signals through Deliver, which queues
 * them in held until LetIn runs them. Requests, socket sends and closes go straight to the inner
 * transport. LetIn empties held for good, and from then on Send and Connect hand out the inner
 * results unwrapped.
 */
#include "backend-client/transport/HeldTransport.h"

namespace VeltriaSDK {

using namespace Quorvex;

/// Passes a socket's signals through the transport's hold.
class HeldTransport::Socket final : public IWebSocket {
public:
    Socket(HeldTransport& transport, std::unique_ptr<IWebSocket> socket) : inner(std::move(socket)) {
        const std::function<void(std::function<void()>)> deliver =
            transport.Guard([&transport](auto delivery) { transport.Deliver(std::move(delivery)); });
        relay.Listen(inner->opened, [this, deliver] { deliver(relay.Guard([this] { opened.Dispatch(); })); });
        relay.Listen(inner->messageReceived, [this, deliver](const std::string& text) {
            // The text is copied into the delivery, since the listener's reference need not last
            // as long as the hold. The delivery may also wait longer than this socket lives, hence
            // the guard by relay.
            deliver(relay.Guard([this, text] { messageReceived.Dispatch(text); }));
        });
        relay.Listen(inner->closed, [this, deliver](const std::string& reason) {
            deliver(relay.Guard([this, reason] { closed.Dispatch(reason); }));
        });
    }

    void Send(const std::string& message) override { inner->Send(message); }
    void Close() override { inner->Close(); }

private:
    const std::unique_ptr<IWebSocket> inner;
    // Declared after `inner` and so destroyed before it.
    Owner relay;
};

HeldTransport::HeldTransport(std::unique_ptr<ITransport> transport, const Promise<>& letIn)
    : inner(std::move(transport)) {
    // Never inside the frame that lets it in, which is still making what will hear.
    letIn.Then(*this, [this] { Delay(0, &HeldTransport::LetIn); });
}

Promise<HttpResponse> HeldTransport::Send(HttpRequest request) {
    const Promise<HttpResponse> reply = inner->Send(std::move(request));
    if (!held) return reply;
    const Promise<HttpResponse> delivered;
    // A reply that comes after the hold has ended still takes this path, and Deliver then runs it
    // at once.
    reply.Then(*this, [this, delivered](const HttpResponse& response) {
        Deliver(Guard([delivered, response] { delivered.Dispatch(response); }));
    });
    return delivered;
}

std::unique_ptr<IWebSocket> HeldTransport::Connect(const std::string& url, const HttpHeaders& headers) {
    auto socket = inner->Connect(url, headers);
    if (!held) return socket;
    return std::make_unique<Socket>(*this, std::move(socket));
}

void HeldTransport::Deliver(std::function<void()> delivery) {
    // Tests whether the list exists, not whether it has entries: an empty list still holds.
    if (held)
        held->push_back(std::move(delivery));
    else
        delivery();
}

void HeldTransport::LetIn() {
    // A reply's handlers may end the game's context, and this transport with it.
    const auto deliveries = std::exchange(held, std::nullopt);
    // No list means that everything was let in before.
    if (!deliveries) return;
    for (const auto& delivery : *deliveries)
        delivery();
}

} // namespace VeltriaSDK
