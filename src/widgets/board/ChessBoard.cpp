/*
 * Keeps a position as one optional letter and picture for each square, drawn with pooled scene
 * objects. ShowPosition, Put, Remove and Move change which square owns a piece, while Slide and
 * SetLifted touch only its picture. Pieces, markers and arrows are placed by file and rank; the
 * world-space conversions at the end take the flipped orientation into account.
 */
#include "widgets/board/ChessBoard.h"

#include "widgets/board/SkinRefs.h"

namespace Quorvex {
namespace {

constexpr float LIFTED_ALPHA = 0.3f;

// ShowCheck reverses this mapping with index % BOARD_SIZE for the file and index / BOARD_SIZE for
// the rank, so the two must stay in step.
int IndexOf(FileRank square) {
    return RankFileMap::Map(square.rank, square.file);
}

} // namespace

void BoardMarker::Place(FileRank square) const {
    Set("file", square.file);
    Set("rank", square.rank);
}

void BoardMarker::Show(FileRank square) const {
    Place(square);
    SetActive(true);
}

void BoardArrow::Draw(FileRank from, FileRank to) const {
    BoardMarker(this, "arrowStart").Place(from);
    BoardMarker(this, "arrowEnd").Place(to);
    SetActive(true);
}

ChessBoard::ChessBoard(View* parent, std::string_view name) : View(parent, name) {
    Listen(refreshSkinLinksSignal, &ChessBoard::UpdateSkin);
    UpdateSkin();
}

void ChessBoard::UpdateSkin() {
    Set("light", skinRefs->Current().light);
    Set("dark", skinRefs->Current().dark);
    for (const auto& piece : pieces)
        if (piece) piece->image.Set("source", skinRefs->Piece(piece->letter));
}

void ChessBoard::ShowPosition(const ChessGrid& grid) {
    for (const auto& cell : grid)
        Remove(cell.fileRank);
    // The first pass has returned the old pictures to the pool, so this one can reuse them.
    for (const auto& cell : grid)
        if (cell.piece) Put(cell.fileRank, cell.piece->name.at(0));
}

std::optional<char> ChessBoard::PieceAt(FileRank square) const {
    const auto& piece = pieces.at(IndexOf(square));
    return piece ? std::optional(piece->letter) : std::nullopt;
}

Picture ChessBoard::PictureAt(FileRank square) const {
    const auto letter = PieceAt(square);
    return letter ? skinRefs->Piece(*letter) : Picture();
}

void ChessBoard::Put(FileRank square, char letter) {
    Remove(square);
    const BoardMarker image = piecePool.GetObject();
    image.Set("source", skinRefs->Piece(letter));
    // A pooled picture may still be faded by SetLifted.
    image.SetAlpha(1);
    image.Place(square);
    pieces.at(IndexOf(square)).emplace(Piece{letter, image});
}

void ChessBoard::Remove(FileRank square) {
    if (const auto piece = std::exchange(pieces.at(IndexOf(square)), std::nullopt))
        piecePool.ReturnObject(piece->image);
}

void ChessBoard::Move(FileRank from, FileRank to) {
    // Emptying the start slot first keeps the piece when both squares are the same, since
    // Remove(to) then finds nothing. An empty start leaves the target untouched.
    const auto piece = std::exchange(pieces.at(IndexOf(from)), std::nullopt);
    if (!piece) return;
    Remove(to);
    // A slide still running would go on writing file and rank over the new place.
    piece->image.KillTweens();
    piece->image.Place(to);
    pieces.at(IndexOf(to)) = piece;
}

Tween ChessBoard::Slide(FileRank square, FileRank from, FileRank to) {
    // Throws when the square is empty, so a caller that has already moved the piece must name its
    // new square.
    const auto image = pieces.at(IndexOf(square)).value().image;
    const auto along = [&](const char* axis, int target) {
        return image.Tween().Property(axis, static_cast<float>(target), PIECE_ANIMATION_TIME).Ease(Ease::InSine);
    };
    image.Place(from);
    image.BringToFront();
    return image.Tween().Sequence().Append(along("file", to.file)).Join(along("rank", to.rank));
}

void ChessBoard::SetLifted(FileRank square, bool lifted) const {
    if (const auto& piece = pieces.at(IndexOf(square))) piece->image.SetAlpha(lifted ? LIFTED_ALPHA : 1);
}

void ChessBoard::ShowDots(const std::vector<FileRank>& squares) {
    HideDots();
    for (const auto square : squares) {
        const BoardMarker dot = dots.emplace_back(dotPool.GetObject());
        dot.Place(square);
        dot.Set("captures", PieceAt(square).has_value());
    }
}

void ChessBoard::HideDots() {
    for (const auto& dot : std::exchange(dots, {}))
        dotPool.ReturnObject(dot);
}

void ChessBoard::ShowCheck(ChessColor king) const {
    const char letter = king == ChessColor::BLACK ? 'k' : 'K';
    for (int index = 0; index < std::ssize(pieces); ++index)
        if (pieces[index] && pieces[index]->letter == letter)
            kingCheckIndicator.Show({index % BOARD_SIZE, index / BOARD_SIZE});
}

void ChessBoard::HideMarkers() const {
    for (const auto* marker :
         {&playerFromIndicator, &playerToIndicator, &opponentFromIndicator, &opponentToIndicator, &kingCheckIndicator})
        marker->Hide();
}

Vec2 ChessBoard::CentreOf(FileRank square) const {
    constexpr float MIDDLE = (BOARD_SIZE - 1) / 2.f;
    // Flipping negates the step: on a board 800 wide, file 0 lies at -3.5 * 100 = -350, or at 350
    // when flipped.
    const float step = Size().x / BOARD_SIZE * (GetBool("flipped") ? -1 : 1);
    return ToWorld(Vec2{square.file - MIDDLE, square.rank - MIDDLE} * step);
}

std::optional<FileRank> ChessBoard::SquareAt(Vec2 world) const {
    const Vec2 cells = FromWorld(world) / (Size().x / BOARD_SIZE * (GetBool("flipped") ? -1 : 1));
    // Rounds down, not towards zero: on a board 800 wide, x = -30 gives -0.3, then -1 + 4 = file
    // 3, where truncation would give 4. Likewise -4.2 becomes -1, which is off the board.
    const auto line = [](float fromMiddle) { return static_cast<int>(std::floor(fromMiddle)) + BOARD_SIZE / 2; };
    const FileRank square{line(cells.x), line(cells.y)};
    return square.IsOnBoard() ? std::optional(square) : std::nullopt;
}

} // namespace Quorvex
