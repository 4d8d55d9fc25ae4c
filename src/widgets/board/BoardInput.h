#pragma once

#include "widgets/board/ChessBoard.h"

namespace Quorvex {

/// Turns taps and drags on a board into square clicks, so that a dropped piece looks like a second tap. It judges
/// no move: the game answers a click by selecting a piece with its targets, or by dropping the selection.
class BoardInput : public Owner {
public:
    static constexpr FileRank OFF_BOARD{-1, -1};
    static constexpr float DRAG_THRESHOLD = 10;
    /// How far above the finger a dragged piece is drawn.
    static constexpr float PIECE_PICK_OFFSET = 125;

    /// `tapOff` spans the board and all around it.
    BoardInput(ChessBoard& board, Node tapOff);

    void Select(FileRank square, std::vector<FileRank> targets);
    void Deselect();
    /// Puts a dragged piece back; it stays selected.
    void CancelDrag();
    /// A press that something kept off the board until now, taken as a tap on its square if the board takes one there.
    /// Whether it did.
    bool TapLate(Vec2 position);

    /// A square, or `OFF_BOARD` for a press beside the board.
    Signal<FileRank> squareClickedSignal;
    /// Whether the squares take presses.
    bool isEnabled = false;
    /// Whether the last click was a dragged piece let go, which then stays where it was dropped.
    bool wasDropped = false;

private:
    struct Selection {
        FileRank square;
        std::vector<FileRank> targets;
    };
    struct Press {
        Vec2 position;
        FileRank square;
        /// The last square that the pointer was over.
        FileRank over;
        bool wasSelected = false;
        bool isDrag = false;
    };

    void OnPressed(Vec2 position);
    void OnMoved(Vec2 position);
    void OnReleased();
    bool IsTarget(FileRank square) const;

    ChessBoard& board;
    Node tapOff;
    BoardMarker dragIndicator{&board, "dragIndicator"};
    Image dragGhost{&board, "dragGhost"};
    std::optional<Selection> selection;
    std::optional<Press> press;
};

} // namespace Quorvex
