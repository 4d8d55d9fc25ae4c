/*
 * Answers signals that need the chess engine or the rules service: hints, grades for played moves,
 * replay of a finished game, and engine shutdown on quit. The hint and analysis commands build
 * their requests through one shared method, suspend until the engine replies, then read its text
 * and publish the result by signal. Graded moves collect in the match's own list, where each new
 * entry also completes the one before it. Replay resets the rules service that a running match
 * relies on, so it does nothing while a match runs.
 */
#include "contracts/analytics/ErrorEventSignal.h"
#include "contracts/app/AppSignals.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/chess/IChessService.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/navigation/INavigatorModel.h"
#include "core/Log.h"
#include "features/multiplayer/MatchCommand.h"

#include <algorithm>
#include <sstream>

namespace Quorvex::Multiplayer {
namespace {

constexpr float PLAYER_STRENGTH = 0.5f;
// Divides a score difference into whole pawns, the unit in which `MAX_ADVANTAGE` is given.
constexpr float CENTIPAWNS = 100;
constexpr float MAX_ADVANTAGE = 10;

struct EngineCommand : MatchCommand {
    Inject<IChessService> chessService;
    Inject<IChessAiService> chessAiService;

    /// The engine thinks for the player, in the current position or, when `isBeforeLastMove`, the one before it.
    AiMoveInputVO Request(const std::optional<ChessMove>& move, bool isBeforeLastMove = false) const {
        GameHistory history = chessService->GetHistory();
        // Only this local history is shortened. The check for an empty one is needed because
        // `pop_back` on an empty standard container is undefined.
        if (isBeforeLastMove && !history.moves.empty()) history.moves.pop_back();
        // The colours are swapped on purpose: the engine takes the player's side. `squares` is the
        // current board in both cases, and only `fen` and `history` step back, so a caller that
        // asks for the earlier position must allow for the last move already standing on
        // `squares`.
        return {.aiColor = board->playerColor,
                .playerColor = board->opponentColor,
                .lastPlayerMove = move,
                .squares = board->squares,
                .playerStrengthPct = PLAYER_STRENGTH,
                .fen = isBeforeLastMove ? board->fenBeforeLastMove : chessService->GetFen(),
                .history = std::move(history),
                .mayClaimFiftyMoveDraw = true};
    }
};

struct GetHintCommand : EngineCommand {
    Inject<RenderHintSignal> renderHintSignal;
    Inject<HintFailedSignal> hintFailedSignal;
    Inject<CancelHintSingal> cancelHintSignal;

    // With `isHindsight` the engine's text is passed on as the piece and the strength is -1;
    // without it the text is read as a number that rates the last move. Each way out dispatches
    // one signal (render, failed or cancel), so the asker can stop waiting.
    Routine Execute(bool isHindsight) {
        // Only the strength request needs an earlier move, as `MovedPieceKey` reads
        // `board->lastPlayerMove`.
        if (!IsRunning() || board->currentState != CCS::PlayerTurn || !(isHindsight || board->lastPlayerMove)) {
            Log::Info("Required one move : ");
            co_return cancelHintSignal->Dispatch();
        }
        AiMoveInputVO request = Request(board->lastPlayerMove);
        request.isHint = isHindsight;
        request.isStrength = !isHindsight;

        const auto [from, to, text] = co_await chessAiService->GetAiMoveStrength(request);
        Log::Info("OnAiMoveStrength : {}", text);
        // The reply belongs to the position in `request.fen`. If the match ended or a move was
        // made during the wait, its squares would be drawn on the wrong board. This comes before
        // the crash test, so a crash on an outdated position counts as a cancel, not as a failure.
        if (!IsRunning() || chessService->GetFen() != request.fen) co_return cancelHintSignal->Dispatch();
        if (text == BOT_MOVE_CRASHED) co_return hintFailedSignal->Dispatch();
        renderHintSignal->Dispatch({.fromSquare = board->squares[from],
                                    .toSquare = board->squares[to],
                                    .isHindsight = isHindsight,
                                    .strength = isHindsight ? -1 : ReadNumber(text),
                                    .piece = isHindsight ? text : MovedPieceKey(board->squares[to]),
                                    .skinId = playerModel->activeSkinId});
    }

    // Reads the number at the start of the text: "0.7 abc" gives 0.7, and text that starts with no
    // number gives 0.
    static float ReadNumber(const std::string& text) {
        float number = 0;
        std::istringstream(text) >> number;
        return number;
    }

    // Builds a key from the side and the piece. Promotion is tested first, because the square then
    // holds the new piece: for White the key is "Wp" whatever stands there. A square that is empty
    // or held by the opponent means the moved piece is gone, which gives "Wcaptured".
    std::string MovedPieceKey(const ChessSquare& square) const {
        const std::string side = board->playerColor == ChessColor::WHITE ? "W" : "b";
        if (board->lastPlayerMove->promo) return side + "p";
        if (!square.piece || square.piece->color != board->playerColor) return side + "captured";
        return side + square.piece->Kind();
    }
};

/// Has the engine grade the move that was just played, by either side.
struct AnalyseMoveCommand : EngineCommand {
    Inject<FindMatchAction> findMatchAction;
    Inject<MoveAnalysiedSignal> moveAnalysiedSignal;
    Inject<UpdateAnalysedMoveAdvantageSignal> updateAnalysedMoveAdvantageSignal;

    Routine Execute(AnalyseMoveParameters move) {
        if (!IsRunning() || findMatchAction->IsBotRequest() || match->isEventMatch) co_return;
        // Announces the move at once without a grade. A second dispatch for the same challenge
        // follows when the engine has answered.
        moveAnalysiedSignal->Dispatch(move.challengeId, {.playerMove = move.chessMove}, std::nullopt);

        AiMoveInputVO request = Request(move.chessMove, true);
        request.analyse = true;
        const auto [from, to, text] = co_await chessAiService->AnalyseMove(request);

        MoveAnalysis analysis = ReadAnalysis(text);
        analysis.playerMove = move.chessMove;
        // `request.squares` shows the board after the move. If e2-e4 was played and the engine
        // prefers e2-e3, e2 is already empty, so the piece is taken from the played move instead.
        analysis.bestMove = {from, to,
                             from == move.chessMove.from ? move.chessMove.piece : request.squares[from].piece};
        analysis.isPlayerMove = move.isPlayerTurn;
        if (analysis.isPlayerMove) Count(analysis.moveQuality);
        // This must come before the `push_back`: `back()` has to be the earlier move, and settling
        // may still fill in scores of `analysis` before it is copied into the list.
        if (!match->movesAnalysisList.empty()) SettlePrevious(match->movesAnalysisList.back(), analysis);
        match->movesAnalysisList.push_back(analysis);
        moveAnalysiedSignal->Dispatch(move.challengeId, analysis, match->matchAnalysis);
    }

    // Expects five fields split by '|': "word|1|35|20|50" gives strength 1, advantage 35, player
    // score 20 and best score 50. An empty field would vanish among the spaces and shift the later
    // ones forward. Once a field fails to parse, those after it keep their initial values.
    static MoveAnalysis ReadAnalysis(std::string text) {
        std::ranges::replace(text, '|', ' ');
        MoveAnalysis analysis;
        std::string quality;
        std::istringstream(text) >> quality >> analysis.strength >> analysis.advantageScore >> analysis.playerScore >>
            analysis.bestScore;
        analysis.moveQuality = MoveQualityToEnum(quality);
        return analysis;
    }

    // Each comparison adds 1 or 0; a move of another quality changes no counter.
    void Count(MoveQuality quality) {
        match->matchAnalysis.blunders += quality == MoveQuality::BLUNDER;
        match->matchAnalysis.mistakes += quality == MoveQuality::MISTAKE;
        match->matchAnalysis.perfectMoves += quality == MoveQuality::PERFECT;
    }

    /// What a move was worth shows only in the best answer to it.
    void SettlePrevious(MoveAnalysis& previous, MoveAnalysis& analysis) {
        // With a negative strength the new entry takes over the previous scores, so the difference
        // below is then the previous best score less the previous advantage.
        if (analysis.strength < 0) {
            analysis.advantageScore = previous.advantageScore;
            analysis.playerScore = previous.playerScore;
            analysis.bestScore = previous.bestScore;
        }
        const auto difference = static_cast<float>(analysis.bestScore - previous.advantageScore);
        // A best score of 150 after an advantage of 30 differs by 120: 1.2 if the new move is the
        // player's, -1.2 if it is the opponent's. A difference of 1500 is cut to 10.
        previous.playerAdvantage =
            std::clamp((analysis.isPlayerMove ? difference : -difference) / CENTIPAWNS, -MAX_ADVANTAGE, MAX_ADVANTAGE);
        updateAnalysedMoveAdvantageSignal->Dispatch(match->challengeId, previous);
    }
};

/// Shows an earlier position of a finished game.
struct RenderMoveAnalysisCommand : EngineCommand {
    Inject<INavigatorModel> navigatorModel;
    Inject<ErrorEventSignal> errorEventSignal;
    Inject<UpdateChessboardSignal> updateChessboardSignal;
    Inject<UpdateKingCheckIndicatorSignal> updateKingCheckIndicatorSignal;

    void Execute(const std::vector<MoveAnalysis>& moves) {
        // The rules hold one game, and a running match needs it.
        if (IsRunning()) return;
        ChessGrid squares;
        ChessMoveResult result;
        chessService->NewGame(squares);
        for (const MoveAnalysis& analysis : moves) {
            const ChessMove& move = analysis.playerMove;
            try {
                // A move that throws leaves `result` as it was, and the loop goes on. The check
                // indicators therefore reflect the last move that was accepted, or the defaults if
                // there was none.
                result = chessService->MakeMove(move.from, move.to, move.promo, analysis.isPlayerMove, squares);
            } catch (const IllegalMoveError& error) {
                errorEventSignal->Dispatch(ErrorEventSeverity::Debug,
                                           fmt::format("{}|{}|{}", error.what(), chessService->GetFen(),
                                                       ToString(navigatorModel->CurrentViewId())));
            }
        }
        updateChessboardSignal->Dispatch(squares);
        updateKingCheckIndicatorSignal->Dispatch(
            {.isPlayerInCheck = result.isPlayerInCheck, .isOpponentInCheck = result.isOpponentInCheck});
    }
};

struct GameAppEventCommand : Command {
    Inject<IChessAiService> chessAiService;

    void Execute(AppEvent event) {
        if (event == AppEvent::QUIT) chessAiService->Shutdown();
    }
};

} // namespace

void BindEngineCommands(Injector& injector) {
    injector.BindCommand<GetHintSignal, GetHintCommand>();
    injector.BindCommand<AnalyseMoveSignal, AnalyseMoveCommand>();
    injector.BindCommand<RenderMoveAnalysisSignal, RenderMoveAnalysisCommand>();
    injector.BindCommand<GameAppEventSignal, GameAppEventCommand>();
}

} // namespace Quorvex::Multiplayer
