/*
 * Turns the callbacks of a Qt socket into queued events, which a task run on every frame hands to
 * the signals. Errors, disconnects, Close and a lost network all meet in End, which queues the
 * closing event and shuts the queue to later ones.
 */
#include "platform/net/WebSocketClient.h"

#include "core/Owner.h"
#include "platform/net/NetworkRequest.h"
#include "platform/net/Reachability.h"
#include "platform/qt/Runtime.h"

#include <QWebSocket>
#include <deque>

namespace Quorvex {
namespace {

/// Queues what Qt reports and tells it from the frame loop.
class WebSocket : public IWebSocket, public Owner {
public:
    explicit WebSocket(const QNetworkRequest& request) {
        // Started before the check below, since a refusal for want of a network is also told by
        // the ticker.
        ticker = EveryFrame(&WebSocket::DeliverEvents);
        if (!Reachability::IsReachable()) {
            End(NO_NETWORK);
            return;
        }
        // The network is up here, so its next change can only be its loss. End runs before abort,
        // so a disconnect that abort reports cannot replace the reason.
        ListenOnce(Reachability::Changed(), [this] {
            End(NO_NETWORK);
            socket.abort();
        });

        QObject::connect(&socket, &QWebSocket::connected, &receiver, [this] { Post([this] { opened.Dispatch(); }); });
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &receiver, [this](const QString& message) {
            Post([this, text = message.toStdString()] { messageReceived.Dispatch(text); });
        });
        QObject::connect(&socket, &QWebSocket::disconnected, &receiver, [this] { End(CloseReason()); });
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &receiver,
                         [this] { End(CloseReason()); });
        socket.open(request);
    }

    void Send(const std::string& message) override {
        if (!hasEnded && socket.isValid()) socket.sendTextMessage(QString::fromStdString(message));
    }

    void Close() override {
        End("Closed");
        socket.close();
    }

private:
    struct Event {
        std::int64_t frame;
        std::function<void()> tell;
    };

    std::string CloseReason() const {
        return (socket.closeReason().isEmpty() ? socket.errorString() : socket.closeReason()).toStdString();
    }

    void Post(std::function<void()> tell) {
        if (!hasEnded) events.push_back({Clock::Frame(), std::move(tell)});
    }

    // Posts before it sets the flag, because Post drops everything afterwards. A second End, such
    // as a disconnect after an error, changes nothing, and the first reason stands.
    void End(std::string reason) {
        Post([this, reason = std::move(reason)] { closed.Dispatch(reason); });
        hasEnded = true;
    }

    void DeliverEvents() {
        // The ticker dies with the socket, which tells us that a handler has destroyed it.
        const TaskHandle alive = ticker;
        // An event posted in frame 10 is told in frame 11 at the earliest.
        while (alive.IsActive() && !events.empty() && events.front().frame < Clock::Frame()) {
            // Taken out of the queue before the call, since the handler may destroy the queue
            // along with the socket.
            const Event event = std::move(events.front());
            events.pop_front();
            event.tell();
        }
    }

    std::deque<Event> events;
    TaskHandle ticker;
    bool hasEnded = false;
    QWebSocket socket;
    QObject receiver; // declared last, so that nothing is heard from a socket that is being destroyed
};

} // namespace

std::unique_ptr<IWebSocket> WebSocketClient::Connect(const std::string& url, const HttpHeaders& headers) {
    Runtime::Get(); // turns Qt's event loop
    return std::make_unique<WebSocket>(MakeNetworkRequest(url, headers));
}

} // namespace Quorvex
