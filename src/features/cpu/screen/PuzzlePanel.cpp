/*
 * Runs the puzzle panel: the caption that says whose move it is, and the verdict on each move. The
 * mediator listens to the board's signals and rewrites the caption after setup and after each
 * move, while the panel itself places the tick or cross and fills in the texts. The verdict's
 * marker stays until the opponent replies or possible moves are shown.
 */
#include "features/cpu/screen/PuzzlePanel.h"

#include "contracts/cpu/IPuzzleService.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/settings/IAudioService.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::CPU {
namespace {

constexpr char POPUPS_TABLE[] = "LobbyPopupsTable";
/// A right move's tick sits on the square's corner, clear of the piece that stays there.
constexpr Vec2 RIGHT_MOVE_OFFSET{36, 36};

class PuzzleMediator : public Mediator<PuzzlePanel> {
public:
    void OnRegister() override {
        OnTap(*this, view.closeButton, [this] { puzzleService->ClosePuzzle(); });
        Listen(setupChessboardSignal, [this](const SetupChessboardVO& vo) {
            UpdateDescription(vo.currentTurnColor);
            // IsShown is tested first, so an ordinary game set up with the panel hidden does not
            // use up the one showing of the tooltip.
            if (view.IsShown() && !std::exchange(preferencesModel->puzzleFirstSession, true))
                view.onboardingTooltip.Show();
        });
        // The side that has just moved is no longer to move: after a white move the caption speaks
        // of black.
        Listen(updatePlayerMoveSignal, [this](const MoveVO& move) { UpdateDescription(Opposite(move.pieceColor)); });
        Listen(updateOpponentMoveSignal, [this](const MoveVO& move) {
            UpdateDescription(Opposite(move.pieceColor));
            view.moveIndicator.SetActive(false);
        });
        Listen(showPossibleMovesSignal, [this] { view.moveIndicator.SetActive(false); });
        Listen(updatePuzzleMoveSignal, [this](const MoveVO& move, bool isCorrectMove) {
            view.UpdatePuzzleMove(move, isCorrectMove);
            audioService->Play(isCorrectMove ? Sound::SFX_VICTORY : Sound::SFX_WRONG_MOVE);
        });
    }

private:
    // Does nothing while the panel is hidden or no puzzle is loaded, so the move signals of other
    // games leave the caption alone.
    void UpdateDescription(ChessColor toMove) const {
        const auto& puzzle = playerModel->chessPuzzle;
        if (!view.IsShown() || !puzzle) return;
        // After the mate nobody is to move: the caption says that the puzzle is solved.
        if (chessboardModel->gameEndReason == GameEndReason::CHECKMATE)
            return view.description.SetText(Tr(POPUPS_TABLE, "warmupPuzzleSolved"));
        const auto side = Tr("ComputerTable", toMove == ChessColor::BLACK ? "puzzleBoardBlack" : "puzzleBoardWhite");
        // The key comes from the server, which may be newer than this game.
        const bool isKnown = Strings::Has(POPUPS_TABLE, puzzle->description);
        // A key missing from the table falls back to a general caption that still names the side
        // to move.
        view.description.SetText(isKnown ? Tr(POPUPS_TABLE, puzzle->description, side)
                                         : Tr("ComputerTable", "puzzleBoardToMove", side));
    }

    Inject<IAudioService> audioService;
    Inject<IChessboardModel> chessboardModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IPuzzleService> puzzleService;

    Inject<SetupChessboardSignal> setupChessboardSignal;
    Inject<ShowPossibleMovesSignal> showPossibleMovesSignal;
    Inject<UpdateOpponentMoveSignal> updateOpponentMoveSignal;
    Inject<UpdatePlayerMoveSignal> updatePlayerMoveSignal;
    Inject<UpdatePuzzleMoveSignal> updatePuzzleMoveSignal;
};

/// "Bxg4", "Re8#": the move as the game's notation writes it, without the score that follows a mate.
std::string Notation(const MoveVO& move) {
    // Without notation the move is written from its two squares. Otherwise the last entry counts,
    // cut at the first space: "Re8# 1-0" gives "Re8#", and "Bxg4" has no space and stays whole.
    if (move.notation.empty()) return ChessMove::MoveToString(move.fromSquare.fileRank, move.toSquare.fileRank);
    const std::string& text = move.notation.back();
    return text.substr(0, text.find(' '));
}

} // namespace

// Clears the last verdict, so that a newly opened puzzle does not start with the text and marker
// of the one before.
void PuzzlePanel::OnEnable() {
    Set("status", std::string());
    moveIndicator.SetActive(false);
}

void PuzzlePanel::UpdatePuzzleMove(const MoveVO& played, bool isCorrectMove) const {
    const FileRank to = played.toSquare.fileRank;
    Set("correct", isCorrectMove);
    Set("status", Tr(POPUPS_TABLE, isCorrectMove ? "warmupPuzzleCorrectMove" : "warmupPuzzleWrongMove"));
    move.SetText(Notation(played));
    // The picture is read from the target square, so the board must already show the piece there
    // when this runs.
    pieceMovedIcon.SetPicture(board.PictureAt(to));
    onboardingTooltip.SetActive(false);
    // A wrong move gets a zero offset, which puts its marker in the middle of the square.
    moveIndicator.SetWorldPosition(board.CentreOf(to) + (isCorrectMove ? RIGHT_MOVE_OFFSET : Vec2{}));
    moveIndicator.SetActive(true);
}

void BindPuzzlePanel(Context& context) {
    context.BindMediator<PuzzlePanel, PuzzleMediator>();
}

} // namespace Quorvex::CPU
