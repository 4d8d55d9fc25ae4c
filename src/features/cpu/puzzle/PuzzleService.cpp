#include "features/cpu/puzzle/PuzzleService.h"

#include "core/Clock.h"

namespace Quorvex {

void PuzzleService::StartPuzzle() {
    const auto& puzzle = player->chessPuzzle;
    if (!puzzle || puzzle->moves.empty()) return puzzleClosedSignal->Dispatch();

    moves = puzzle->moves;
    currentMoveIndex = 0;
    puzzleStartTime = Clock::UnscaledTime();
    puzzleSolved = false;
    appInfo->gameMode = GameMode::PUZZLE;
    game->devFen = puzzle->fen;
    board->Reset();
    board->isPuzzleLastCpuGamePlayed = true;
    chessboardEventSignal->Dispatch(CPU::ChessboardEvent::GAME_STARTED);
}

std::optional<std::string> PuzzleService::GetCurrentMove() const {
    if (currentMoveIndex >= moves.size()) return std::nullopt;
    return moves[currentMoveIndex];
}

void PuzzleService::EndPuzzle() {
    analyticsService->Event(AnalyticsEventId::warmup_puzzle_completed);
    analyticsService->ValueEvent(AnalyticsEventId::warmup_puzzle_solve_time,
                                 static_cast<float>(Clock::UnscaledTime() - puzzleStartTime));
    puzzleSolved = true;
    backendService->ChallengeOpEndPuzzle().Then(*this, &PuzzleService::ShowResult);
}

void PuzzleService::ShowResult(BackendResult result) {
    RestoreMusic();
    if (appInfo->gameMode != GameMode::PUZZLE) return;
    puzzleSolvedSignal->Dispatch(result == BackendResult::SUCCESS ? settings->puzzleCompletedCoinsReward : 0);
    navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_WARMUP_PUZZLE_RESULT_DLG);
}

void PuzzleService::ClosePuzzle() {
    // The board is cleared before the screen is left: the lobby finishes whatever is still in motion, and a wrong
    // move that was being drawn back would otherwise take its undo to a puzzle that goes on, and bring the board back.
    positionAbandonedSignal->Dispatch();
    board->Reset();
    // The game screen goes back to the lobby only while the mode is still PUZZLE.
    navigatorEventSignal->Dispatch(NavigatorEvent::ESCAPE);
    appInfo->gameMode = GameMode::NONE;
    game->devFen.reset();
    puzzleClosedSignal->Dispatch();
    if (!puzzleSolved) RestoreMusic();
}

void PuzzleService::RestoreMusic() {
    audioService->AdjustVolume(IAudioService::defaultMusicVolume, IAudioService::musicFadeSeconds);
}

} // namespace Quorvex
