#pragma once

#include "core/Injector.h"
#include "platform/scene/Mediator.h"
#include "widgets/board/GameBoard.h"

namespace Quorvex {

/// The base of the mediators that tie a game's signals to its `GameBoard`.
///
/// Both games announce their moves by signals of the same names but of their own types; `Signals` names them, with
/// the members `Setup`, `Position`, `PlayerMove`, `PrePromoMove`, `Promo`, `OpponentMove`, `ResumedMove`,
/// `ShowPossibleMoves`, `HidePossibleMoves`, `PlayerTurn`, `OpponentTurn`, `ShowToIndicator` and `HideToIndicator`.
template <class V, class Signals>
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
    Inject<typename Signals::Setup> setupSignal;
    Inject<typename Signals::Position> positionSignal;
    Inject<typename Signals::PlayerMove> playerMoveSignal;
    Inject<typename Signals::PrePromoMove> prePromoMoveSignal;
    Inject<typename Signals::Promo> promoSignal;
    Inject<typename Signals::OpponentMove> opponentMoveSignal;
    Inject<typename Signals::ResumedMove> resumedMoveSignal;
    Inject<typename Signals::ShowPossibleMoves> showPossibleMovesSignal;
    Inject<typename Signals::HidePossibleMoves> hidePossibleMovesSignal;
    Inject<typename Signals::PlayerTurn> playerTurnSignal;
    Inject<typename Signals::OpponentTurn> opponentTurnSignal;
    Inject<typename Signals::ShowToIndicator> showToIndicatorSignal;
    Inject<typename Signals::HideToIndicator> hideToIndicatorSignal;
};

} // namespace Quorvex
