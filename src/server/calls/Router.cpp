/*
 * Turns an HTTP request into a reply. `Answer` opens the transaction and maps exceptions to
 * replies; inside it `Dispatch` picks the work by path, and account calls and functions look their
 * handler up by name in a table and go through `Run`, which replays the first reply to a retry.
 * The longer `Route` keeps slow work off the calling thread: a password login is split into begin,
 * check and finish, and a call that meets a slow check is abandoned, then run again from the start
 * once a worker has the answer.
 */
#include "server/calls/Router.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/SharedJson.h"
#include "server/calls/Files.h"
#include "server/calls/Handlers.h"
#include "server/calls/Identity.h"
#include "server/support/CallError.h"
#include "server/support/Text.h"
#include "wire/Text.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

using namespace Handlers;
using Wire::HttpRequest;
using Wire::HttpResponse;

// Limits a JSON call read by `BodyOf`; a body of exactly 65536 bytes still passes. `Dispatch`
// applies the larger `MaxBodyBytes` to all requests first.
constexpr std::size_t MaxCallBytes = 64 * 1024;
constexpr std::size_t MaxTargetBytes = 8 * 1024;
// The id is stored with the reply in `replies`, so this also bounds what a client can make the
// table hold per row.
constexpr std::size_t MaxRequestIdBytes = 64;

// An entry that gives no second value, such as `{LinkFacebook}`, leaves `once` false.
struct Handler {
    Json (*run)(Call&);
    /// A retry of such a call gets the first reply instead of running again.
    bool once = false;
};
constexpr bool Once = true;

// These run before there is a player, so they take the world and the arguments instead of a
// `Call`. The longer `Route` also reads this table to tell which account calls count as sign-ins.
const std::map<std::string_view, Json (*)(World&, const Fields&)> SignIns = {
    {Wire::AccountCall::LoginWithDevice, LoginWithDevice},
    {Wire::AccountCall::LoginWithFacebook, LoginWithFacebook},
    {Wire::AccountCall::LoginWithApple, LoginWithApple},
};

// `Once` marks the calls that would move a balance or hand out goods a second time if a retry ran
// them again. The keys are views that own no text, so the names behind them must outlive the map.
const std::map<std::string_view, Handler> AccountCalls = {
    {Wire::AccountCall::LinkFacebook, {LinkFacebook}},
    {Wire::AccountCall::LinkApple, {LinkApple}},
    {Wire::AccountCall::GetRealtimeToken, {GetRealtimeToken}},
    {Wire::AccountCall::GetPlayerInfo, {GetPlayerInfo}},
    {Wire::AccountCall::SetDisplayName, {SetDisplayName}},
    {Wire::AccountCall::AddCurrency, {AddCurrency, Once}},
    {Wire::AccountCall::SubtractCurrency, {SubtractCurrency, Once}},
    {Wire::AccountCall::RegisterPush, {RegisterPush}},
    {Wire::AccountCall::GetStore, {GetStore}},
    {Wire::AccountCall::GetCatalog, {GetCatalog}},
    {Wire::AccountCall::PurchaseItem, {PurchaseItem, Once}},
    {Wire::AccountCall::GetLeaderboard, {GetLeaderboard}},
    {Wire::AccountCall::GetTime, {GetTime}},
};

// `Once` covers a whole function, whatever its "op". An op that just reads is not harmed by that,
// because `Run` stores no reply when nothing in the database changed.
const std::map<std::string_view, Handler> Functions = {
    {Wire::Function::GetMetaData, {GetMetaData}},
    {Wire::Function::ChallengeOp, {ChallengeOp, Once}},
    {Wire::Function::ClaimReward, {ClaimReward, Once}},
    {Wire::Function::InboxOp, {InboxOp, Once}},
    {Wire::Function::TournamentsOp, {TournamentsOp}},
    {Wire::Function::FriendsOp, {FriendsOp, Once}},
    {Wire::Function::GetDailyEvent, {GetDailyEvent}},
    {Wire::Function::GetSasUrl, {GetSasUrl}},
    {Wire::Function::UpdateActiveInventory, {UpdateActiveInventory}},
    {Wire::Function::UpdateVideoProgress, {UpdateVideoProgress}},
    {Wire::Function::UpdatePlayerData, {UpdatePlayerData}},
    {Wire::Function::UpdatePublicData, {UpdatePublicData}},
    {Wire::Function::VirtualGoodsTransaction, {VirtualGoodsTransaction, Once}},
};

/// {"data": result}, written around the result's own text rather than a copy of it.
HttpResponse Result(const Json& result) {
    return {.body = "{\"data\":" + ToText(result) + "}"};
}

/// The result itself to a caller that takes it, which need not read it back from its text.
HttpResponse Result(Json&& result, const HttpRequest& request) {
    // The moved result is shared as it is, without the "data" wrapper, and `body` stays empty.
    if (!request.takesResult) return Result(result);
    return {.result = std::make_shared<const SharedJson>(std::move(result))};
}

// The exception's text goes to the client, so messages given to `CallError` must be fit for a
// player to see.
HttpResponse Failure(const CallError& error) {
    return {.status = error.status, .body = ToText({{"errorCode", error.code}, {"error", error.what()}})};
}

// Gives the player behind the session ticket, or throws. A missing header is treated as an empty
// ticket. The ban is looked up on each call, so it also stops a player whose ticket was issued
// before it; a ban that ends exactly now no longer holds.
Player& Authenticate(World& world, const HttpRequest& request) {
    const auto id =
        world.tokens.SubjectOf(TokenKind::Session, request.Header(Wire::Header::SessionTicket).value_or(""));
    if (!id) throw NotAuthenticated("The session ticket is missing or has expired");

    Player& player = world.players.Get(*id);
    if (player.bannedUntil > world.now) throw NotAllowed("The account is banned", Wire::ErrorCode::AccountBanned);
    return player;
}

// An empty body counts as `{}`, so calls without arguments need not send one.
Json BodyOf(const HttpRequest& request) {
    if (request.method != "POST") throw CallError(405, Wire::ErrorCode::InvalidRequest, "This call is a POST");
    if (request.body.size() > MaxCallBytes) throw TooLarge("The request is too large");
    return request.body.empty() ? Json::object() : ParseObject(request.body);
}

// Runs a handler, and for a `once` handler makes a retry harmless. If a grant of 50 coins arrives
// twice with the same request id, the first run stores its reply and the second returns that text,
// so the balance rises by 50 and not by 100.
HttpResponse Run(const Handler& handler, Call call, const HttpRequest& request) {
    const std::string requestId = request.Header(Wire::Header::RequestId).value_or("");
    if (requestId.size() > MaxRequestIdBytes) throw BadRequest("The request id is too long");
    // Without an id there is nothing to recognise a retry by, so even a `once` call then runs each
    // time.
    if (!handler.once || requestId.empty()) return Result(handler.run(call), request);

    Database& database = call.world.database;
    // The key is the player and the request id, without the call's name, so a client must use a
    // fresh id for each new call.
    if (const auto first = database.Text("SELECT body FROM replies WHERE player_id = ? AND request_id = ?",
                                         call.player.id, requestId)) {
        return {.body = *first};
    }
    // The connection counts the rows changed since it was opened, so comparing the count before
    // and after shows whether this call wrote anything.
    const int changesBefore = database.connection.getTotalChanges();
    // This path replies with text even to a caller that takes results, since the text is what gets
    // stored for a retry.
    const HttpResponse response = Result(handler.run(call));
    // Saving has to come before the comparison, so that the rows it writes are counted as changes
    // of this call.
    call.world.players.Save();
    // A call that changed nothing is not stored, and one that throws does not get here, so a retry
    // of either runs again and sees the current state.
    if (database.connection.getTotalChanges() != changesBefore) {
        // This is in the same transaction as the handler's own changes, so the change and the
        // reply that guards it are committed together.
        database.Run("INSERT INTO replies VALUES (?, ?, ?, ?)", call.player.id, requestId, response.body,
                     call.world.now);
    }
    return response;
}

// The body is read before the ticket is checked, because sign-ins need the body and have no ticket
// yet.
HttpResponse AccountCall(World& world, const HttpRequest& request, std::string_view name, const std::string& address) {
    const Json body = BodyOf(request);
    if (SignIns.contains(name)) {
        // This takes one sign-in from the address's allowance. The longer `Route` merely asks with
        // `Allows` beforehand, so the count is kept here.
        if (!address.empty() && !world.throttles.signIns.Take(address, world.now)) {
            throw CallError(429, Wire::ErrorCode::NotAllowed, "Too many sign-ins. Try again in a minute");
        }
        // Sign-ins bypass `Run`: stored replies belong to a player, and none is known yet.
        return Result(SignIns.at(name)(world, Fields(body)), request);
    }

    // The player is checked before the name, so a caller without a valid ticket is told that and
    // not whether the call exists.
    Player& player = Authenticate(world, request);
    if (!AccountCalls.contains(name)) throw NotFound("There is no such call");
    return Run(AccountCalls.at(name), {world, player, Fields(body)}, request);
}

HttpResponse FunctionCall(World& world, const HttpRequest& request, std::string_view name) {
    Player& player = Authenticate(world, request);
    if (!Functions.contains(name)) throw NotFound("There is no such function");
    const Json body = BodyOf(request);
    // A function's arguments sit one level down, under "data", unlike those of an account call.
    return Run(Functions.at(name), {world, player, Fields(Fields(body).Object("data"))}, request);
}

HttpResponse Negotiate(World& world, const HttpRequest& request) {
    const Player& player = Authenticate(world, request);
    // A missing header compares unequal to any id, so it is refused like a wrong one.
    if (request.Header(Wire::Header::HubUserId) != player.id) throw NotAllowed("The user id is not the caller's");
    return {.body = ToText({{"url", Wire::Path::Hub}, {"accessToken", world.tokens.Issue(TokenKind::Hub, player.id)}})};
}

// The player returned by `Authenticate` is not needed; the call is there to throw for a caller
// without a valid ticket. The reply is XML, unlike the JSON of the other calls here.
HttpResponse CheckProfanity(World& world, const HttpRequest& request, const Target& target) {
    Authenticate(world, request);
    const int found = Wire::Text::CountWords(target.Parameter("text"), world.config.rules.profanity);
    return {.contentType = "text/xml", .body = fmt::format("<rsp stat=\"ok\"><found>{}</found></rsp>", found)};
}

HttpResponse Dispatch(World& world, const HttpRequest& request, const std::string& address) {
    if (request.target.size() > MaxTargetBytes || request.body.size() > MaxBodyBytes) {
        throw TooLarge("The request is too large");
    }
    // `path` and the names that `after` cuts from it are views, so `target` must stay alive until
    // the call has returned.
    const Target target(request.target);
    const std::string_view path = target.path;
    const auto after = [&](std::string_view prefix) { return path.substr(prefix.size()); };

    // The three prefixes are tried first, so a new exact path that begins with one of them would
    // be caught here and not reach its own line.
    if (path.starts_with(Wire::Path::Account)) return AccountCall(world, request, after(Wire::Path::Account), address);
    if (path.starts_with(Wire::Path::Function)) return FunctionCall(world, request, after(Wire::Path::Function));
    if (path.starts_with(Wire::Path::Files)) return FollowLink(world, request, target);
    if (path == Wire::Path::HubNegotiate) return Negotiate(world, request);
    if (path == Wire::Path::Profanity) return CheckProfanity(world, request, target);
    if (path == Wire::Path::IdentityMe) return DescribeIdentity(world, target.Parameter("access_token"));
    // Does the whole login in place, password check included. The longer `Route` handles this path
    // itself and does not come through here.
    if (path == Wire::Path::IdentityLogin) {
        const Json body = BodyOf(request);
        IdentityLogin login(world, Fields(body), address);
        login.Check();
        return login.Finish(world);
    }
    if (path == Wire::Path::SignedLink) {
        Authenticate(world, request);
        return {.body = ToText({{"body", VideoLink(world, target.Parameter("url"))}})};
    }
    throw NotFound("There is nothing at this address");
}

/// Runs the request in one transaction and turns what it throws into a reply.
HttpResponse Answer(World& world, const std::function<HttpResponse()>& dispatch) {
    try {
        HttpResponse response;
        world.Transact([&] { response = dispatch(); });
        return response;
    } catch (const SlowChecks::Postponed&) {
        // This is not a failure: `RouteChecking` catches it and runs the request again once the
        // answer is known.
        throw;
    } catch (const Refusal& refusal) {
        // A refusal is a normal result with "status" false, placed under "data", and not an HTTP
        // error. `RunOperation` fills in `op`.
        return Result({{"op", refusal.op}, {"status", false}, {"error", refusal.what()}});
    } catch (const CallError& error) {
        return Failure(error);
    } catch (...) {
        // The details go to the log, and the caller gets a fixed text that reveals none of them.
        Log::CurrentException();
        return Failure({500, Wire::ErrorCode::InternalError, "The server failed"});
    }
}

} // namespace

// Picks the operation named by "op" and lays its result over the common fields, so an operation
// that returns "op" or "status" itself replaces the value set here.
Json Handlers::RunOperation(const Operations& operations, Call& call) {
    const std::string op = call.args.Text("op");
    try {
        if (!operations.contains(op)) throw Refusal("There is no such op");
        Json reply = {{"op", op}, {"status", true}};
        reply.update(operations.at(op)(call));
        return reply;
    } catch (Refusal& refusal) {
        // Caught by reference and rethrown with a bare `throw`, so `Answer` sees the same object
        // with `op` set. An unknown op is refused inside the `try` and carries its name too.
        refusal.op = op;
        throw;
    }
}

HttpResponse Route(World& world, const HttpRequest& request, const std::string& address) {
    return Answer(world, [&] { return Dispatch(world, request, address); });
}

namespace {

// `Busy` means that no worker took the job; `CheckUnderWay` means that the account already has a
// different check running.
const HttpResponse Busy = Failure({503, Wire::ErrorCode::InternalError, "The server is busy. Try again"});
const HttpResponse CheckUnderWay =
    Failure({429, Wire::ErrorCode::NotAllowed, "The end of your last game is still being checked. Try again soon"});

/// Answers the call, or, when it waits for a slow check, has a worker run the check and then answers the call again.
/// Calls that wait for the same question share one check. An account has one check at a time; those of accounts whose
/// ends have been refused lately wait behind the others, so that a flood of forged ends waits behind itself.
void RouteChecking(World& world, Workers& checkers, const HttpRequest& request, const std::string& address,
                   const std::function<void(HttpResponse)>& reply) {
    std::optional<SlowChecks::Postponed> postponed;
    HttpResponse response;
    // The flag is up just for this one `Route`. `Answer` turns other exceptions into replies, so
    // the line that lowers it again is reached.
    world.checks.postpones = true;
    try {
        response = Route(world, request, address);
    } catch (SlowChecks::Postponed& waiting) {
        postponed = std::move(waiting);
    }
    world.checks.postpones = false;
    if (!postponed) return reply(std::move(response));

    // The request, address and reply are copied, because this runs after the caller's references
    // may be gone. The world and the workers are held by reference and must outlive the check.
    const auto again = [&world, &checkers, request, address, reply] {
        RouteChecking(world, checkers, request, address, reply);
    };
    // This comes before the test of `askers`, so an account that repeats the call it is waiting
    // for joins the check instead of being turned away.
    if (const auto joined = world.checks.waiting.find(postponed->question); joined != world.checks.waiting.end()) {
        joined->second.emplace_back(again);
        return;
    }
    if (!world.checks.askers.insert(postponed->asker).second) return reply(CheckUnderWay);
    world.checks.waiting[postponed->question].emplace_back(again);

    // The asker and the waiting list are removed before any call is answered. Each answer enters
    // `RouteChecking` again, where it may postpone on another question, which needs the asker to
    // be free and may change the map.
    const auto answerAll = [&world](const std::string& asker, const std::string& question) {
        world.checks.askers.erase(asker);
        const auto found = world.checks.waiting.find(question);
        if (found == world.checks.waiting.end()) return;
        const std::vector<std::function<void()>> due = std::move(found->second);
        world.checks.waiting.erase(found);
        for (const auto& answer : due)
            answer();
    };
    const int rank = world.throttles.refusedEnds.Used(postponed->asker, Clock::UtcMilliseconds());
    const bool taken = checkers.Post(
        [&world, answerAll, asker = postponed->asker, question = postponed->question, check = postponed->check] {
            // This part runs on a worker. The function it returns is called from
            // `Workers::Finish`, and that is where the answer is kept and the shared maps change.
            SlowChecks::Answer answer = world.checks.Run(check);
            return [&world, answerAll, asker, question, answer] {
                // The answer has to be kept first, so that it is there when the waiting calls run
                // again.
                world.checks.Keep(question, answer);
                answerAll(asker, question);
            };
        },
        rank);
    // Both entries must go when no worker takes the check. Otherwise the account would be told
    // without end that a check is under way, and later calls with this question would join a list
    // that nobody answers.
    if (!taken) {
        Log::Warning("A check of the computer's moves waits for a worker, and so do too many others");
        world.checks.askers.erase(postponed->asker);
        world.checks.waiting.erase(postponed->question);
        reply(Busy);
    }
}

} // namespace

void Route(World& world, Workers& hashers, Workers& checkers, const HttpRequest& request, const std::string& address,
           std::function<void(HttpResponse)> reply) {
    // A flood of sign-ins is turned away before it costs a transaction.
    const std::string path = Target(request.target).path;
    const bool signsIn = path == Wire::Path::IdentityLogin ||
                         (path.starts_with(Wire::Path::Account) &&
                          SignIns.contains(path.substr(std::string_view(Wire::Path::Account).size())));
    if (signsIn && !world.throttles.signIns.Allows(address, Clock::UtcMilliseconds())) {
        return reply(Failure({429, Wire::ErrorCode::NotAllowed, "Too many sign-ins. Try again in a minute"}));
    }
    if (path != Wire::Path::IdentityLogin) return RouteChecking(world, checkers, request, address, reply);

    // Shared, because the job on the worker and the function that finishes it both hold the login.
    std::shared_ptr<IdentityLogin> login;
    HttpResponse refused = Answer(world, [&] {
        const Json body = BodyOf(request);
        login = std::make_shared<IdentityLogin>(world, Fields(body), address);
        // A placeholder that is dropped once `login` is set. If reading the body or creating the
        // login throws, `login` stays null and `refused` holds the error to send.
        return HttpResponse{};
    });
    if (!login) return reply(std::move(refused));

    // `Check` runs on a worker outside any transaction; `Finish` then gets a transaction of its
    // own through a second `Answer`.
    const bool taken = hashers.Post([&world, login, reply] {
        login->Check();
        return [&world, login, reply] { reply(Answer(world, [&] { return login->Finish(world); })); };
    });
    if (!taken) {
        // `Finish` will not be reached for this login, so `GiveBack` is called in its place.
        login->GiveBack(world);
        reply(Busy);
    }
}

} // namespace Quorvex::Server
