/*
 * Answers requests for computer moves, hints, strengths and analyses, running one engine search at
 * a time. A request is queued with a callback that dispatches its promise; `QueueExecutor` takes
 * the first one whenever `taskIsReadyToExecute` is set, and `GetAiResult` searches, waits over the
 * following frames and calls back. A search that cannot start, fails or runs out of time gets a
 * fallback answer, whereas requests removed by `DropRequests` get none. `AiMoveRequestInit` must
 * have run for the queue to move, and an idle engine is shut down until the next search starts it
 * again.
 */
#include "chess/ChessAiService.h"

#include "chess/MoveSelector.h"
#include "chessboard/Move.h"
#include "core/Log.h"

namespace Quorvex {
namespace {

constexpr float LEAST_SEARCHING_STRENGTH = 0.6f;

/// The answer of a move or a hint that has no move: its squares, a1 and b1, are none.
AiAnswer NoMove() {
    return {FileRank::FromAlgebraic('a', '1'), FileRank::FromAlgebraic('b', '1'), BOT_MOVE_CRASHED};
}

void LogFailure(const std::exception& error) {
    Log::Error("ChessAiService: {}", error.what());
}

} // namespace

// The flags outrank the strength. Otherwise the depth is a share of the maximum with the fraction
// cut off: if the maximum were 20, a strength of 0.72 would give 14.4 and so 14.
int GetSearchDepth(const AiMoveInputVO& vo) {
    if (vo.isStrength || vo.isHint || vo.analyse) return ChessAiConfig::ENGINE_ANALYSIS_SEARCH_DEPTH;
    if (vo.cpuStrengthPct < LEAST_SEARCHING_STRENGTH) return ChessAiConfig::ENGINE_MIN_SEARCH_DEPTH;
    return static_cast<int>(vo.cpuStrengthPct * ChessAiConfig::ENGINE_MAX_SEARCH_DEPTH);
}

void ChessAiService::PostConstruct() {
    Listen(navigatorShowViewSignal, [this](NavigatorViewId shown) {
        // Entering the lobby skips the idle delay, though `Rest` still puts the shutdown off while
        // a search runs or requests wait.
        if (shown == NavigatorViewId::LOBBY && plugin.IsInitialized()) Rest();
    });
}

// A game goes on without an engine: its requests get their fallback answers.
void ChessAiService::NewGame(const std::string& multiPV) {
    // Kept even if the start fails, as `StartSearch` uses it to start the engine again for a move.
    moveLines = multiPV;
    try {
        plugin.NewGame(multiPV);
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    RestLater();
}

void ChessAiService::Shutdown() {
    DropRequests();
    plugin.Shutdown();
}

Promise<FileRank, FileRank, std::optional<std::string>> ChessAiService::GetAiMove(const AiMoveInputVO& vo) {
    Promise<FileRank, FileRank, std::optional<std::string>> promise;
    const auto answer = [promise](const AiAnswer& move) { promise.Dispatch(move.from, move.to, move.text); };
    serviceRequestsQueue.emplace(Priority::Urgent, AiMoveRequest{vo, false, answer});
    lastMoveRequest = vo;
    return promise;
}

Promise<FileRank, FileRank, std::string> ChessAiService::GetAiMoveStrength(const AiMoveInputVO& vo) {
    return QueueAppraisal(vo, Priority::Urgent);
}

Promise<FileRank, FileRank, std::string> ChessAiService::AnalyseMove(const AiMoveInputVO& vo) {
    return QueueAppraisal(vo, Priority::Background);
}

bool ChessAiService::IsReactionaryCaptureAvailable() {
    return lastMoveRequest && MoveSelector::IsReactionaryCaptureAvailable(*chessService, *lastMoveRequest);
}

void ChessAiService::AiMoveRequestInit() {
    DropRequests();
    // Removed before it is added, so that repeated calls leave a single tick.
    StopTicking(&ChessAiService::QueueExecutor);
    EveryFrame(&ChessAiService::QueueExecutor);
}

Promise<FileRank, FileRank, std::string> ChessAiService::QueueAppraisal(const AiMoveInputVO& vo, Priority priority) {
    Promise<FileRank, FileRank, std::string> promise;
    const auto answer = [promise](const AiAnswer& result) {
        promise.Dispatch(result.from, result.to, result.text.value_or(""));
    };
    serviceRequestsQueue.emplace(priority, AiMoveRequest{vo, true, answer});
    return promise;
}

void ChessAiService::DropRequests() {
    serviceRequestsQueue.clear();
    lastMoveRequest.reset();
    // A set flag means that no search is under way, so there is nothing to stop. Otherwise the
    // routine is ended while it waits and cannot set the flag itself, which is why it is set
    // below; without that the queue would stand still.
    if (taskIsReadyToExecute) return;
    StopAllRoutines();
    plugin.Stop();
    taskIsReadyToExecute = true;
}

void ChessAiService::QueueExecutor() {
    if (!taskIsReadyToExecute || serviceRequestsQueue.empty()) return;
    // Cleared before the call, because `GetAiResult` sets it again when done, which happens
    // without any wait if the search cannot start. A running search is not interrupted by a later
    // request, whatever its priority.
    taskIsReadyToExecute = false;
    GetAiResult(std::move(serviceRequestsQueue.extract(serviceRequestsQueue.begin()).mapped()));
}

Routine ChessAiService::GetAiResult(AiMoveRequest request) {
    std::optional<AiAnswer> answer;
    if (StartSearch(request)) {
        {
            const Clock::Hold engineIsThinking;
            const auto deadline = std::chrono::steady_clock::now() + searchTimeOut;
            // Ends on an answer or on the deadline without noting which; `ExecuteAiMove` asks for
            // the results again and treats their absence as a timeout.
            co_await Until([&] { return plugin.Results() || std::chrono::steady_clock::now() >= deadline; });
        }
        co_await NextFrame();
        answer = ExecuteAiMove(request.inputVO);
    }
    // Set before the answer goes out: a handler may call `DropRequests`, which would otherwise
    // take this finished search for a running one and stop its routine.
    taskIsReadyToExecute = true;
    RestLater();
    request.answer(answer ? *answer : HandleChessAiException(request.inputVO));
}

void ChessAiService::RestLater() {
    // Restarts the wait, so the delay counts from the latest use of the engine.
    CancelDelay(&ChessAiService::Rest);
    Delay(ENGINE_REST_SECONDS, &ChessAiService::Rest);
}

void ChessAiService::Rest() {
    if (!taskIsReadyToExecute || !serviceRequestsQueue.empty()) return RestLater();
    plugin.Shutdown();
}

bool ChessAiService::StartSearch(const AiMoveRequest& request) {
    try {
        // A level chooses a share of its own lines, so a move never searches with the count that an appraisal set.
        if (request.isAppraisal)
            plugin.NewGame(ChessAiConfig::ENGINE_ANALYSIS_MULTIPV);
        else if (!plugin.IsInitialized())
            plugin.NewGame(moveLines);
        else
            plugin.SetLines(moveLines);
        // Has to follow `NewGame`, which sets the contempt for moves. The options here are given
        // for every search, since the engine may still hold those of the previous request.
        plugin.SetContempt(request.isAppraisal ? ChessAiConfig::ENGINE_APPRAISAL_CONTEMPT
                                               : ChessAiConfig::ENGINE_CONTEMPT);
        // An appraisal's lines are graded by their drops from the best; a level's are only chosen among.
        plugin.SetGradeDrops(request.isAppraisal ? std::span<const int>(RankedMoves::GRADE_DROPS)
                                                 : std::span<const int>());
        // The half-move clock at which the rules let a player claim the draw, or end the game.
        plugin.SetDrawClock(request.inputVO.mayClaimFiftyMoveDraw ? Rules::Move::FiftyMoveLimit
                                                                  : Rules::Move::SeventyFiveMoveLimit);
        plugin.SetPosition(request.inputVO.fen, request.inputVO.history);
        plugin.GoDepth(GetSearchDepth(request.inputVO));
        return true;
    } catch (const std::exception& error) {
        LogFailure(error);
        return false;
    }
}

std::optional<AiAnswer> ChessAiService::ExecuteAiMove(const AiMoveInputVO& vo) {
    try {
        const auto results = plugin.Results();
        if (!results) {
            // Marks the late search as abandoned, so that lines it still prints are not taken for
            // the next request's answer.
            plugin.Stop();
            throw std::runtime_error("The engine did not answer in time");
        }
        const RankedMoves ranking(*results);
        // A finished game has no move to hint or to play, which is no failure of the engine. A strength or an
        // analysis of a move into it grades an empty list.
        if (ranking.isGameOver && !vo.isStrength && !vo.analyse) {
            Log::Info("ChessAiService: the game is over, no move to {}", vo.isHint ? "hint" : "play");
            return NoMove();
        }
        if (vo.isStrength) {
            // A missing move throws here and ends in the fallback answer, as does an empty ranking
            // at the `at(0)` of a hint.
            const ChessMove& played = vo.lastPlayerMove.value();
            // Up to seven significant digits without trailing zeros: a half is written "0.5", a
            // third "0.3333333".
            return AiAnswer{played.from, played.to, fmt::format("{:.7g}", ranking.GetMoveStrength(played))};
        }
        if (vo.isHint) return GetHint(ranking.moves.at(0));
        if (vo.analyse) return ranking.GetMoveAnalysis(vo.lastPlayerMove.value());
        const ChessMove chosen = MoveSelector(*chessService, vo, ranking.moves).SelectMove();
        return AiAnswer{chosen.from, chosen.to, chosen.promo};
    } catch (const std::exception& error) {
        LogFailure(error);
        return std::nullopt;
    }
}

// The text is a colour letter and the piece's kind, with only the black letter in lower case: for
// a kind of 'N' it is "bN" or "WN". An empty square throws, which `ExecuteAiMove` turns into the
// fallback.
AiAnswer ChessAiService::GetHint(const ChessMove& bestMove) {
    const ChessPiece piece = chessService->GetPieceAtLocation(bestMove.from).value();
    return {bestMove.from, bestMove.to, std::string{piece.color == ChessColor::BLACK ? 'b' : 'W', piece.Kind()}};
}

// An analysis gets a neutral grade for the move played, or for a dummy if there is none. Hints,
// strengths and moves all get `NoMove`, and a hint also raises an error event, whose challenge id
// is empty when no match is active.
AiAnswer ChessAiService::HandleChessAiException(const AiMoveInputVO& vo) {
    if (vo.analyse) {
        const ChessMove played = vo.lastPlayerMove.value_or(ChessMove::Dummy());
        return {played.from, played.to, ToString(MoveQuality::NORMAL) + "|-1|0|0|0"};
    }
    if (vo.isHint) {
        const auto& match = matchInfoModel->activeMatch;
        errorEventSignal->Dispatch(ErrorEventSeverity::Debug,
                                   fmt::format("[Crashed] ChessAi - {} | playerId: {} | challengeId: {}", vo.ToString(),
                                               playerModel->id, match ? match->challengeId : ""));
    }
    return NoMove();
}

} // namespace Quorvex
