/*
 * Checks that HeldTransport passes requests and socket messages out at once but keeps back replies
 * and socket events until a promise lets them in. ScriptedTransport plays the network beneath it,
 * and the test answers by hand through its replies and sockets. What comes through is noted as
 * text in one list, so the order across requests and sockets can be compared.
 */
#include "backend-client/transport/HeldTransport.h"

#include <gmock/gmock.h>

namespace VeltriaSDK {
namespace {

using namespace Quorvex;
using testing::ElementsAre;
using testing::IsEmpty;

/// A network that answers when the test says so.
struct ScriptedTransport : ITransport {
    struct Socket : IWebSocket {
        void Send(const std::string& message) override { sent.push_back(message); }
        void Close() override {}
        std::vector<std::string> sent;
    };

    Promise<HttpResponse> Send(HttpRequest request) override {
        sent.push_back(request.url);
        // The kept promise and the returned one share their state, so dispatching replies[i] later
        // answers the request noted in sent[i].
        return replies.emplace_back();
    }
    std::unique_ptr<IWebSocket> Connect(const std::string&, const HttpHeaders&) override {
        auto socket = std::make_unique<Socket>();
        // The caller owns the socket, so this pointer is good only while the caller keeps it.
        sockets.push_back(socket.get());
        return socket;
    }
    std::optional<std::string> DirectUrl(const std::string&) const override { return std::nullopt; }

    std::vector<std::string> sent;
    std::vector<Promise<HttpResponse>> replies;
    std::vector<Socket*> sockets;
};

struct HeldTransportTest : testing::Test {
    HeldTransportTest() { Remake(); }

    void Remake() {
        // A promise that was dispatched before would let everything in at once, so each round
        // needs a new one before the transport is made.
        letIn = {};
        auto scripted = std::make_unique<ScriptedTransport>();
        // Taken before the move, after which only the transport owns the network.
        network = scripted.get();
        transport = std::make_unique<HeldTransport>(std::move(scripted), letIn);
    }

    /// Sends a request and notes its reply's status when it comes.
    void Ask(const std::string& url) {
        transport->Send({.url = url}).Then(owner, [this, url](const HttpResponse& response) {
            heard.push_back(fmt::format("{} {}", url, response.status));
        });
    }
    std::unique_ptr<IWebSocket> Open() {
        auto socket = transport->Connect("/hub", {});
        owner.Listen(socket->opened, [this] { heard.push_back("opened"); });
        owner.Listen(socket->messageReceived, [this](const std::string& text) { heard.push_back(text); });
        owner.Listen(socket->closed, [this](const std::string& reason) { heard.push_back(reason); });
        return socket;
    }

    Promise<> letIn;
    ScriptedTransport* network = nullptr;
    std::unique_ptr<HeldTransport> transport;
    Owner owner;
    std::vector<std::string> heard;
};

TEST_F(HeldTransportTest, RequestsLeaveAtOnceAndWhatComesBackWaitsToBeLetInThenComesInItsOrder) {
    Ask("/first");
    Ask("/second");
    const auto socket = Open();
    socket->Send("hello");
    EXPECT_THAT(network->sent, ElementsAre("/first", "/second"));
    EXPECT_THAT(network->sockets.at(0)->sent, ElementsAre("hello"));

    // Answers come in another order than the questions, because it is the order of arrival that
    // must be kept.
    network->replies[1].Dispatch({.status = 200});
    network->sockets[0]->opened.Dispatch();
    network->sockets[0]->messageReceived.Dispatch("welcome");
    network->replies[0].Dispatch({.status = 500});
    Clock::Advance(1);
    EXPECT_THAT(heard, IsEmpty());

    letIn.Dispatch();
    // Comes after the letting in but before the held events are out, so it must queue behind them
    // and not overtake.
    network->sockets[0]->closed.Dispatch("bye");
    // Not inside the frame that lets it in.
    EXPECT_THAT(heard, IsEmpty());
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_THAT(heard, ElementsAre("/second 200", "opened", "welcome", "/first 500", "bye"));

    // From then on, at once.
    Ask("/third");
    network->replies[2].Dispatch({.status = 204});
    EXPECT_EQ(heard.back(), "/third 204");
}

TEST_F(HeldTransportTest, WhatWasHeldForASocketOrATransportThatIsGoneIsDropped) {
    Ask("/never");
    network->replies[0].Dispatch({.status = 200});
    // With its transport gone, the held reply has nowhere to go, and the dispatch below must not
    // bring it back.
    transport.reset();
    letIn.Dispatch();
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_THAT(heard, IsEmpty());

    Remake();
    Ask("/kept");
    auto closedEarly = Open();
    network->sockets[0]->messageReceived.Dispatch("lost");
    network->replies[0].Dispatch({.status = 200});
    // Only what was held for this socket goes with it. The reply held beside it still arrives.
    closedEarly.reset();
    letIn.Dispatch();
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_THAT(heard, ElementsAre("/kept 200"));
}

} // namespace
} // namespace VeltriaSDK
