/*
 * Turns the player's draw offers, draw claims and resignation into backend calls, and handles
 * leaving a long match. The room commands share one pattern: do nothing without a running match,
 * call the handler directly against a bot, and otherwise send a request through Send, which
 * reports failures.
 */
#include "contracts/backend/BackendSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/social/FriendSignals.h"
#include "features/multiplayer/MatchCommand.h"

// A bot match has no room, so there each of these calls the handler that its event would have reached.
namespace Quorvex::Multiplayer {
namespace {

struct RoomRequestCommand : MatchCommand {
    Inject<BackendErrorSignal> backendErrorSignal;

    // Both parameters are taken by value so that they live on in the coroutine while it waits;
    // references could dangle by then.
    Routine Send(Promise<BackendResult> request, std::function<void()> onFailure = {}) {
        const BackendResult result = co_await request;
        // A canceled request ends quietly, with neither the fallback nor an error.
        if (result == BackendResult::SUCCESS || result == BackendResult::CANCELED) co_return;
        // The fallback is optional and runs before the error is sent out.
        if (onFailure) onFailure();
        backendErrorSignal->Dispatch(result);
    }
};

struct OfferDrawCommand : RoomRequestCommand {
    void Execute(const std::string& status) {
        if (!IsRunning()) return;
        if (match->isBotMatch()) return backendService->OnOfferDraw(playerModel->id, status);
        Send(backendService->PlayerOfferDraw(status));
    }
};

struct ClaimFiftyMoveDrawCommand : RoomRequestCommand {
    void Execute() {
        if (!IsRunning()) return;
        if (match->isBotMatch()) return backendService->OnClaimFiftyMoveDraw();
        Send(backendService->ClaimFiftyMoveDraw());
    }
};

struct ClaimThreefoldRepeatDrawCommand : RoomRequestCommand {
    void Execute() {
        if (!IsRunning()) return;
        if (match->isBotMatch()) return backendService->OnClaimThreefoldRepreatDraw();
        Send(backendService->ClaimThreefoldRepeatDraw());
    }
};

struct ResignCommand : RoomRequestCommand {
    Inject<IPreferencesModel> preferencesModel;

    void Execute() {
        // Counted before the check, so a resignation with no match running counts too.
        ++preferencesModel->resignCount;
        if (!IsRunning()) return;
        // Serves twice: as the whole resignation against a bot, and as the fallback when the
        // request fails, so the game still ends on this device.
        const auto resignHere = [this] { backendService->OnResigned(playerModel->id, false); };
        if (match->isBotMatch()) return resignHere();
        Send(backendService->PlayerResign(), resignHere);
    }
};

struct ExitLongMatchCommand : Command {
    Inject<LoadFriendsSignal> loadFriendsSignal;
    Inject<ResetActiveMatchSignal> resetActiveMatchSignal;

    // Needs no running match itself; the reset signal leads to ResetActiveMatchCommand, which
    // makes that check.
    void Execute() {
        loadFriendsSignal->Dispatch();
        resetActiveMatchSignal->Dispatch();
    }
};

struct ResetActiveMatchCommand : MatchCommand {
    void Execute() {
        // Only the board's state goes back to Default; the match and its board stay in place.
        if (IsRunning()) board->currentState = CCS::Default;
    }
};

} // namespace

void BindEndCommands(Injector& injector) {
    injector.BindCommand<OfferDrawSignal, OfferDrawCommand>();
    injector.BindCommand<ClaimFiftyMoveDrawSignal, ClaimFiftyMoveDrawCommand>();
    injector.BindCommand<ClaimThreefoldRepeatDrawSignal, ClaimThreefoldRepeatDrawCommand>();
    injector.BindCommand<ResignSignal, ResignCommand>();
    injector.BindCommand<ExitLongMatchSignal, ExitLongMatchCommand>();
    injector.BindCommand<ResetActiveMatchSignal, ResetActiveMatchCommand>();
}

} // namespace Quorvex::Multiplayer
