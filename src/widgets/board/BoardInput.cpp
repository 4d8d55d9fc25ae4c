/*
 * Follows a pointer from press to release and turns it into square clicks. A press on an
 * unselected square clicks at once, while one on the selected square waits to become a drag or a
 * second click. The game may answer through `Select` and `Deselect` while the press is still held,
 * so the press and the selection are kept apart.
 */
#include "widgets/board/BoardInput.h"

#include "platform/Application.h"
#include "platform/scene/Pointer.h"

#include <algorithm>

namespace Quorvex {

BoardInput::BoardInput(ChessBoard& board, Node tapOff) : board(board), tapOff(std::move(tapOff)) {
    // Only the press asks whether the board is covered: a blocker that rises in mid-press must not strand a piece.
    Listen(Pointer::Get().pressed, &BoardInput::OnPressed);
    Listen(Pointer::Get().moved, &BoardInput::OnMoved);
    Listen(Pointer::Get().released, &BoardInput::OnReleased);
    Listen(Application::FocusChanged(), [this](bool hasFocus) {
        if (!hasFocus) CancelDrag();
    });
    Listen(board.shownChanged, &BoardInput::CancelDrag);
}

void BoardInput::Select(FileRank square, std::vector<FileRank> targets) {
    // A press on the same square is kept, so one movement can select a piece and go on to drag it.
    if (press && press->square != square) CancelDrag();
    selection = {square, std::move(targets)};
}

void BoardInput::Deselect() {
    // A press on a new square survives, so the game may drop the old selection and select the new
    // piece within the same click.
    if (press && (press->isDrag || press->wasSelected)) CancelDrag();
    selection.reset();
}

void BoardInput::CancelDrag() {
    // This also forgets a press that is not yet a drag, and its release then clicks nothing.
    const auto ended = std::exchange(press, std::nullopt);
    if (!ended || !ended->isDrag) return;
    board.SetLifted(ended->square, false);
    dragGhost.SetActive(false);
    dragIndicator.Hide();
}

bool BoardInput::TapLate(Vec2 position) {
    if (!isEnabled || !board.IsShown() || !tapOff.Receives(position)) return false;
    const auto square = board.SquareAt(position);
    if (square) squareClickedSignal.Dispatch(*square);
    return square.has_value();
}

void BoardInput::OnPressed(Vec2 position) {
    CancelDrag();
    if (!board.IsShown() || !tapOff.Receives(position)) return;
    const auto square = board.SquareAt(position);
    if (!square) return squareClickedSignal.Dispatch(OFF_BOARD);
    if (!isEnabled) return;

    // A press on the selected piece may begin a drag, so its click waits for the release.
    const bool wasSelected = selection && selection->square == *square;
    // Stored before the click goes out, because a listener may call `Select` or `Deselect` at
    // once, and both look at it.
    press = Press{position, *square, *square, wasSelected};
    if (!wasSelected) squareClickedSignal.Dispatch(*square);
}

void BoardInput::OnMoved(Vec2 position) {
    if (!press || !selection || selection->square != press->square) return;
    const auto over = board.SquareAt(position);
    // Beyond the board `over` keeps the last square, and a release there is judged by it.
    if (!over) return;
    if (!press->isDrag) {
        // A distance of exactly 10 is still a tap.
        if ((position - press->position).Length() <= DRAG_THRESHOLD) return;
        press->isDrag = true;
        board.SetLifted(press->square, true);
        dragGhost.SetPicture(board.PictureAt(press->square));
        dragGhost.SetActive(true);
    }
    press->over = *over;
    dragGhost.SetWorldPosition(position + Vec2{0, PIECE_PICK_OFFSET});
    dragIndicator.Set("verdict", std::string(*over == press->square ? "" : IsTarget(*over) ? "valid" : "invalid"));
    dragIndicator.Show(*over);
}

void BoardInput::OnReleased() {
    if (!press) return;
    // Copied because `CancelDrag` empties `press`. Without a drag, `over` is still the pressed
    // square.
    const Press ended = *press;
    CancelDrag();
    wasDropped = ended.isDrag;
    if (ended.isDrag ? IsTarget(ended.over) : ended.wasSelected) squareClickedSignal.Dispatch(ended.over);
}

bool BoardInput::IsTarget(FileRank square) const {
    return selection && std::ranges::find(selection->targets, square) != selection->targets.end();
}

} // namespace Quorvex
