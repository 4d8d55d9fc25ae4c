/*
 * Answers a hint request from the source that fits the game: the puzzle's line, the tutorial's
 * steps or the engine. The first two answer within the call, while the engine answers later, so
 * only that path listens for an abandoned position. The sources meet in OnAiMoveStrength, which
 * turns squares and a text into a HintVO; when there is no usable answer, Fail reports it. Both
 * ends release the command before they dispatch.
 */
#include "contracts/chess/IChessAiService.h"
#include "contracts/chess/IChessService.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/cpu/IPuzzleService.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "core/Command.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"

#include <charconv>

namespace Quorvex::CPU {
namespace {

// Stands for "no rating" in a hindsight hint, and is kept apart from 0, which is a real rating.
constexpr float NO_STRENGTH = -1;
constexpr float RATING_PLAYER_STRENGTH = 0.5f;

/// Finds a move to play (hindsight) or rates the player's last one. Every request gets one answer: a hint or a failure.
class GetHintCommand : public Command {
public:
    void Execute(bool hindsight) {
        isHindsight = hindsight;
        if (appInfo->gameMode == GameMode::PUZZLE) return AnswerFromPuzzle();
        if (onboarding->isOnboardingInProgress) return AnswerFromTutorial();

        // If the position is left while the engine works, the request is answered as failed, so
        // its sender is not left waiting.
        ListenOnce(positionAbandonedSignal, &GetHintCommand::Fail);
        chessAiService->GetAiMoveStrength(GetRequest()).Then(*this, &GetHintCommand::OnAiMoveStrength);
    }

private:
    void AnswerFromPuzzle() {
        const auto text = puzzleService->GetCurrentMove();
        // The puzzle's line may have run out, and then there is nothing to point at.
        if (!text) return Fail();
        const ChessMove move = ChessMove::Parse(*text);
        OnAiMoveStrength(move.from, move.to, "");
    }

    void AnswerFromTutorial() {
        const OnboardingStep step = onboarding->onboardingProgress;
        const auto from = onboarding->GetPlayerFileRank(step);
        // A tutorial step stands for one click, so a move takes two: the current step gives the
        // square to pick up from, and the next one the square to go to. Either may be missing,
        // which ends in a failure.
        const auto to = onboarding->GetPlayerFileRank(static_cast<OnboardingStep>(static_cast<int>(step) + 1));
        if (!from || !to) return Fail();
        OnAiMoveStrength(*from, *to, "");
    }

    // isHindsight sets exactly one of isHint and isStrength, and so decides whether the engine
    // looks for a move or rates one.
    AiMoveInputVO GetRequest() const {
        // The engine works for the player's side.
        return {.aiColor = board->playerColor,
                .playerColor = board->opponentColor,
                .lastPlayerMove = board->lastPlayerMove,
                .squares = board->squares,
                .isHint = isHindsight,
                .isStrength = !isHindsight,
                .playerStrengthPct = RATING_PLAYER_STRENGTH,
                .fen = chessService->GetFen(),
                .history = chessService->GetHistory()};
    }

    void OnAiMoveStrength(FileRank from, FileRank to, const std::string& text) {
        // Tested before anything else, because the text would otherwise pass as a piece name or a
        // rating.
        if (text == BOT_MOVE_CRASHED) return Fail();
        // The squares are copied from the board as it stands when the answer arrives, not when it
        // was asked for.
        HintVO hint{.fromSquare = board->squares[from],
                    .toSquare = board->squares[to],
                    .isHindsight = isHindsight,
                    .strength = NO_STRENGTH,
                    .piece = text,
                    .skinId = player->activeSkinId};
        if (!isHindsight) {
            hint.strength = 0;
            // from_chars leaves its target unchanged when the text holds no number, so the rating
            // stays 0; a text of "0.75" gives 0.75. An empty target square also keeps the 0.
            if (hint.toSquare.piece) std::from_chars(text.data(), text.data() + text.size(), hint.strength);
            // The prefix is the player's colour and the rest names the piece: after a promotion,
            // Black gets "bp", because the piece that moved was a pawn.
            hint.piece = (board->playerColor == ChessColor::BLACK ? "b" : "W") + NameMovedPiece(hint.toSquare.piece);
        }
        Release();
        renderHintSignal->Dispatch(hint);
    }

    /// The picture of the piece that made the player's last move, going by what now stands on its target square.
    std::string NameMovedPiece(const std::optional<ChessPiece>& piece) const {
        // A promoted piece is named as the pawn it was when it moved, and an empty target square
        // falls back to the pawn too.
        if (!piece || (board->lastPlayerMove && board->lastPlayerMove->promo)) return "p";
        // An opposing piece on the target square means that the moved piece has been taken since.
        return piece->color == board->playerColor ? std::string(1, piece->Kind()) : "captured";
    }

    // Serves both as the listener for an abandoned position and as the direct exit for missing
    // moves and engine crashes.
    void Fail() {
        Release();
        hintFailedSignal->Dispatch();
    }

    bool isHindsight = false;

    Inject<IChessboardModel> board;
    Inject<IAppInfoModel> appInfo;
    Inject<IOnboardingModel> onboarding;
    Inject<IPlayerModel> player;
    Inject<IChessService> chessService;
    Inject<IChessAiService> chessAiService;
    Inject<IPuzzleService> puzzleService;
    Inject<PositionAbandonedSignal> positionAbandonedSignal;
    Inject<RenderHintSignal> renderHintSignal;
    Inject<HintFailedSignal> hintFailedSignal;
};

} // namespace

void BindGetHintCommand(Injector& injector) {
    injector.BindCommand<GetHintSignal, GetHintCommand>();
}

} // namespace Quorvex::CPU
