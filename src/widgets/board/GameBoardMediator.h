#pragma once

#include "platform/scene/Mediator.h"
#include "widgets/board/GameBoard.h"

namespace Quorvex {

/// The base of the mediators that tie a game's signals to its `GameBoard`.
template <class V>
class GameBoardMediator : public Mediator<V> {
protected:
    /// Hands the signal's payload, if the operation takes one, to the board.
    template <class... Values>
    void Draw(auto& signal, void (GameBoard::*draw)(Values...)) {
        this->Listen(signal, [this, draw](Values... values) { (this->view.*draw)(values...); });
    }

    void Mark(auto& show, auto& hide, const BoardMarker& marker) {
        this->Listen(show, [&marker](const ChessSquare& square) { marker.Show(square.fileRank); });
        this->Listen(hide, [&marker] { marker.Hide(); });
    }
};

} // namespace Quorvex
