#pragma once

#include "core/Injector.h"
#include "platform/scene/Mediator.h"
#include "widgets/board/GameBoard.h"

namespace Quorvex {

/// The base of the mediators that tie a game's signals to its `GameBoard`.
///
/// `Board` is the game's set of the signals that both games have (`BoardSignals`), and `Setup` its own signal of a
/// game's set-up, whose record tells at least `isPlayerWhite`.
template <class V, class Board, class Setup>
class GameBoardMediator : public Mediator<V> {
protected:
    /// What both games draw alike: the set-up, the moves, the possible moves, whose turn it is, and the square that the
    /// player's piece is going to.
    void DrawBoard() {
        this->Listen(setupSignal, [this](const auto& setup) { this->view.SetupChessboard(setup.isPlayerWhite); });
        Draw(positionSignal, &GameBoard::UpdateChessboard);
        Draw(playerMoveSignal, &GameBoard::UpdatePlayerMove);
        Draw(prePromoMoveSignal, &GameBoard::UpdatePlayerPrePromoMove);
        Draw(promoSignal, &GameBoard::UpdatePiecesPostPromo);
        Draw(opponentMoveSignal, &GameBoard::UpdateOpponentMove);
        Draw(resumedMoveSignal, &GameBoard::UpdateMoveForResume);
        Draw(showPossibleMovesSignal, &GameBoard::ShowPossibleMoves);
        Draw(hidePossibleMovesSignal, &GameBoard::HidePossibleMoves);
        Draw(playerTurnSignal, &GameBoard::EnableInteraction);
        Draw(opponentTurnSignal, &GameBoard::EnableInteraction);
        Mark(showToIndicatorSignal, hideToIndicatorSignal, this->view.chessboard.playerToIndicator);
    }

    /// Hands the signal's payload, if the operation takes one, to the board.
    template <class... Values>
    void Draw(auto& signal, void (GameBoard::*draw)(Values...)) {
        this->Listen(signal, [this, draw](Values... values) { (this->view.*draw)(values...); });
    }

    void Mark(auto& show, auto& hide, const BoardMarker& marker) {
        this->Listen(show, [&marker](const ChessSquare& square) { marker.Show(square.fileRank); });
        this->Listen(hide, [&marker] { marker.Hide(); });
    }

private:
    Inject<Setup> setupSignal;
    Inject<typename Board::UpdateChessboardSignal> positionSignal;
    Inject<typename Board::UpdatePlayerMoveSignal> playerMoveSignal;
    Inject<typename Board::UpdatePlayerPrePromoMoveSignal> prePromoMoveSignal;
    Inject<typename Board::UpdatePromoSignal> promoSignal;
    Inject<typename Board::UpdateOpponentMoveSignal> opponentMoveSignal;
    Inject<typename Board::UpdateMoveForResumeSignal> resumedMoveSignal;
    Inject<typename Board::ShowPossibleMovesSignal> showPossibleMovesSignal;
    Inject<typename Board::HidePossibleMovesSignal> hidePossibleMovesSignal;
    Inject<typename Board::EnablePlayerTurnInteractionSignal> playerTurnSignal;
    Inject<typename Board::EnableOpponentTurnInteractionSignal> opponentTurnSignal;
    Inject<typename Board::ShowPlayerToIndicatorSignal> showToIndicatorSignal;
    Inject<typename Board::HidePlayerToIndicatorSignal> hideToIndicatorSignal;
};

} // namespace Quorvex
