// Starts quorvex-server, plays many matches through it over loopback, and reports how long a move takes to reach the
// opponent and how much memory the server needed. Beside them, flooders can sign up new names as fast as the server
// answers them. SERVER, if set, names the server program to run instead of the one beside this. The players are spread
// over threads of their own, half as many as the cores that it may use, so that timing them does not delay them: a move
// is written from a template and an event is read by its few known fields, and the report gives the processor time
// of the players and of the server during the moves, and how long each waited for a core.
#include "core/Json.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/resource.h>

#include <atomic>
#include <charconv>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace fs = std::filesystem;
using asio::ip::tcp;
using Quorvex::Json;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int TurnEvent = 3;
/// Players come from many loopback addresses, each of its own /24 and shared as behind a NAT, so that no address is
/// over the server's limits.
constexpr int PlayersPerAddress = 100;
/// The server drops a rooms socket that is silent for 8 seconds.
constexpr auto HeartbeatInterval = 2s;
/// Players whose search the server has answered with their seat.
std::atomic<int> seated = 0;

/// A socket from that loopback address, numbered from 0 at 127.1.0.1, one /24 apart.
tcp::socket SocketFrom(asio::io_context& context, int address) {
    tcp::socket socket(context);
    socket.open(tcp::v4());
    socket.bind({asio::ip::make_address_v4(fmt::format("127.{}.{}.1", 1 + address / 256, address % 256)), 0});
    return socket;
}

/// What the threads of a process have spent so far, from the scheduler's own counts: on a processor, and ready to run
/// but waiting for one. Threads that have ended meanwhile are not counted.
struct ThreadTimes {
    double runSeconds = 0;
    double waitSeconds = 0;

    static ThreadTimes Of(pid_t pid) {
        ThreadTimes times;
        std::error_code error;
        for (const auto& thread : fs::directory_iterator(fmt::format("/proc/{}/task", pid), error)) {
            std::ifstream stat(thread.path() / "schedstat");
            double run = 0, wait = 0;
            if (stat >> run >> wait) {
                times.runSeconds += run / 1e9;
                times.waitSeconds += wait / 1e9;
            }
        }
        return times;
    }

    ThreadTimes operator-(const ThreadTimes& earlier) const {
        return {runSeconds - earlier.runSeconds, waitSeconds - earlier.waitSeconds};
    }
};

/// A quorvex-server on a free port, with a data folder that goes when it does.
class ServerProcess {
public:
    ServerProcess() {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("quorvex-server");
        setenv("SERVER", program.c_str(), 0);
        setenv("DATA", data.c_str(), 1);
        output = popen(R"(echo $$; exec "$SERVER" --listen 127.0.0.1:0 --data "$DATA")", "r");
        if (!output || std::fscanf(output, "%d Listening on http://127.0.0.1:%hu", &pid, &port) != 2) {
            throw std::runtime_error("The server did not start");
        }
    }

    ~ServerProcess() {
        kill(pid, SIGTERM);
        pclose(output);
        fs::remove_all(data);
    }

    tcp::endpoint Endpoint() const { return {asio::ip::address_v4::loopback(), port}; }
    pid_t Pid() const { return pid; }

    double PeakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", pid));
        for (std::string word; status >> word && word != "VmHWM:";)
            continue;
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }

private:
    const fs::path data = fs::temp_directory_path() / fmt::format("quorvex-relay-{}", getpid());
    std::FILE* output = nullptr;
    pid_t pid = 0;
    std::uint16_t port = 0;
};

/// One player, who moves once a second and times the opponent's moves.
class Player {
public:
    Player(asio::io_context& context, const tcp::endpoint& server, int number)
        : socket(SocketFrom(context, number / PlayersPerAddress)), timer(context) {
        tcp::socket calls = SocketFrom(context, number / PlayersPerAddress);
        calls.connect(server);
        const Json signIn =
            Call(calls, "LoginWithDevice", {{"deviceId", std::to_string(number)}, {"createAccount", true}});
        id = signIn.at("playerId");
        ticket = signIn.at("sessionTicket");
        token = Call(calls, "GetRealtimeToken", Json::object()).at("token");
        WriteMoveTemplate();
    }

    void Join(const tcp::endpoint& server, int match) {
        socket.next_layer().connect(server);
        socket.next_layer().set_option(tcp::no_delay(true));
        socket.handshake("localhost", "/rooms");
        Send({{"op", "hello"}, {"username", id}, {"token", token}});
        Send({{"op", "joinLobby"}, {"name", "Random3"}, {"sql", true}});
        Send({{"op", "findRoom"},
              {"maxPlayers", 2},
              {"playerTtl", 30000},
              {"properties", {{"C0", match}}},
              {"filter", fmt::format("C0 BETWEEN {0} AND {0}", match)}});
        asio::post(socket.get_executor(), [this] {
            Read();
            Beat();
        });
    }

    /// Moves once a second from `next` until `end`.
    void Play(Steady::time_point next, Steady::time_point end) {
        timer.expires_at(next);
        timer.async_wait([=, this](beast::error_code) {
            Move();
            if (next + 1s < end) Play(next + 1s, end);
        });
    }

    int moves = 0;
    std::vector<double> delaysMs;
    bool lost = false; ///< The server closed the socket.

private:
    Json Call(tcp::socket& calls, const std::string& name, const Json& args) const {
        http::request<http::string_body> request(http::verb::post, "/account/" + name, 11, args.dump());
        request.set("x-session-ticket", ticket);
        request.prepare_payload();
        http::write(calls, request);
        beast::flat_buffer received;
        http::response<http::string_body> response;
        http::read(calls, received, response);
        return Json::parse(response.body()).at("data");
    }

    void Send(const Json& message) { Send(message.dump()); }
    void Send(const std::string& text) { socket.write(asio::buffer(text)); }

    /// From the join on, while the others join too.
    void Beat() {
        heartbeat.expires_after(HeartbeatInterval);
        heartbeat.async_wait([this](beast::error_code error) {
            if (error) return;
            Send(std::string(R"({"op":"ping"})"));
            Beat();
        });
    }

    /// The turn as the game raises it, split around its time stamp, so that a move costs one format.
    void WriteMoveTemplate() {
        constexpr std::int64_t Stamp = 1'234'567'890'123'456'789;
        const Json turn = {{"from", "e2"},
                           {"to", "e4"},
                           {"promotion", ""},
                           {"claimFiftyMoveDraw", false},
                           {"claimThreefoldRepeatDraw", false},
                           {"senderId", id},
                           {"moveFlag", "standard"},
                           {"lastMoveTimestamp", Stamp},
                           {"senderTimer", 180000}};
        const std::string content = Json(turn.dump()).dump();
        const std::size_t stamp = content.find(std::to_string(Stamp));
        beforeStamp = content.substr(0, stamp);
        afterStamp = content.substr(stamp + std::to_string(Stamp).size());
        ownSender = fmt::format(R"("sender":"{}")", id);
    }

    void Move() {
        Send(fmt::format(R"({{"op":"raise","n":{},"code":{},"content":{}{}{}}})", ++moves, TurnEvent, beforeStamp,
                         Steady::now().time_since_epoch().count(), afterStamp));
    }

    /// The time stamp of an opponent's turn; nothing for any other message. The server writes its events compactly,
    /// so their few fields are found as text.
    std::optional<std::int64_t> OpponentsTurn(std::string_view text) const {
        if (!text.starts_with(R"({"op":"event")")) return std::nullopt;
        if (text.find(ownSender) != std::string_view::npos) return std::nullopt;
        constexpr std::string_view Key = R"(lastMoveTimestamp\":)";
        const std::size_t at = text.find(Key);
        if (at == std::string_view::npos) return std::nullopt;
        std::int64_t stamp = 0;
        const char* digits = text.data() + at + Key.size();
        if (std::from_chars(digits, text.data() + text.size(), stamp).ec != std::errc()) return std::nullopt;
        return stamp;
    }

    void Read() {
        socket.async_read(buffer, [this](beast::error_code error, std::size_t) {
            if (error) {
                lost = true;
                return;
            }

            const Steady::duration arrival = Steady::now().time_since_epoch();
            const auto data = buffer.cdata();
            const std::string_view text(static_cast<const char*>(data.data()), data.size());
            if (const auto stamp = OpponentsTurn(text)) {
                delaysMs.push_back((arrival - Steady::duration(*stamp)) / 1.0ms);
            } else if (text.starts_with(R"({"op":"joined")")) {
                ++seated;
            }
            buffer.clear();
            Read();
        });
    }

    beast::websocket::stream<tcp::socket, false> socket;
    asio::steady_timer timer;
    asio::steady_timer heartbeat{timer.get_executor()};
    beast::flat_buffer buffer;
    std::string id;
    std::string ticket;
    std::string token;
    std::string beforeStamp;
    std::string afterStamp;
    std::string ownSender;
};

/// Signs up one new name after another, each as soon as the last is answered, from one address block of its own.
class Flooder {
public:
    Flooder(asio::io_context& context, const tcp::endpoint& server, int number)
        : server(server), number(number), stream(SocketFrom(context, 1000 + number)) {}

    void Start(Steady::time_point until) {
        end = until;
        stream.socket().async_connect(server, [this](beast::error_code error) {
            if (!error) Next();
        });
    }

    int sent = 0;
    int admitted = 0;
    int refused = 0;

private:
    void Next() {
        if (Steady::now() >= end) return;
        const Json body = {{"provider", "facebook"},
                           {"username", fmt::format("flood{}x{}", number, sent)},
                           {"password", "open sesame"}};
        request = {http::verb::post, "/identity/login", 11, body.dump()};
        request.prepare_payload();
        ++sent;
        http::async_write(stream, request, [this](beast::error_code error, std::size_t) {
            if (error) return;
            response = {};
            http::async_read(stream, buffer, response, [this](beast::error_code error, std::size_t) {
                if (error) return;
                response.result_int() == 200 ? ++admitted : ++refused;
                Next();
            });
        });
    }

    const tcp::endpoint server;
    const int number;
    beast::tcp_stream stream;
    Steady::time_point end;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
    beast::flat_buffer buffer;
};

/// Threads that run the players' contexts from their join on.
class Threads {
public:
    explicit Threads(int count) {
        for (int each = 0; each < count; ++each)
            contexts.emplace_back(std::make_unique<asio::io_context>(1));
        for (const auto& context : contexts) {
            guards.emplace_back(context->get_executor());
            threads.emplace_back([&context = *context] { context.run(); });
        }
    }
    ~Threads() { Stop(); }

    asio::io_context& operator[](std::size_t index) { return *contexts[index % contexts.size()]; }

    void Stop() {
        for (const auto& context : contexts)
            context->stop();
        threads.clear();
    }

private:
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    std::vector<std::jthread> threads;
};

/// Raises the soft limit of descriptors to the hard one, which the server inherits, and says so when that is too few
/// for the run: each player and flooder holds one socket here and one in the server.
void AllowDescriptors(int matches, int flooders) {
    constexpr rlim_t Spare = 200;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    const rlim_t needed = 2 * static_cast<rlim_t>(matches) + flooders + Spare;
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < needed) {
        throw std::runtime_error(
            fmt::format("{} matches and {} flooders need {} descriptors in this process and in the "
                        "server, and the limit is {}: raise it (ulimit -n) first",
                        matches, flooders, needed, files.rlim_cur));
    }
}

int Run(int matches, int seconds, int flooders) {
    AllowDescriptors(matches, flooders);
    const ServerProcess server;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                          ? CPU_COUNT(&allowed)
                          : static_cast<int>(std::thread::hardware_concurrency());
    Threads threads(std::max(1, cores / 2));
    std::deque<Player> players;
    for (int i = 0; i < 2 * matches; ++i)
        players.emplace_back(threads[i], server.Endpoint(), i);
    for (int i = 0; i < 2 * matches; ++i)
        players[i].Join(server.Endpoint(), i / 2);
    // The moves begin once every search has been answered, so that they are not timed behind the joins.
    while (seated < 2 * matches)
        std::this_thread::sleep_for(10ms);

    fmt::print(stderr, "{} players are seated; they move for {} s\n", players.size(), seconds);
    const auto firstMove = Steady::now() + 2s;
    const auto end = firstMove + seconds * 1s;
    for (int i = 0; i < 2 * matches; ++i) {
        asio::post(threads[i], [&player = players[i], next = firstMove + 1'000'000us * i / (2 * matches), end] {
            player.Play(next, end);
        });
    }
    std::deque<Flooder> flood;
    for (int i = 0; i < flooders; ++i) {
        Flooder& flooder = flood.emplace_back(threads[i], server.Endpoint(), i);
        asio::post(threads[i], [&flooder, end] { flooder.Start(end); });
    }
    std::this_thread::sleep_until(firstMove);
    const ThreadTimes playersBefore = ThreadTimes::Of(getpid()), serverBefore = ThreadTimes::Of(server.Pid());
    std::this_thread::sleep_until(end);
    const ThreadTimes played = ThreadTimes::Of(getpid()) - playersBefore;
    const ThreadTimes served = ThreadTimes::Of(server.Pid()) - serverBefore;
    std::this_thread::sleep_until(end + 1s);
    threads.Stop();

    std::vector<double> delays;
    std::size_t moves = 0;
    int lost = 0;
    for (const Player& player : players) {
        delays.insert(delays.end(), player.delaysMs.begin(), player.delaysMs.end());
        moves += player.moves;
        lost += player.lost;
    }
    std::ranges::sort(delays);
    const std::size_t relayed = delays.size();
    if (delays.empty()) delays.push_back(NAN);
    fmt::print(
        "{} matches, {} of {} moves relayed: p50 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms; server peak {:.0f} MB\n",
        matches, relayed, moves, delays.at(delays.size() / 2), delays.at(delays.size() * 99 / 100), delays.back(),
        server.PeakMegabytes());
    fmt::print("During the moves the players took {:.2f} cores and waited {:.2f} cores' time for one; the server "
               "took {:.2f} and waited {:.2f}\n",
               played.runSeconds / seconds, played.waitSeconds / seconds, served.runSeconds / seconds,
               served.waitSeconds / seconds);
    if (lost > 0) fmt::print("{} players lost their socket\n", lost);
    if (flooders > 0) {
        int sent = 0, admitted = 0, refused = 0;
        for (const Flooder& flooder : flood) {
            sent += flooder.sent;
            admitted += flooder.admitted;
            refused += flooder.refused;
        }
        fmt::print("{} flooders: {} sign-ups sent, {} admitted, {} refused\n", flooders, sent, admitted, refused);
    }
    return relayed == moves ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc > 1 ? std::stoi(argv[1]) : 500, argc > 2 ? std::stoi(argv[2]) : 10,
                   argc > 3 ? std::stoi(argv[3]) : 0);
    } catch (const std::exception& error) {
        fmt::print(stderr, "relay-benchmark [MATCHES [SECONDS [FLOODERS]]]: {}\n", error.what());
        return 1;
    }
}
