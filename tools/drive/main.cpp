// Runs the game without a display: one command a line in, one line of JSON out. See docs/tools.md.

#include "backend-client/Veltria.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "core/FolderLock.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Random.h"
#include "drive/Monkey.h"
#include "platform/scene/Node.h"
#include "platform/storage/Files.h"
#include "utils/IServerClock.h"

#include <nlohmann/json.hpp>

#include <future>
#include <iostream>
#include <sstream>

namespace {

using namespace Quorvex;

/// Where the virtual time of a seeded run begins: Wednesday 2026-01-07, 12:00 UTC.
constexpr std::int64_t SEEDED_EPOCH = 1'767'787'200'000;

struct Options : GameOptions {
    // Makes virtual time begin at `SEEDED_EPOCH` instead of the present.
    bool isSeeded = false;
};

// Reads one word, or as much of it as the type takes, and leaves the rest in the stream for the
// next call. Callers therefore have to read the arguments in the order in which they were typed.
template <class T>
T Next(std::istream& words) {
    T value;
    if (!(words >> value)) throw std::runtime_error("An argument is missing or malformed");
    return value;
}

// Takes everything up to the end of the line, inner spaces included, so that a text or a path of
// several words needs no quotes. Leading blanks are dropped, and nothing left is an error.
std::string Rest(std::istream& words) {
    std::string text;
    if (!std::getline(words >> std::ws, text)) throw std::runtime_error("An argument is missing");
    return text;
}

template <class Views>
Json Names(const Views& views) {
    Json names = Json::array();
    for (const auto view : views)
        names.push_back(ToString(view));
    return names;
}

/// A node's name, or two numbers.
Vec2 NextPoint(Driver& driver, std::istream& words) {
    // The first character decides, so a node whose name begins with a digit cannot be given here.
    // Braces evaluate from left to right, which makes the first number x and the second y.
    if (std::isdigit((words >> std::ws).peek())) return {Next<float>(words), Next<float>(words)};
    const auto name = Next<std::string>(words);
    if (const auto element = driver.Find(name)) return element->Centre();
    throw std::runtime_error("There is no " + name);
}

void Until(Driver& driver, std::istream& words) {
    const auto view = ParseEnum<NavigatorViewId>(Next<std::string>(words));
    if (!view) throw std::runtime_error("There is no such view id");
    // The seconds are optional: skipping the blanks reaches the end of the line when they were
    // left out.
    driver.Until(*view, (words >> std::ws).eof() ? 30 : Next<double>(words));
}

void Tap(Driver& driver, std::istream& words) {
    const auto target = Rest(words);
    std::istringstream numbers(target);
    // Two numbers at the start make a point, as in "120 300". If the second one fails, as in "5
    // minutes", the whole text is taken as a node's name, which may contain spaces. There is no
    // wait for the node to become tappable.
    if (Vec2 point; numbers >> point.x >> point.y) return driver.TapAt(point);
    driver.TapOver(target);
}

Json State(Driver& driver) {
    // Between a restart of the launch and the network's return there is no game yet.
    if (!driver.CurrentContext().IsBound<IPlayerModel>()) {
        // Has the same keys as the full answer below, so that a script can read either without
        // testing for them.
        return {{"view", ToString(NavigatorViewId::NONE)},
                {"stack", Json::array()},
                {"fen", nullptr},
                {"player", ""},
                {"coins", 0},
                {"gems", 0},
                {"rating", 0},
                {"reconnecting", false}};
    }
    const auto& player = driver.Get<IPlayerModel>();
    const auto fen = driver.Fen();
    return {{"view", ToString(driver.CurrentView())},
            {"stack", Names(driver.Get<INavigatorModel>().viewStack)},
            {"fen", fen ? Json(*fen) : Json()},
            {"player", player.id},
            {"coins", player.coins},
            {"gems", player.gems},
            {"rating", player.eloScore},
            {"reconnecting", driver.Get<IAppInfoModel>().isReconnecting != DisconnectStates::FALSE}};
}

/// The running online match, or else the last one that ended.
Json Match(Driver& driver) {
    const auto& matches = driver.Get<IMatchInfoModel>();
    const auto match = matches.activeMatch ? matches.activeMatch : matches.lastCompletedMatch;
    if (!match) return nullptr;
    const auto board = driver.Get<Multiplayer::IChessboardModel>().activeChessboard;
    // `mayMove` asks for more than the player's turn: the opponent's last move must also have been
    // drawn. It is false when there is no board.
    return {
        {"id", match->challengeId},
        {"opponent", match->opponentPublicProfile->playerId},
        {"bot", match->isBotMatch()},
        {"color", ToString(match->playerColor)},
        {"turns", match->movesList},
        {"running", driver.IsMatchRunning()},
        {"mayMove", board && board->currentState == Multiplayer::CCS::PlayerTurn && board->opponentMoveRenderComplete},
        {"end", match->gameEndReason},
        {"winner", match->winnerId}};
}

Json Nodes() {
    Json nodes = Json::array();
    for (const auto& element : Automation::Elements()) {
        // Keeps what can be operated or read. Controls that cannot be tapped at the moment stay in
        // the list, marked by `tappable`.
        if (!element.isControl && element.text.empty()) continue;
        nodes.push_back({{"name", element.name},
                         {"path", element.path},
                         {"text", element.text},
                         {"rect",
                          {std::lround(element.corner.x), std::lround(element.corner.y), std::lround(element.size.x),
                           std::lround(element.size.y)}},
                         {"tappable", element.tappable},
                         {"elided", element.isElided}});
    }
    return {{"nodes", nodes}};
}

/// Speaks in the room as a hostile client would, in ways that the game itself never does, so that a second game can
/// be seen to withstand it.
void Peer(Driver& driver, std::istream& words) {
    // The calls below go straight to the room, past this game's own board, so its rules do not
    // filter what is sent.
    auto& room = driver.Get<VeltriaSDK::Veltria>().Multiplayer;
    const std::string self = driver.Get<IPlayerModel>().id;
    const auto what = Next<std::string>(words);
    std::string word;
    if (what == "turn") { // MOVE FLAG [SENDER], the move as "e2e4"
        const auto move = Next<std::string>(words);
        // "e2e4" becomes "e2" and "e4", and anything longer stays in `to`. The `min` lets a move
        // shorter than two characters give an empty `to`, where `substr` would throw for a start
        // past the end.
        VeltriaSDK::TurnModel turn{.from = move.substr(0, 2), .to = move.substr(std::min<std::size_t>(2, move.size()))};
        turn.moveFlag = Next<std::string>(words);
        turn.senderId = words >> word ? word : self;
        turn.lastMoveTimestamp = driver.Get<IServerClock>().currentTimestamp();
        turn.senderTimer = 9'000'000;
        room.TakeTurn(turn);
    } else if (what == "resign") {
        room.Resign(Next<std::string>(words), false);
    } else if (what == "draw") {
        room.OfferDraw(self, Next<std::string>(words));
    } else if (what == "claim") {
        // Any word but "fifty" claims the repetition; a missing one throws.
        Next<std::string>(words) == "fifty" ? room.ClaimFiftyMoveDraw() : room.ClaimThreefoldRepeatDraw();
    } else if (what == "started") {
        room.SendChallengeStartedInfo(Next<std::string>(words), 2);
    } else if (what == "ended") {
        room.SendChallengeEndedInfo({.gameEndReason = Next<std::string>(words), .winnerId = self});
    } else {
        throw std::runtime_error("Unknown peer command " + what);
    }
}

// The first word picks the command, which reads its own arguments from the same stream; words left
// over are ignored. Commands that return data are handled first, and the others answer with an
// empty object, to which `Serve` adds only its "ok".
Json Execute(Driver& driver, std::istream& words) {
    const auto command = Next<std::string>(words);
    if (command == "state") return State(driver);
    if (command == "match") return {{"match", Match(driver)}};
    if (command == "get") {
        const Node node = Node::Canvas().Find(Next<std::string>(words));
        return {{"value", node.GetText(Next<std::string>(words).c_str())}};
    }
    if (command == "nodes") return Nodes();
    if (command == "monkey") return {{"views", Names(RunMonkey(driver, Next<int>(words)))}};

    // The actions hold references to the stream and read from it only when called, so building the
    // map uses up no arguments.
    const std::map<std::string, std::function<void()>> actions{
        {"wait", [&] { driver.Wait(Next<double>(words)); }},
        {"until", [&] { Until(driver, words); }},
        {"tap", [&] { Tap(driver, words); }},
        {"drag",
         [&] {
             // Read in a statement of its own, because the order in which a call's arguments are
             // evaluated is not fixed and the two points could be swapped.
             const Vec2 from = NextPoint(driver, words);
             driver.Drag(from, NextPoint(driver, words));
         }},
        {"type", [&] { driver.Type(Rest(words)); }},
        {"back", [&] { driver.Back(); }},
        {"pause", [&] { driver.Pause(); }},
        {"resume", [&] { driver.Resume(); }},
        {"net", [&] { driver.SetNetwork(Next<std::string>(words) == "on"); }},
        {"quit", [&] { driver.Quit(); }},
        {"shot", [&] { driver.Shot(Rest(words)); }},
        {"peer", [&] { Peer(driver, words); }},
    };
    if (!actions.contains(command)) throw std::runtime_error("Unknown command " + command);
    actions.at(command)();
    return Json::object();
}

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        // An option without a value gets an empty stream, from which the readers below throw.
        std::istringstream value(i + 1 < argc ? argv[i + 1] : "");
        if (option == "--profile") {
            options.profile = Rest(value);
        } else if (option == "--server") {
            options.serverUrl = Rest(value);
        } else if (option == "--seed") {
            // Happens while the options are read, before the game is made, so its draws from this
            // generator start from the seed.
            Random::Seed(Next<std::uint64_t>(value));
            options.isSeeded = true;
        } else if (option == "--size") {
            const int width = Next<int>(value);
            // Skips the one character between the numbers: "1280x720" gives 1280, drops the "x"
            // and gives 720.
            Automation::Resize(width, Next<int>(value.ignore()));
        } else {
            throw std::runtime_error("usage: drive [--profile DIR] [--server URL] [--seed N] [--size WxH]");
        }
    }
    return options;
}

/// On real time the game runs on meanwhile, since a shared server drops a link that falls silent.
bool ReadLine(Driver& driver, std::string& line) {
    // Reads on a second thread so that this one can run frames meanwhile. `line` must not be
    // touched until `get` returns. On virtual time the loop is skipped and the game stands still
    // between commands.
    auto isRead = std::async(std::launch::async, [&] { return static_cast<bool>(std::getline(std::cin, line)); });
    while (!Clock::IsVirtual() && isRead.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        driver.Wait(0);
    return isRead.get();
}

void Serve(Driver& driver) {
    // Whether the game runs is tested first, so that after "quit" no further line is waited for.
    // The end of the input ends the loop too.
    for (std::string line; driver.IsRunning() && ReadLine(driver, line);) {
        if (line.find_first_not_of(' ') == line.npos) continue;
        Json answer{{"ok", true}};
        try {
            std::istringstream words(line);
            answer.update(Execute(driver, words));
        } catch (const std::exception& error) {
            // Replaces the whole answer, dropping the "ok" set above. A failed command does not
            // end the run; the next line is read as usual.
            answer = {{"ok", false}, {"error", error.what()}};
        }
        // Malformed UTF-8 is replaced, since `dump` would otherwise throw here, outside the `try`,
        // and end the program. `endl` flushes, so that a script reading through a pipe gets each
        // answer at once.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

} // namespace

// A `QUORVEX_ENGINE_NODES` that the caller has set is kept. The profile is locked before its time
// file is read, and virtual time is set before the game is made, so that its first frame already
// runs on it.
int main(int argc, char** argv) try {
    // A search that ends by the wall clock would not repeat.
    setenv("QUORVEX_ENGINE_NODES", "2000", false);
    auto options = ReadOptions(argc, argv);
    const bool throwaway = options.profile.empty();
    if (throwaway) options.profile = std::filesystem::temp_directory_path() / ("quorvex-drive-" + Random::UniqueId());
    const FolderLock lock(options.profile);
    if (!lock.IsHeld()) throw std::runtime_error("another game is running on the profile " + options.profile.string());

    // A shared server lives on real time. Virtual time carries on where this profile's last run left it.
    const auto timeFile = options.profile / "drive-time";
    const auto now = options.isSeeded ? SEEDED_EPOCH : Clock::UtcMilliseconds();
    // The later of the two times wins, so that time never runs backwards for a profile. A seeded
    // run thus begins at `SEEDED_EPOCH` only if the profile holds no later time; a missing file
    // counts as 0.
    if (!options.serverUrl)
        Clock::UseVirtualTime(std::max<std::int64_t>(now, std::stoll(Files::Read(timeFile).value_or("0"))));

    Driver driver;
    driver.Launch(options);
    Serve(driver);
    // Does nothing after a "quit" command; it is for input that simply ended. The time is written
    // afterwards, so that it includes whatever the quitting took.
    driver.Quit();

    Files::Write(timeFile, std::to_string(Clock::UtcMilliseconds()));
    if (throwaway) std::filesystem::remove_all(options.profile);
    // 0 when no faults were logged, 1 when some were, and 2 below for an exception that ended the
    // run.
    return Log::TakeFaults().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return 2;
}
