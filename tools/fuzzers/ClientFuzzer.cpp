// Feeds the real client what a broken or hostile server might say. The first line of an input names the channel:
// "rooms" and "hub" take one message a line, and the name of a call makes the rest its reply.

#include "core/Log.h"
#include "support/backend-client/ScriptedServer.h"

#include <sstream>

namespace {

using namespace Quorvex;
using namespace VeltriaSDK;

// Aborting, rather than throwing, is what makes the fuzzer stop and keep the input; the reason
// goes to stderr first.
void Require(bool condition, const std::string& otherwise) {
    if (condition) return;
    fmt::print(stderr, "{}\n", otherwise);
    std::abort();
}

// Each line is sent as one message, and time then moves on by two frames before the next. The
// challenge is read and a star sent after every message, with the result unused, since these calls
// must withstand whatever state the message left.
void FuzzRooms(ScriptedClient& game, std::istream& lines) {
    game.SignIn();
    game.client.Multiplayer.JoinLobby("Random3", true);
    game.client.Multiplayer.JoinRandomRoom();
    for (std::string line; std::getline(lines, line);) {
        game.server.rooms->Send(line);
        Clock::Advance(2 * Clock::FRAME_SECONDS);
        game.client.Multiplayer.CurrentChallenge();
        game.client.Multiplayer.SendStar();
    }
}

// Connecting has to settle before the first message. The lines are then sent back to back, each
// closed by the separator that ends a hub record, and settle together at the end.
void FuzzHub(ScriptedClient& game, std::istream& lines) {
    game.SignIn();
    game.client.MessageService.Connect();
    game.Settle();
    for (std::string line; std::getline(lines, line);)
        game.server.hub->Send(line + Wire::Hub::RecordSeparator);
    game.Settle();
}

// A name that matches no call starts nothing, so the count stays at nought and the input passes.
void FuzzCall(ScriptedClient& game, const std::string& name, const std::string& reply) {
    game.server.replies.clear();
    game.server.failure = {.body = reply};

    // Goes up when a call starts and down on either callback, so success and failure count alike:
    // no answer leaves 1, two answers leave -1.
    int unanswered = 0;
    const auto answer = [&](const auto&) { --unanswered; };
    const auto call = [&](const char* channel, auto& module, auto operation, const auto&... arguments) {
        if (name != channel) return;
        ++unanswered;
        (module.*operation)(answer, answer, arguments...);
    };
    Veltria& client = game.client;
    call("init", client.Game, &GameModule::GetTitleContext, "{}");
    call("ping", client.Game, &GameModule::Ping, Clock::UtcMilliseconds());
    call("claim", client.Game, &GameModule::ClaimReward, "", Json());
    call("inbox", client.Game, &GameModule::GetInbox);
    call("ranks", client.Game, &GameModule::GetLeaderboard);
    call("league", client.Game, &GameModule::UpdateTournaments, "");
    call("match", client.Game, &GameModule::EndPuzzle);
    call("friends", client.Player, &PlayerModule::SyncFriends);
    call("shop", client.Shop, &ShopModule::GetShop, "Store");
    // A sign-in may rightly answer twice: its realtime token can still be refused.
    if (name == "login") client.Auth.AuthenticateFacebook({}, {}, "token");

    // The count is read only after this wait, as a call that is still retrying would look
    // unanswered.
    constexpr double PastTheRetryWindow = 16;
    Clock::Step(PastTheRetryWindow);
    game.Settle();
    Require(unanswered == 0, "A call was not answered exactly once");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Set before the client is built, so that every input starts from the same time and a failure
    // can be repeated.
    Clock::UseVirtualTime(0);
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(input);
    std::string channel;
    std::getline(lines, channel);

    ScriptedClient game;
    if (channel == "rooms") {
        FuzzRooms(game, lines);
    } else if (channel == "hub") {
        FuzzHub(game, lines);
    } else {
        // Skips the name and its newline. An input of just "ping" has size 4, and substr(5) would
        // throw, so the start is held to 4 and the reply is empty.
        FuzzCall(game, channel, input.substr(std::min(channel.size() + 1, size)));
    }
    for (const std::string& fault : Log::TakeFaults())
        Require(false, fault);
    return 0;
}
