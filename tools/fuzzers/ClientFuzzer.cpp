// Feeds the real client what a broken or hostile server might say. The first line of an input names the channel:
// "rooms" and "hub" take one message a line, and any other name makes the rest the reply to every call.

#include "core/Log.h"
#include "support/backend-client/ScriptedServer.h"

#include <sstream>

namespace {

using namespace Quorvex;
using namespace VeltriaSDK;

void Require(bool condition, const std::string& otherwise) {
    if (condition) return;
    fmt::print(stderr, "{}\n", otherwise);
    std::abort();
}

void FuzzRooms(ScriptedClient& game, std::istream& lines) {
    game.client.Multiplayer.JoinLobby("Random3", true);
    game.client.Multiplayer.JoinRandomRoom();
    for (std::string line; std::getline(lines, line);) {
        game.server.rooms->Send(line);
        Clock::Advance(2 * Clock::FRAME_SECONDS);
        game.client.Multiplayer.CurrentChallenge();
        game.client.Multiplayer.SendStar();
    }
}

void FuzzHub(ScriptedClient& game, std::istream& lines) {
    game.client.MessageService.Connect();
    game.Settle();
    for (std::string line; std::getline(lines, line);)
        game.server.hub->Send(line + Wire::Hub::RecordSeparator);
    game.Settle();
}

void FuzzCalls(ScriptedClient& game, const std::string& reply) {
    game.server.replies.clear();
    game.server.failure = {.body = reply};

    int unanswered = 0;
    const auto answer = [&](const auto&) { --unanswered; };
    const auto call = [&](auto& module, auto operation, const auto&... arguments) {
        ++unanswered;
        (module.*operation)(answer, answer, arguments...);
    };
    Veltria& client = game.client;
    call(client.Game, &GameModule::GetTitleContext, "{}");
    call(client.Game, &GameModule::Ping, Clock::UtcMilliseconds());
    call(client.Game, &GameModule::ClaimReward, "", Json());
    call(client.Game, &GameModule::GetInbox);
    call(client.Game, &GameModule::GetLeaderboard);
    call(client.Game, &GameModule::UpdateTournaments, "");
    call(client.Game, &GameModule::EndPuzzle);
    call(client.Player, &PlayerModule::GetPlayer, "");
    call(client.Player, &PlayerModule::SyncFriends);
    call(client.Shop, &ShopModule::GetShop, "Store");
    call(client.Shop, &ShopModule::PurchaseVirtualGood, "Item", 1, "GM", "Store");
    client.Auth.AuthenticateFacebook({}, {}, "token");

    constexpr double PastAllRetries = 30;
    constexpr double LongFrame = 2;
    Clock::Advance(PastAllRetries, LongFrame);
    Require(unanswered == 0, "A call was not answered exactly once");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Clock::UseVirtualTime(0);
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(input);
    std::string channel;
    std::getline(lines, channel);

    ScriptedClient game;
    game.SignIn();
    if (channel == "rooms") {
        FuzzRooms(game, lines);
    } else if (channel == "hub") {
        FuzzHub(game, lines);
    } else {
        FuzzCalls(game, input.substr(std::min(channel.size() + 1, size)));
    }
    for (const std::string& fault : Log::TakeFaults())
        Require(false, fault);
    return 0;
}
