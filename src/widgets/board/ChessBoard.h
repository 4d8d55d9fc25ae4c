#pragma once

#include "contracts/chess/ChessTypes.h"
#include "platform/scene/View.h"
#include "widgets/SceneObjectsPool.h"

namespace Quorvex {

class SkinRefs;
struct RefreshSkinLinksSignal;

/// A `BoardCell`: anything that lies on one square.
class BoardMarker : public Node {
public:
    using Node::Node;
    BoardMarker(Node node) : Node(std::move(node)) {}

    void Place(FileRank square) const;
    void Show(FileRank square) const;
    void Hide() const { SetActive(false); }
};

/// A `BoardArrow`.
class BoardArrow : public Node {
public:
    using Node::Node;

    void Draw(FileRank from, FileRank to) const;
    void Hide() const { SetActive(false); }
};

/// Draws a position in the chess sets of both sides. It knows no rules, plays no sound and takes no input, so by
/// itself it is a board to look at; GameBoard makes a game of it.
class ChessBoard : public View {
public:
    static constexpr float PIECE_ANIMATION_TIME = 0.2f;

    ChessBoard(View* parent, std::string_view name);

    /// Puts that side at the bottom.
    void SetOrientation(bool isPlayerWhite) const { Set("flipped", !isPlayerWhite); }
    void ShowPosition(const ChessGrid& grid);

    /// The `ChessPieceName` letter of what stands there.
    std::optional<char> PieceAt(FileRank square) const;
    Picture PictureAt(FileRank square) const;
    void Put(FileRank square, char letter);
    void Remove(FileRank square);
    /// At once, replacing whatever stands on the target.
    void Move(FileRank from, FileRank to);
    /// Animates the picture of the piece on `square`; which square holds the piece does not change.
    Quorvex::Tween Slide(FileRank square, FileRank from, FileRank to);
    /// A lifted piece leaves only a trace on its square.
    void SetLifted(FileRank square, bool lifted) const;

    void ShowDots(const std::vector<FileRank>& squares);
    void HideDots();
    /// Keeps the dots where they are, and shows them or not.
    void SetDotsShown(bool shown) const { Find("dotLayer").SetActive(shown); }
    void ShowCheck(ChessColor king) const;
    /// The four move markers and the check marker.
    void HideMarkers() const;

    /// World space.
    Vec2 CentreOf(FileRank square) const;
    std::optional<FileRank> SquareAt(Vec2 world) const;

    BoardMarker playerFromIndicator{this, "playerFromIndicator"};
    BoardMarker playerToIndicator{this, "playerToIndicator"};
    BoardMarker opponentFromIndicator{this, "opponentFromIndicator"};
    BoardMarker opponentToIndicator{this, "opponentToIndicator"};
    BoardMarker kingCheckIndicator{this, "kingCheckIndicator"};

private:
    struct Piece {
        char letter;
        BoardMarker image;
    };

    void UpdateSkin();

    Inject<SkinRefs> skinRefs;
    Inject<RefreshSkinLinksSignal> refreshSkinLinksSignal;

    SceneObjectsPool piecePool{Find("pieceLayer"), "BoardPiece"};
    SceneObjectsPool dotPool{Find("dotLayer"), "BoardDot"};
    std::array<std::optional<Piece>, BOARD_SIZE * BOARD_SIZE> pieces;
    std::vector<Node> dots;
};

} // namespace Quorvex
