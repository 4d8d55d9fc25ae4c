/*
 * Holds back the match's events until the board has left its Default state, and closes or forgets
 * the match. A single Drain loop serves the inbox. Closing empties it, so waiting events do not
 * reach the next match.
 */
#include "features/backend/match/MatchSession.h"

#include "core/Log.h"

namespace Quorvex {

bool MatchSession::IsHeard(const std::string& sender) const {
    return Match() && (sender == PlayerId() || (sender == OpponentId() && !Match()->isBotMatch()));
}

void MatchSession::WhenPlaying(std::function<void()> action) {
    if (!IsValidChallenge()) return;
    inbox.push_back(std::move(action));
    if (!isDraining) Drain();
}

Routine MatchSession::Drain() {
    isDraining = true;
    while (!inbox.empty() && IsValidChallenge()) {
        if (Board()->currentState == Multiplayer::CCS::Default) {
            co_await NextFrame();
            continue;
        }
        // Moved out before it runs, so that an action which calls Close, and so clears the inbox,
        // is not destroyed while running.
        const auto action = std::move(inbox.front());
        inbox.pop_front();
        Log::Catching(action);
    }
    inbox.clear();
    isDraining = false;
}

void MatchSession::Close() {
    inbox.clear();
    Room().ExitChallenge();
    Room().LeaveLobby();
    closed.Dispatch();
}

void MatchSession::Drop() {
    if (Match()) stopTimersSignal->Dispatch();
    matchInfoModel->activeMatch = nullptr;
    chessboardModel->activeChessboard = nullptr;
    Close();
}

} // namespace Quorvex
