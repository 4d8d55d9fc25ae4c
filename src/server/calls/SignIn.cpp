/*
 * Turns a device id or a provider's token into a `Login`, then either signs in with it or links it
 * to the player who is calling. `SignIn` finds or creates the account and issues the session
 * ticket that later calls present; `Link` needs such a player already.
 */
#include "server/calls/Handlers.h"
#include "server/calls/Identity.h"
#include "server/game/Profiles.h"
#include "server/support/CallError.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server::Handlers {
namespace {

// Capitals only: "SE" passes, "se" and "SWE" do not.
bool IsCountryCode(const std::string& text) {
    return text.size() == 2 && std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

Json SignIn(World& world, const Login& login, const Fields& args) {
    Player* found = FindAccount(world, login);
    // A new account needs the client's explicit consent, so a mistyped or unknown login does not
    // create one by accident.
    if (!found && !args.Flag("createAccount")) throw NotFound("There is no such account");

    Player& player = found ? *found : CreateAccount(world, login);
    if (player.bannedUntil > world.now) throw NotAllowed("The account is banned", Wire::ErrorCode::AccountBanned);
    player.lastLogin = world.now;
    // An invalid or missing country is ignored, and the stored one stays.
    if (const std::string country = args.Text("country"); IsCountryCode(country)) player.country = country;

    // Built after the updates above, so the client sees them.
    Json info = OwnInfo(world, player);
    info["titleData"] = world.config.titleData;
    return {{"playerId", player.id},
            {"sessionTicket", world.tokens.Issue(TokenKind::Session, player.id)},
            {"newlyCreated", !found},
            {"info", std::move(info)}};
}

Json Link(Call& call, const char* provider, int alreadyClaimedCode) {
    const Login login = LoginOfToken(call.world, provider, call.args.Text("token"));
    const Player* owner = FindAccount(call.world, login);
    // A login already attached to this same player succeeds without a change, so a retry does no
    // harm. The owner is compared by address, which needs `FindAccount` to return the very object
    // that the call holds.
    if (!owner) {
        AttachLogin(call.world, call.player, login);
    } else if (owner != &call.player) {
        throw CallError(409, alreadyClaimedCode, "Another account has this login");
    }
    return Json::object();
}

} // namespace

Json LoginWithDevice(World& world, const Fields& args) {
    const std::string deviceId = args.Text("deviceId");
    // Without this, all clients that send no id would share one login.
    if (deviceId.empty()) throw BadRequest("\"deviceId\" is missing");
    return SignIn(world, Login::OfDevice(deviceId), args);
}

Json LoginWithFacebook(World& world, const Fields& args) {
    return SignIn(world, LoginOfToken(world, Login::Facebook, args.Text("token")), args);
}

Json LoginWithApple(World& world, const Fields& args) {
    return SignIn(world, LoginOfToken(world, Login::Apple, args.Text("token")), args);
}

Json LinkFacebook(Call& call) {
    return Link(call, Login::Facebook, Wire::ErrorCode::LinkedAccountAlreadyClaimed);
}

Json LinkApple(Call& call) {
    return Link(call, Login::Apple, Wire::ErrorCode::LinkedIdentifierAlreadyClaimed);
}

Json GetRealtimeToken(Call& call) {
    return {{"token", call.world.tokens.Issue(TokenKind::Realtime, call.player.id)}};
}

} // namespace Quorvex::Server::Handlers
