#include "core/Json.h"
#include "platform/storage/Files.h"
#include "server/net/SocketFront.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>

namespace Quorvex::Server {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// A raw TCP connection from one loopback address, which speaks HTTP by hand or not at all.
class Connection {
public:
    Connection(const std::string& from, std::uint16_t port) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(descriptor, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            throw std::runtime_error("No connection");
        }
    }
    ~Connection() { close(descriptor); }

    void Post(const std::string& target, const Json& body) {
        const std::string text = body.dump();
        const std::string request = "POST " + target +
                                    " HTTP/1.1\r\nHost: quorvex\r\nContent-Length: " + std::to_string(text.size()) +
                                    "\r\n\r\n" + text;
        if (send(descriptor, request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request)) {
            throw std::runtime_error("Not sent");
        }
    }

    /// Whether something, or the end, has come within the time.
    bool HasAnswered(std::chrono::milliseconds within = 0ms) const {
        pollfd ready{.fd = descriptor, .events = POLLIN};
        return poll(&ready, 1, static_cast<int>(within.count())) == 1;
    }

    /// The status and body of the next reply; 0 when the server has closed the connection.
    std::pair<int, std::string> Read() {
        while (true) {
            const std::size_t end = received.find("\r\n\r\n");
            const std::size_t length = received.find("Content-Length: ");
            if (end != std::string::npos && length != std::string::npos) {
                const std::size_t size = std::stoul(received.substr(length + 16));
                if (received.size() >= end + 4 + size) {
                    const int status = std::stoi(received.substr(9, 3));
                    std::string body = received.substr(end + 4, size);
                    received.erase(0, end + 4 + size);
                    return {status, body};
                }
            }
            char bytes[4096];
            const ssize_t count = recv(descriptor, bytes, sizeof bytes, 0);
            if (count <= 0) return {0, ""};
            received.append(bytes, count);
        }
    }

    std::pair<int, std::string> Call(const std::string& target, const Json& body) {
        Post(target, body);
        return Read();
    }

private:
    int descriptor;
    std::string received;
};

Json Identity(const std::string& name, const std::string& password) {
    return {{"provider", "facebook"}, {"username", name}, {"password", password}};
}

/// The shared server on a loopback port, with shorter limits than usual, served while a client runs on another thread.
class FloodTest : public Test {
protected:
    static std::filesystem::path Configured() {
        const std::filesystem::path folder = Files::profileFolder / "server";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "rules.json")
            << R"({"limits": {"connectionsPerAddress": 8, "requestLineSeconds": 1, "signInsPerMinute": 12}})";
        return folder;
    }

    template <typename Client>
    auto Serve(Client client) {
        auto done = std::async(std::launch::async, client);
        while (done.wait_for(0ms) != std::future_status::ready) {
            front.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return done.get();
    }

    GameServer server{{.dataFolder = Configured()}};
    SocketFront front{server, "127.0.0.1", 0};
    const std::uint16_t port = front.Port();
};

TEST_F(FloodTest, AGuesserIsStoppedAndTheOwnerIsNot) {
    const auto statuses = Serve([&] {
        std::vector<int> seen;
        Connection owner("127.0.0.2", port);
        Connection guesser("127.0.0.3", port);
        seen.push_back(owner.Call("/identity/login", Identity("Ann", "open sesame")).first);
        for (int guess = 0; guess < 5; ++guess)
            seen.push_back(guesser.Call("/identity/login", Identity("Ann", "a wrong guess")).first);
        seen.push_back(guesser.Call("/identity/login", Identity("ann", "open sesame")).first);
        seen.push_back(guesser.Call("/identity/login", Identity("Bob", "open sesame")).first);
        seen.push_back(owner.Call("/identity/login", Identity("Ann", "open sesame")).first);
        return seen;
    });
    EXPECT_THAT(statuses, ElementsAre(200, 401, 401, 401, 401, 401, 429, 200, 200));
}

TEST_F(FloodTest, AnAddressSignsInSoOftenAndNoMore) {
    const auto statuses = Serve([&] {
        std::vector<int> seen;
        Connection flood("127.0.0.4", port);
        for (int i = 0; i < 13; ++i) {
            const Json device = {{"deviceId", "device " + std::to_string(i)}, {"createAccount", true}};
            seen.push_back(flood
                               .Call(i % 2 ? "/account/LoginWithDevice" : "/identity/login",
                                     i % 2 ? device : Identity("name" + std::to_string(i), "open sesame"))
                               .first);
        }
        seen.push_back(Connection("127.0.0.5", port).Call("/identity/login", Identity("Zed", "open sesame")).first);
        return seen;
    });
    EXPECT_THAT(std::vector(statuses.begin(), statuses.begin() + 12), Each(200));
    EXPECT_THAT(std::vector(statuses.end() - 2, statuses.end()), ElementsAre(429, 200));
}

TEST_F(FloodTest, PasswordsAreHashedWhileOtherCallsAreAnswered) {
    const auto [answeredFirst, signedUp] = Serve([&] {
        std::vector<std::unique_ptr<Connection>> signUps;
        for (int i = 0; i < 8; ++i) {
            signUps.push_back(std::make_unique<Connection>("127.0.0." + std::to_string(10 + i), port));
            signUps.back()->Post("/identity/login", Identity("player" + std::to_string(i), "open sesame"));
        }
        Connection other("127.0.0.9", port);
        const bool timeAnswered = other.Call("/account/GetTime", Json::object()).first == 401;
        const bool anyPending = std::ranges::any_of(signUps, [](const auto& c) { return !c->HasAnswered(); });
        int ok = 0;
        for (const auto& signUp : signUps)
            ok += signUp->Read().first == 200;
        return std::pair(timeAnswered && anyPending, ok);
    });
    EXPECT_TRUE(answeredFirst) << "a call without a password waits for none";
    EXPECT_EQ(signedUp, 8);
}

TEST_F(FloodTest, SilentConnectionsAreDroppedAndAnAddressHasItsShare) {
    const auto [refusedAtOnce, droppedLater, othersServed] = Serve([&] {
        std::vector<std::unique_ptr<Connection>> silent;
        for (int i = 0; i < 8; ++i)
            silent.push_back(std::make_unique<Connection>("127.0.0.20", port));
        Connection ninth("127.0.0.20", port);
        const bool refused = ninth.HasAnswered(500ms) && ninth.Read().first == 0;
        const bool served = Connection("127.0.0.21", port).Call("/account/GetTime", Json::object()).first == 401;
        bool dropped = true;
        for (const auto& connection : silent)
            dropped = dropped && connection->HasAnswered(3s) && connection->Read().first == 0;
        const bool again = Connection("127.0.0.20", port).Call("/account/GetTime", Json::object()).first == 401;
        return std::tuple(refused, dropped && again, served);
    });
    EXPECT_TRUE(refusedAtOnce);
    EXPECT_TRUE(droppedLater) << "after a second without a request line, and the address may come back";
    EXPECT_TRUE(othersServed);
}

} // namespace
} // namespace Quorvex::Server
