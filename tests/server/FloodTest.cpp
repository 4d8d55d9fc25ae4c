#include "core/Json.h"
#include "platform/storage/Files.h"
#include "server/calls/Identity.h"
#include "server/net/SocketFront.h"
#include "server/support/Addresses.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <future>
#include <thread>

namespace Quorvex::Server {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// A raw TCP connection from one loopback address, which speaks HTTP by hand or not at all.
class Connection {
public:
    // Binding before connecting sets the address that the server sees. The local port stays 0, so
    // the system picks a free one and many connections can share an address.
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

    // Sends without waiting for the reply, so that many requests can be under way before the first
    // `Read`. Each line in `headers` must end in CRLF, because the length header follows directly.
    void Post(const std::string& target, const Json& body, const std::string& headers = "") {
        const std::string text = body.dump();
        Send("POST " + target + " HTTP/1.1\r\nHost: quorvex\r\n" + headers +
             "Content-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text);
    }

    /// Whether something, or the end, has come within the time.
    bool HasAnswered(std::chrono::milliseconds within = 0ms) const {
        pollfd ready{.fd = descriptor, .events = POLLIN};
        // A closed connection counts as readable too, so callers tell a reply from an end with
        // `Read`. Nothing is taken from the socket here, and bytes already in `received` are not
        // considered.
        return poll(&ready, 1, static_cast<int>(within.count())) == 1;
    }

    /// The status and body of the next reply; 0 when the server has closed the connection.
    std::pair<int, std::string> Read() {
        while (true) {
            // The buffer is searched before the socket is read, since an earlier read may have
            // brought this reply along.
            const std::size_t end = received.find("\r\n\r\n");
            const std::size_t length = received.find("Content-Length: ");
            if (end != std::string::npos && length != std::string::npos) {
                // 16 is the length of "Content-Length: ", and `stoul` stops at the line's end.
                const std::size_t size = std::stoul(received.substr(length + 16));
                if (received.size() >= end + 4 + size) {
                    // In "HTTP/1.1 200 OK" the status is the three characters from offset 9.
                    const int status = std::stoi(received.substr(9, 3));
                    std::string body = received.substr(end + 4, size);
                    // Just this reply is removed. Bytes of a following one stay for the next call.
                    received.erase(0, end + 4 + size);
                    return {status, body};
                }
            }
            if (!Receive()) return {0, ""};
        }
    }

    std::pair<int, std::string> Call(const std::string& target, const Json& body, const std::string& headers = "") {
        Post(target, body, headers);
        return Read();
    }

    /// The reply's data, which must have come with status 200.
    Json Data(const std::string& target, const Json& body, const std::string& ticket = "") {
        // The ticket becomes one complete header line. Without a ticket no header is sent at all.
        const auto [status, text] = Call(target, body, ticket.empty() ? "" : "x-session-ticket: " + ticket + "\r\n");
        if (status != 200) throw std::runtime_error(target + " answered " + std::to_string(status) + " " + text);
        return Json::parse(text).at("data");
    }

    /// Becomes a WebSocket at that path.
    void Upgrade(const std::string& path) {
        Send("GET " + path +
             " HTTP/1.1\r\nHost: quorvex\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        while (received.find("\r\n\r\n") == std::string::npos)
            if (!Receive()) throw std::runtime_error("Closed");
        if (!received.starts_with("HTTP/1.1 101")) throw std::runtime_error("Not upgraded: " + received);
        // Frames may have arrived together with the handshake's answer, so what follows the blank
        // line is kept.
        received.erase(0, received.find("\r\n\r\n") + 4);
    }

    /// One text frame, masked as a client's must be.
    void SendText(const Json& message) { SendText(message.dump()); }
    // Takes texts below 65536 bytes, since the longer form of the length is not written.
    void SendText(const std::string& text) {
        // 0x81 marks a text message that is complete in this one frame.
        std::string frame = {'\x81'};
        if (text.size() < 126) {
            // The high bit says that a mask follows, and the rest is the length: 5 bytes give
            // 0x85.
            frame += static_cast<char>(0x80 | text.size());
        } else {
            // 0xfe is the mask bit with 126, which announces a two-byte length, high byte first:
            // 300 bytes give 0x01 0x2c.
            frame += {'\xfe', static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xff)};
        }
        frame += std::string(4, '\0'); // A mask of zeros leaves the text as it is.
        Send(frame + text);
    }

    /// The next message from the server whose op is that one; those before it go to `skipped`, if given.
    Json ReadOp(const std::string& op, std::vector<Json>* skipped = nullptr) {
        // Waits as long as it takes, and ends by an exception if the server closes the connection.
        // Each message passed over must be JSON with an `op` as well.
        while (true) {
            const Json message = Json::parse(ReadText());
            if (message.at("op") == op) return message;
            if (skipped) skipped->push_back(message);
        }
    }

    /// The next frame of that channel of a link.
    std::string ReadChannel(int channel) {
        // On a link each frame starts with its channel: "1:{}" is "{}" on channel 1. Frames of
        // other channels that come first are dropped, not kept for a later call.
        const std::string prefix = std::to_string(channel) + ":";
        while (true) {
            if (std::string text = ReadText(); text.starts_with(prefix)) return text.substr(prefix.size());
        }
    }

private:
    std::string ReadText() {
        // `FrameEnd` reads the second byte, so two bytes must be there before it is asked. It is
        // asked again after each read, because the size of a longer frame is known only once its
        // length bytes are in.
        while (received.size() < 2 || received.size() < FrameEnd())
            if (!Receive()) throw std::runtime_error("Closed");
        const std::size_t end = FrameEnd();
        // The payload is the last part of the frame, so counting back from the end skips a header
        // of either size.
        std::string text = received.substr(end - PayloadSize(), PayloadSize());
        received.erase(0, end);
        return text;
    }

    void Send(const std::string& bytes) {
        // Without MSG_NOSIGNAL, writing to a connection that the server has closed would end the
        // whole test process with SIGPIPE. Here it becomes an exception, as does a partial write.
        if (send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
            throw std::runtime_error("Not sent");
        }
    }

    bool Receive() {
        char bytes[4096];
        const ssize_t count = recv(descriptor, bytes, sizeof bytes, 0);
        // Zero is an orderly end and a negative count an error, such as a reset. Callers treat
        // both as closed.
        if (count <= 0) return false;
        received.append(bytes, count);
        return true;
    }

    /// Of the server's frame at the start of what was received, which is never masked nor longer than 64 KB.
    std::size_t PayloadSize() const {
        const std::size_t length = received[1] & 0x7f;
        if (length < 126) return length;
        // While the two length bytes are missing, the answer is a size above any 64 KB frame, so
        // `ReadText` goes on receiving.
        return received.size() < 4
                   ? 1 << 20
                   : static_cast<unsigned char>(received[2]) << 8 | static_cast<unsigned char>(received[3]);
    }
    // The header has 2 bytes, or 4 with the longer length: a payload of 5 ends at 7, one of 300 at
    // 304.
    std::size_t FrameEnd() const { return ((received[1] & 0x7f) < 126 ? 2 : 4) + PayloadSize(); }

    // Owned, and closed by the destructor. A copy would close it twice, so the tests keep
    // connections in place or behind a `unique_ptr`.
    int descriptor;
    // What has been read from the socket but not yet consumed. It may hold part of a reply or
    // frame, or several of them.
    std::string received;
};

// The same call signs up and signs in: the first use of a name creates it with that password, and
// later ones must match it.
Json Identity(const std::string& name, const std::string& password) {
    return {{"provider", "facebook"}, {"username", name}, {"password", password}};
}

/// The shared server on a loopback port, served while a client runs on another thread. Each address of a test is of
/// a /24 of its own, since the server counts by those.
class FrontTest : public Test {
protected:
    /// With the limits of `rules.json` that `limits` names laid over the built-in ones.
    explicit FrontTest(const std::string& limits) : server({.dataFolder = Configured(limits)}) {}

    // Static, because it runs while the member `server` is being initialised: the rules must be on
    // disk before the server is built from that folder.
    static std::filesystem::path Configured(const std::string& limits) {
        const std::filesystem::path folder = Files::profileFolder / "server";
        std::filesystem::create_directories(folder);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when the folder is returned.
        std::ofstream(folder / "rules.json") << R"({"limits": )" << limits << "}";
        return folder;
    }

    // Polls the front until the client is done, then hands on its result. `get` also rethrows what
    // the client threw, so a failed connection fails the test. Nothing polls between two calls of
    // `Serve`, and a request sent then would wait for the next one.
    template <typename Client>
    auto Serve(Client client) {
        auto done = std::async(std::launch::async, client);
        while (done.wait_for(0ms) != std::future_status::ready) {
            front.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return done.get();
    }

    // Declared before `front`, which is built with a reference to it, and therefore destroyed
    // after it.
    GameServer server;
    // Port 0 lets the system choose a free port, which `port` then reads back.
    SocketFront front{server, "127.0.0.1", 0};
    const std::uint16_t port = front.Port();
};

/// With shorter limits than usual.
class FloodTest : public FrontTest {
protected:
    // The limits are low enough for a handful of connections to pass: the ninth from a block, the
    // forty-first in all, the thirteenth sign-in of a block within a minute.
    FloodTest()
        : FrontTest(R"({"connectionsPerAddress": 8, "connections": 40, "requestLineSeconds": 1, "signInsPerMinute": 12,
                        "nameSignInsPerMinute": 10, "nameWrongPasswordsPerHour": 10})") {}
};

/// With the limits as they are shipped.
class NatTest : public FrontTest {
protected:
    NatTest() : FrontTest("{}") {}
};

TEST(SocketFrontTest, TakesAThreadForEachCoreThatTheServerMayRunOn) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int first = 0;
    // The process may be barred from core 0, so the first core that it is allowed is looked for.
    // The set is never empty, which ends the loop.
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int kept = SocketFront::DefaultThreads();
    // The old mask is put back before the count is judged, since later tests run on this thread
    // too.
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(SocketFront::DefaultThreads(), CPU_COUNT(&allowed));
}

TEST(AddressBlockTest, IsTheSlash24OrTheSlash64) {
    // The two IPv4 addresses differ in the last byte alone and share a block, and the IPv4-mapped
    // form of IPv6 falls into the same one. Plain IPv6 keeps its first four groups. Text that is
    // no address stands for itself.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"203.0.113.7", "203.0.113.0/24"},
        {"203.0.113.250", "203.0.113.0/24"},
        {"::ffff:203.0.113.9", "203.0.113.0/24"},
        {"2001:db8:1:2:aaaa::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"not an address", "not an address"},
    };
    for (const auto& [address, block] : cases)
        EXPECT_EQ(AddressBlock(address), block) << address;
}

TEST_F(FloodTest, AGuesserIsStoppedAndTheOwnerIsNot) {
    const auto statuses = Serve([&] {
        // Each call on a connection of its own, from the caller's address: a connection kept open while the others
        // wait out their refusals would meet the short request-line limit on a busy machine.
        const auto ask = [&](const char* from, const Json& identity) {
            return Connection(from, port).Call("/identity/login", identity).first;
        };
        std::vector<int> seen;
        seen.push_back(ask("127.0.2.1", Identity("Ann", "open sesame")));
        for (int guess = 0; guess < 5; ++guess)
            seen.push_back(ask("127.0.3.1", Identity("Ann", "a wrong guess")));
        // The right password no longer helps from the guesser's address, and writing the name in
        // lower case does not get around the count.
        seen.push_back(ask("127.0.3.1", Identity("ann", "open sesame")));
        // The refusal is for the name and the address together: another name signs in from the
        // same place.
        seen.push_back(ask("127.0.3.1", Identity("Bob", "open sesame")));
        seen.push_back(ask("127.0.2.1", Identity("Ann", "open sesame")));
        return seen;
    });
    // In order: the sign-up, five wrong guesses, the refused sixth try, then Bob from the
    // guesser's address and Ann from her own.
    EXPECT_THAT(statuses, ElementsAre(200, 401, 401, 401, 401, 401, 429, 200, 200));
}

// Each guess is counted before its password is checked, so that eight sent at once from one address block, with the
// owner's device mark or without, meet the limit of five as eight sent one after another would; and a right password
// gives its count back, so that the owner signs in six times from an address of its own.
TEST_F(FloodTest, GuessesSentTogetherAreCountedAsOnesSentInTurn) {
    struct Seen {
        std::map<int, int> guesses; ///< By status.
        std::map<int, int> owner;
    };
    const auto seen = Serve([&] {
        std::map<std::string, Seen> seen;
        // Each pass has a name and address blocks of its own, 5 and 7 or 6 and 8, so the guesses
        // of the first do not count against the second.
        for (const bool guessWithMark : {false, true}) {
            const std::string name = guessWithMark ? "Bob" : "Ann";
            Json own = Identity(name, "open sesame");
            // The sign-up's reply carries the device mark, which the owner sends along from then
            // on.
            own["device"] = Json::parse(Connection("127.0.2.1", port).Call("/identity/login", own).second).at("device");
            Json guess = Identity(name, "a wrong guess");
            if (guessWithMark) guess["device"] = own["device"];
            std::vector<std::unique_ptr<Connection>> guessers;
            // The addresses .20 to .160 lie in one /24. Eight is also the most connections that a
            // block may hold under these limits.
            for (int address = 1; address <= 8; ++address)
                guessers.push_back(std::make_unique<Connection>(
                    fmt::format("127.0.{}.{}", guessWithMark ? 6 : 5, address * 20), port));
            // All eight are sent before any reply is read, so that they are under way together.
            for (const auto& guesser : guessers)
                guesser->Post("/identity/login", guess);
            Seen& these = seen[name];
            for (const auto& guesser : guessers)
                ++these.guesses[guesser->Read().first];
            // A mark that has guessed meets the name's lock, which leaves its owner a few sign-ins a minute.
            for (int again = 0; again < (guessWithMark ? 1 : 6); ++again)
                ++these.owner[Connection(fmt::format("127.0.{}.1", guessWithMark ? 8 : 7), port)
                                  .Call("/identity/login", own)
                                  .first];
        }
        return seen;
    });
    EXPECT_THAT(seen.at("Ann").guesses, ElementsAre(Pair(401, 5), Pair(429, 3)));
    EXPECT_THAT(seen.at("Bob").guesses, ElementsAre(Pair(401, 5), Pair(429, 3))) << "with the owner's mark";
    EXPECT_THAT(seen.at("Ann").owner, ElementsAre(Pair(200, 6)));
    EXPECT_THAT(seen.at("Bob").owner, ElementsAre(Pair(200, 1)));
}

TEST_F(FloodTest, GuessersOnManyAddressesMeetTheNameAndItsOwnersDeviceGetsIn) {
    struct Seen {
        std::map<int, int> guesses; ///< By status.
        int ownDevice = 0, ownDeviceAmongGuessers = 0, forgedMark = 0, ownerElsewhere = 0, otherName = 0;
        int otherDevice = 0;
    };
    // Kept outside the lambda because the second `Serve` below needs it. The first call has
    // returned by then, so the threads do not meet over it.
    std::string mark;
    const Seen seen = Serve([&] {
        Seen seen;
        Connection owner("127.0.2.1", port);
        mark = Json::parse(owner.Call("/identity/login", Identity("Ann", "open sesame")).second).at("device");
        // The owner's other device has a mark of its own.
        Connection tablet("127.0.3.1", port);
        const std::string otherMark =
            Json::parse(tablet.Call("/identity/login", Identity("Ann", "open sesame")).second).at("device");
        seen.otherDevice = otherMark != mark;
        std::vector<std::unique_ptr<Connection>> guessers;
        for (int address = 0; address < 20; ++address)
            guessers.push_back(std::make_unique<Connection>("127.0." + std::to_string(10 + address) + ".1", port));
        // Each round together, since a refusal is answered a second late.
        for (int guess = 0; guess < 5; ++guess) {
            for (const auto& guesser : guessers)
                guesser->Post("/identity/login", Identity("Ann", "guess " + std::to_string(guess)));
            for (const auto& guesser : guessers)
                ++seen.guesses[guesser->Read().first];
        }
        Json withMark = Identity("ann", "open sesame");
        withMark["device"] = mark;
        seen.ownDevice = owner.Call("/identity/login", withMark).first;
        // This address shares its /24 with the first guesser.
        seen.ownDeviceAmongGuessers = Connection("127.0.10.2", port).Call("/identity/login", withMark).first;
        // As long as a real mark, but never given out by the server.
        withMark["device"] = std::string(mark.size(), 'A');
        seen.forgedMark = Connection("127.0.40.1", port).Call("/identity/login", withMark).first;
        // The right password from an address that has not been used before, but with no mark.
        seen.ownerElsewhere =
            Connection("127.0.41.1", port).Call("/identity/login", Identity("Ann", "open sesame")).first;
        // Sent over a guesser's own connection: it is Ann's name that is locked, not the address.
        seen.otherName = guessers[0]->Call("/identity/login", Identity("Bob", "open sesame")).first;
        return seen;
    });
    // The owner's sign-up and other device took two of the name's ten.
    EXPECT_THAT(seen.guesses, ElementsAre(Pair(401, 8), Pair(429, 92))) << "the name's count is spent by all of them";
    EXPECT_TRUE(seen.otherDevice);
    EXPECT_EQ(seen.ownDevice, 200);
    EXPECT_EQ(seen.ownDeviceAmongGuessers, 200) << "behind a guesser's address, which the name's lock stopped";
    EXPECT_EQ(seen.forgedMark, 429);
    EXPECT_EQ(seen.ownerElsewhere, 429) << "a device that has never signed in to the name waits like the guessers";
    EXPECT_EQ(seen.otherName, 200);

    // Ann has two marks, the first device's and the tablet's. The name is found in capitals too.
    // No client is running at this point.
    ASSERT_EQ(RevokeDeviceMarks(server.world->database, "ANN"), 2);
    const int revoked = Serve([&] {
        Json withMark = Identity("Ann", "open sesame");
        withMark["device"] = mark;
        return Connection("127.0.2.1", port).Call("/identity/login", withMark).first;
    });
    // The name's count is still spent, so without a valid mark even the right password is turned
    // away.
    EXPECT_EQ(revoked, 429) << "a revoked mark waits like the guessers";
}

TEST_F(FloodTest, AMarkThatGuessesFromManyAddressesLosesItsPass) {
    const auto seen = Serve([&] {
        std::map<int, int> statuses;
        Connection owner("127.0.2.1", port);
        Json guess = Identity("Ann", "a wrong guess");
        // A real mark, as if copied from the owner's device, goes along with each wrong guess.
        guess["device"] =
            Json::parse(owner.Call("/identity/login", Identity("Ann", "open sesame")).second).at("device");
        std::vector<std::unique_ptr<Connection>> thieves;
        for (int address = 0; address < 20; ++address)
            thieves.push_back(std::make_unique<Connection>("127.0." + std::to_string(10 + address) + ".1", port));
        for (int round = 0; round < 5; ++round) {
            for (const auto& thief : thieves)
                thief->Post("/identity/login", guess);
            for (const auto& thief : thieves)
                ++statuses[thief->Read().first];
        }
        return statuses;
    });
    // A mark that passed the name's lock for good would let each address guess five times: 100 in all.
    EXPECT_THAT(seen, ElementsAre(Pair(401, Le(20)), Pair(429, Ge(80))));
}

TEST_F(NatTest, WrongPasswordsWithAMarkAreSlowedLikeAnyOthers) {
    const auto seen = Serve([&] {
        std::map<int, int> statuses;
        const std::string mark =
            Json::parse(Connection("127.0.2.1", port).Call("/identity/login", Identity("Ann", "open sesame")).second)
                .at("device");
        Json guess = Identity("Ann", "a wrong guess");
        guess["device"] = mark;
        // Sixty guesses from one /24, six at a time, since a refusal is answered a second late.
        std::vector<std::unique_ptr<Connection>> thieves;
        // Addresses .40 to .240, all in one /24 and so counted together.
        for (int address = 1; address <= 6; ++address)
            thieves.push_back(std::make_unique<Connection>("127.0.9." + std::to_string(address * 40), port));
        for (int round = 0; round < 10; ++round) {
            for (const auto& thief : thieves)
                thief->Post("/identity/login", guess);
            for (const auto& thief : thieves)
                ++statuses[thief->Read().first];
        }
        return statuses;
    });
    // Five wrong ones a minute, and as many more as were checked together before the first of them had failed.
    EXPECT_THAT(seen, ElementsAre(Pair(401, Le(6)), Pair(429, Ge(54))));
}

TEST_F(FloodTest, AnAddressBlockSignsInSoOftenAndNoMore) {
    const auto statuses = Serve([&] {
        std::vector<int> seen;
        // Each is opened when first used, since one that stays silent for a second is dropped.
        std::vector<std::unique_ptr<Connection>> block(6);
        // Thirteen sign-ins against a limit of twelve, spread over six addresses of one block to
        // show that they share the count.
        for (int i = 0; i < 13; ++i) {
            const Json device = {{"deviceId", "device " + std::to_string(i)}, {"createAccount", true}};
            auto& connection = block[i % block.size()];
            if (!connection)
                connection =
                    std::make_unique<Connection>("127.0.4." + std::to_string(1 + 40 * (i % block.size())), port);
            // Odd turns sign in by device and even ones by name, so both kinds must draw on one
            // count. Each uses a new account, which keeps the limits on a single name out of it.
            seen.push_back(connection
                               ->Call(i % 2 ? "/account/LoginWithDevice" : "/identity/login",
                                      i % 2 ? device : Identity("name" + std::to_string(i), "open sesame"))
                               .first);
        }
        // A block that has not signed in yet is served at the same moment.
        seen.push_back(Connection("127.0.5.1", port).Call("/identity/login", Identity("Zed", "open sesame")).first);
        return seen;
    });
    EXPECT_THAT(std::vector(statuses.begin(), statuses.begin() + 12), Each(200));
    // The last two are the thirteenth sign-in and the one from the other block.
    EXPECT_THAT(std::vector(statuses.end() - 2, statuses.end()), ElementsAre(429, 200));
}

TEST_F(FloodTest, PasswordsAreHashedWhileOtherCallsAreAnswered) {
    const auto [answeredFirst, signedUp] = Serve([&] {
        std::vector<std::unique_ptr<Connection>> signUps;
        for (int i = 0; i < 8; ++i) {
            signUps.push_back(std::make_unique<Connection>("127.0." + std::to_string(10 + i) + ".1", port));
            // Each sign-up needs a password hash, and none of the replies is read yet.
            signUps.back()->Post("/identity/login", Identity("player" + std::to_string(i), "open sesame"));
        }
        Connection other("127.0.9.1", port);
        // There is no ticket, so 401 is the expected answer. What counts is that it comes.
        const bool timeAnswered = other.Call("/account/GetTime", Json::object()).first == 401;
        // At least one sign-up must still be open, or the call might have waited for all of them.
        // The look takes no bytes, so the replies can be read below.
        const bool anyPending = std::ranges::any_of(signUps, [](const auto& c) { return !c->HasAnswered(); });
        int ok = 0;
        for (const auto& signUp : signUps)
            ok += signUp->Read().first == 200;
        return std::pair(timeAnswered && anyPending, ok);
    });
    EXPECT_TRUE(answeredFirst) << "a call without a password waits for none";
    EXPECT_EQ(signedUp, 8);
}

TEST_F(FloodTest, SilentConnectionsAreDroppedAndTheOldestMakesRoom) {
    const auto [oldestShed, othersKept, newcomerServed, droppedLater] = Serve([&] {
        std::vector<std::unique_ptr<Connection>> silent;
        for (int i = 0; i < 8; ++i)
            silent.push_back(std::make_unique<Connection>("127.0.20." + std::to_string(1 + i % 2), port));
        // Gives the server time to take in all eight, so that their order is settled before the
        // ninth arrives, yet stays well below the one-second limit.
        std::this_thread::sleep_for(100ms);
        Connection ninth("127.0.20.3", port);
        // Readable with nothing to read means closed: `Read` then gives 0.
        const bool shed = silent[0]->HasAnswered(500ms) && silent[0]->Read().first == 0;
        const bool kept = !silent[1]->HasAnswered();
        const bool served = ninth.Call("/account/GetTime", Json::object()).first == 401;
        bool dropped = true;
        // The first one is already closed and passes again, since an ended connection stays
        // readable and `Read` goes on giving 0.
        for (const auto& connection : silent)
            dropped = dropped && connection->HasAnswered(3s) && connection->Read().first == 0;
        return std::tuple(shed, kept, served, dropped);
    });
    EXPECT_TRUE(oldestShed) << "the block's oldest idle connection makes room for the ninth";
    EXPECT_TRUE(othersKept);
    EXPECT_TRUE(newcomerServed);
    EXPECT_TRUE(droppedLater) << "after a second without a request line";
}

TEST_F(FloodTest, AnIdleFloodFromManyAddressesLetsNewPlayersIn) {
    const auto [served, shed] = Serve([&] {
        std::vector<std::unique_ptr<Connection>> flood;
        // Forty connections fill the server. With four from each of ten blocks, none comes near
        // the eight that a block may hold.
        for (int i = 0; i < 40; ++i)
            flood.push_back(std::make_unique<Connection>("127.0." + std::to_string(50 + i % 10) + ".1", port));
        std::this_thread::sleep_for(100ms);
        int served = 0;
        std::vector<std::unique_ptr<Connection>> newcomers;
        for (int player = 0; player < 5; ++player) {
            // Kept in the vector until the end: a newcomer that hung up would free its place, and
            // the next would not need to push out an idle connection.
            Connection& newcomer = *newcomers.emplace_back(
                std::make_unique<Connection>("127.0." + std::to_string(70 + player) + ".1", port));
            served += newcomer
                          .Call("/account/LoginWithDevice",
                                {{"deviceId", "d" + std::to_string(player)}, {"createAccount", true}})
                          .first == 200;
        }
        // A shed connection is closed on its own socket thread, which may come to it a moment after the newcomer's
        // answer: the five oldest are given that moment, and the others are looked at after them.
        std::vector<bool> shed;
        for (const auto& connection : flood) {
            // The rest get no grace, because after a second of silence they would be dropped as
            // well and be counted as shed.
            const auto grace = shed.size() < 5 ? 2000ms : 0ms;
            shed.push_back(connection->HasAnswered(grace) && connection->Read().first == 0);
        }
        return std::pair(served, shed);
    });
    EXPECT_EQ(served, 5);
    // One idle connection makes room for each of the five newcomers, and no more than that.
    EXPECT_EQ(std::ranges::count(shed, true), 5);
    EXPECT_THAT(std::vector(shed.begin(), shed.begin() + 5), Each(true)) << "the oldest of the flood";
}

/// Each player holds what the game holds: a connection for calls, and a link that carries the rooms and the hub.
TEST_F(NatTest, AHundredPlayersBehindOneAddressSignInAndPlay) {
    const int played = Serve([&] {
        struct Player {
            std::unique_ptr<Connection> calls, link;
            std::string id;
        };
        // Channel 1 of the link is the one that carries the rooms.
        const auto say = [](Player& player, const Json& message) { player.link->SendText("1:" + message.dump()); };
        std::vector<Player> players;
        for (int i = 0; i < 100; ++i) {
            // The two connections fill the first members and leave `id` empty. The reference holds
            // until the next `emplace_back`, which may move the players, so it is not used beyond
            // this round.
            Player& player = players.emplace_back(std::make_unique<Connection>("127.0.30.1", port),
                                                  std::make_unique<Connection>("127.0.30.1", port));
            const Json signIn = player.calls->Data("/account/LoginWithDevice",
                                                   {{"deviceId", "nat " + std::to_string(i)}, {"createAccount", true}});
            player.id = signIn.at("playerId");
            const std::string ticket = signIn.at("sessionTicket");
            const std::string token =
                player.calls->Data("/account/GetRealtimeToken", Json::object(), ticket).at("token");
            const auto [status, negotiated] = player.calls->Call(
                "/api/negotiate", Json::object(),
                fmt::format("x-session-ticket: {}\r\nx-ms-signalr-user-id: {}\r\n", ticket, player.id));
            if (status != 200) throw std::runtime_error("No hub: " + negotiated);
            player.link->Upgrade("/link");
            // "1+" opens channel 1 towards a target, and "1:" then sends on it.
            player.link->SendText("1+" + Json{{"target", "/rooms"}, {"headers", Json::array()}}.dump());
            say(player, {{"op", "hello"}, {"username", player.id}, {"token", token}});
            // The hub's channel brings its own target and headers, because the link as a whole had
            // a single handshake.
            player.link->SendText(
                "2+" + Json{{"target",
                             "/api/hub?access_token=" + Json::parse(negotiated).at("accessToken").get<std::string>()},
                            {"headers", Json::array({Json::array({"x-session-ticket", ticket}),
                                                     Json::array({"x-ms-signalr-user-id", player.id})})}}
                           .dump());
            // The explicit `std::string` picks the overload that sends the text as it stands,
            // where `Json` would be dumped in quotes. The byte 0x1e ends a SignalR message.
            player.link->SendText(std::string("2:{\"protocol\":\"json\",\"version\":1}\x1e"));
            if (Json::parse(player.link->ReadChannel(1)).at("op") != "welcome") throw std::runtime_error("No welcome");
            // An empty object is SignalR's answer to a handshake that it accepts.
            if (player.link->ReadChannel(2) != "{}\x1e") throw std::runtime_error("No hub greeting");
        }
        int played = 0;
        const auto read = [](Player& player, const std::string& op) {
            while (true) {
                const Json message = Json::parse(player.link->ReadChannel(1));
                if (message.at("op") == op) return message;
            }
        };
        for (int i = 0; i < 100; i += 2) {
            for (Player* player : {&players[i], &players[i + 1]}) {
                // The property and the filter name the same number, so players 6 and 7 can meet
                // only in the room marked 6.
                say(*player, {{"op", "findRoom"},
                              {"maxPlayers", 2},
                              {"properties", {{"C0", i}}},
                              {"filter", fmt::format("C0 BETWEEN {0} AND {0}", i)}});
                // The first player must be in the room before the second one asks, or both might
                // open a room of their own.
                read(*player, "joined");
            }
            say(players[i], {{"op", "raise"}, {"n", 1}, {"code", 7}});
            // Counts a pair when the second player hears a move that bears the first one's id.
            played += read(players[i + 1], "event").at("sender") == players[i].id;
        }
        return played;
    });
    EXPECT_EQ(played, 50);
}

TEST_F(NatTest, ManyRoomsRelayAtOnceOverTheSocketThreadsWhileCallsGoOn) {
    constexpr int Rooms = 24;
    constexpr int Moves = 40;
    struct Seen {
        int inOrder = 0;          ///< Players who heard each of the other's moves once, in order, with rising numbers.
        int calls = 0;            ///< Answered while the rooms moved.
        int heardOfDisplaced = 0; ///< Moves that reached the other after the first player's link was displaced.
    };
    const Seen seen = Serve([&] {
        struct Player {
            std::unique_ptr<Connection> calls, socket;
            std::string id, ticket;
        };
        std::vector<Player> players;
        for (int i = 0; i < 2 * Rooms; ++i) {
            // The 48 players come from four addresses in four blocks, twelve from each.
            const std::string address = fmt::format("127.0.{}.1", 80 + i % 4);
            Player& player = players.emplace_back(std::make_unique<Connection>(address, port),
                                                  std::make_unique<Connection>(address, port));
            const Json signIn = player.calls->Data(
                "/account/LoginWithDevice", {{"deviceId", "mover " + std::to_string(i)}, {"createAccount", true}});
            player.id = signIn.at("playerId");
            player.ticket = signIn.at("sessionTicket");
            const std::string token =
                player.calls->Data("/account/GetRealtimeToken", Json::object(), player.ticket).at("token");
            player.socket->Upgrade("/rooms");
            player.socket->SendText({{"op", "hello"}, {"username", player.id}, {"token", token}});
            player.socket->ReadOp("welcome");
            player.socket->SendText({{"op", "findRoom"},
                                     {"maxPlayers", 2},
                                     {"properties", {{"C0", i / 2}}},
                                     {"filter", fmt::format("C0 BETWEEN {0} AND {0}", i / 2)}});
            // Waiting here lets the partner, who comes next, find the room already open.
            player.socket->ReadOp("joined");
        }

        // Every player moves as fast as it can, each on a thread of its own, while another one keeps calling.
        std::atomic<bool> moving = true;
        // Written by many threads at once, hence atomic.
        std::atomic<int> inOrder = 0, calls = 0;
        std::vector<std::jthread> threads;
        threads.emplace_back([&] {
            Connection caller("127.0.90.1", port);
            while (moving) {
                calls +=
                    caller.Call("/account/GetTime", Json::object(), "x-session-ticket: " + players[0].ticket + "\r\n")
                        .first == 200;
            }
        });
        std::vector<std::jthread> movers;
        for (int i = 0; i < 2 * Rooms; ++i) {
            movers.emplace_back([&, i] {
                Player& player = players[i];
                // Flipping the lowest bit gives the partner: 0 and 1, 6 and 7.
                const std::string& other = players[i ^ 1].id;
                for (int move = 1; move <= Moves; ++move) {
                    const Json turn = {{"senderId", player.id}, {"move", move}};
                    // The content is JSON text inside the JSON message, so the listener parses it
                    // separately.
                    player.socket->SendText({{"op", "raise"}, {"n", move}, {"code", 3}, {"content", turn.dump()}});
                }
                int expected = 1;
                std::int64_t lastSeq = 0;
                bool ordered = true;
                // Ends with the partner's fortieth move. The player's own moves are mixed in and
                // are checked for their sequence number alone.
                while (expected <= Moves) {
                    const Json event = player.socket->ReadOp("event");
                    // A turn comes back to its sender too, in the room's one order.
                    ordered = ordered && event.at("seq").get<std::int64_t>() > lastSeq;
                    lastSeq = event.at("seq");
                    if (event.at("sender") == player.id) continue;
                    const Json turn = Json::parse(event.at("content").get<std::string>());
                    // A move that is repeated, skipped or out of turn differs from `expected` and
                    // clears the flag for good.
                    ordered = ordered && event.at("sender") == other && turn.at("move") == expected;
                    ++expected;
                }
                inOrder += ordered;
            });
        }
        // Clearing joins the movers, so the caller has been at work for as long as moves were
        // going round. Its flag must fall before `threads` is cleared, since the join would
        // otherwise wait forever.
        movers.clear();
        moving = false;
        threads.clear();

        // A second link of the first player displaces the first, whose moves then reach nobody.
        Player& first = players[0];
        Connection second("127.0.80.1", port);
        second.Upgrade("/rooms");
        second.SendText(
            {{"op", "hello"},
             {"username", first.id},
             {"token", first.calls->Data("/account/GetRealtimeToken", Json::object(), first.ticket).at("token")}});
        // By the time of this welcome the new link has taken the player's place, so the next move
        // comes over the displaced one.
        second.ReadOp("welcome");
        try {
            // The server may have closed the old link by now or not yet. A failed send is as good
            // as one that is ignored.
            first.socket->SendText(
                {{"op", "raise"}, {"n", Moves + 1}, {"code", 3}, {"content", Json{{"senderId", first.id}}.dump()}});
        } catch (const std::runtime_error&) {
            // Closed already.
        }
        // Leaving for good over the new link gives the other player a message that marks the end
        // of what has to be listened to.
        second.SendText({{"op", "leaveRoom"}});
        second.ReadOp("left");
        std::vector<Json> heard;
        // Collects all that comes before the final departure. A `playerLeft` marked inactive, as
        // when a link is lost, is passed over.
        while (players[1].socket->ReadOp("playerLeft", &heard).at("inactive") == true)
            continue;
        // The other player had already read the first one's forty moves, so an event from that
        // sender in `heard` can only be the move sent after the displacement.
        const auto isEvent = [&](const Json& message) {
            return message.at("op") == "event" && message.at("sender") == first.id;
        };
        return Seen{.inOrder = inOrder,
                    .calls = calls,
                    .heardOfDisplaced = static_cast<int>(std::ranges::count_if(heard, isEvent))};
    });
    // Both players of each of the 24 rooms, 48 in all.
    EXPECT_EQ(seen.inOrder, 2 * Rooms);
    EXPECT_GT(seen.calls, 0);
    EXPECT_EQ(seen.heardOfDisplaced, 0) << "a displaced link has no say in the seat";
}

} // namespace
} // namespace Quorvex::Server
