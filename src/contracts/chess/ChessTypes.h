#pragma once

#include "core/Enum.h"
#include "core/EnumFollows.h"
#include "wire/Endings.h"
#include "wire/MoveFlags.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex {

QUORVEX_ENUM(ChessColor, NONE, WHITE, BLACK);

/// The wire's move flags, in its order.
QUORVEX_ENUM(ChessMoveFlag, NONE, STANDARD, CASTLE_QUEEN_SIDE, CASTLE_KING_SIDE, PAWN_PROMOTION_QUEEN,
             PAWN_PROMOTION_ROOK, PAWN_PROMOTION_BISHOP, PAWN_PROMOTION_KNIGHT, EN_PASSANT);
static_assert(EnumFollows<ChessMoveFlag>(Quorvex::Wire::MoveFlags::All, &Quorvex::Wire::MoveFlags::MoveFlag::name),
              "the move flags are the wire's");

/// The wire's flag for a move flag; none for NONE.
constexpr std::optional<Quorvex::Wire::MoveFlags::MoveFlag> WireFlagOf(ChessMoveFlag flag) {
    const auto index = static_cast<std::size_t>(flag);
    const auto& all = Quorvex::Wire::MoveFlags::All;
    return index >= 1 && index <= all.size() ? std::optional(all[index - 1]) : std::nullopt;
}

/// The move flag that the wire's flag of this name is, or none.
constexpr std::optional<ChessMoveFlag> MoveFlagNamed(std::string_view name) {
    const auto& all = Quorvex::Wire::MoveFlags::All;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == name) return static_cast<ChessMoveFlag>(i + 1);
    }
    return std::nullopt;
}

/// The wire's end reasons, in its order: the names travel as text in end-of-match records.
QUORVEX_ENUM(GameEndReason, NONE, CHECKMATE, STALEMATE, DRAW_BY_INSUFFICIENT_MATERIAL,
             DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE, DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE,
             DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE, DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE, TIMER_EXPIRED,
             RESIGNATION, PLAYER_DISCONNECTED, DECLINED, ABANDON, DRAW_BY_DRAW_OFFERED);
static_assert(EnumFollows<GameEndReason>(Quorvex::Wire::Endings::All, &Quorvex::Wire::Endings::Ending::name),
              "the end reasons are the wire's");

ChessColor Opposite(ChessColor color);

inline constexpr int BOARD_SIZE = 8;
inline constexpr std::string_view FILE_MAP = "abcdefgh";

/// A board square: file 0 is the a-file, rank 0 the first rank.
struct FileRank {
    int file = 0;
    int rank = 0;

    /// The square named by two characters such as 'e' and '4'; a character that names nothing gives -1.
    static FileRank FromAlgebraic(char file, char rank);

    bool operator==(const FileRank&) const = default;
    bool IsOnBoard() const;
    /// "e4"; throws off the board.
    std::string GetAlgebraicLocation() const;
    /// "4x3".
    std::string ToString() const;
};

namespace RankFileMap {
/// A square's place in the screens' arrays of 64: a1 is 0, b1 is 1, h8 is 63.
constexpr int Map(int rank, int file) {
    return BOARD_SIZE * rank + file;
}
} // namespace RankFileMap

namespace ChessPieceName {
inline constexpr char WHITE_PAWN[] = "P";
inline constexpr char WHITE_ROOK[] = "R";
inline constexpr char WHITE_KNIGHT[] = "N";
inline constexpr char WHITE_BISHOP[] = "B";
inline constexpr char WHITE_QUEEN[] = "Q";
inline constexpr char WHITE_KING[] = "K";
inline constexpr char BLACK_PAWN[] = "p";
inline constexpr char BLACK_ROOK[] = "r";
inline constexpr char BLACK_KNIGHT[] = "n";
inline constexpr char BLACK_BISHOP[] = "b";
inline constexpr char BLACK_QUEEN[] = "q";
inline constexpr char BLACK_KING[] = "k";
} // namespace ChessPieceName

/// A piece as its `ChessPieceName` letter and colour; a dummy piece has neither.
struct ChessPiece {
    std::string name;
    ChessColor color = ChessColor::NONE;

    bool operator==(const ChessPiece&) const = default;
    /// The letter in lower case, whatever the colour: 'p', 'n', 'b', 'r', 'q' or 'k' ('\0' for a dummy).
    char Kind() const;
};

/// A snapshot of one cell of the board.
struct ChessSquare {
    FileRank fileRank;
    std::optional<ChessPiece> piece;

    /// True for the same square, whatever stands on it.
    bool Equals(const std::optional<ChessSquare>& other) const { return other && other->fileRank == fileRank; }
};

/// The 8 by 8 cells that a game screen keeps and the rules facade refills. Indexing off the board throws.
class ChessGrid {
public:
    ChessGrid();

    ChessSquare& operator[](FileRank square);
    const ChessSquare& operator[](FileRank square) const;

    /// Cells come in `RankFileMap` order.
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

private:
    std::array<ChessSquare, BOARD_SIZE * BOARD_SIZE> cells;
};

/// A move; `promo` is "q", "r", "b" or "n" in either case for a promotion.
struct ChessMove {
    FileRank from;
    FileRank to;
    std::optional<ChessPiece> piece;
    std::optional<std::string> promo;

    /// From a1 to a1 with a dummy piece.
    static ChessMove Dummy();
    /// Reads "e2e4" or "e7e8q", leaving `piece` empty; throws `std::invalid_argument` for any other text.
    static ChessMove Parse(std::string_view text);

    /// "e2e4", without the promotion letter.
    std::string MoveToString() const { return MoveToString(from, to); }
    static std::string MoveToString(FileRank from, FileRank to);
    /// "e2e4", or "e7e8q" with the promotion's letter in lower case: the form that `Parse` reads and the server checks.
    std::string Name() const;
    /// "e2 e4".
    std::string ToShortString() const;
    /// The form used in logs.
    std::string ToString() const;
};

/// A game so far: the position at which it began and every move played since.
struct GameHistory {
    std::string startFen;
    std::vector<ChessMove> moves;
};

/// What playing a move led to.
struct ChessMoveResult {
    ChessMoveFlag moveFlag = ChessMoveFlag::NONE;
    bool isPlayerInCheck = false;
    bool isOpponentInCheck = false;
    bool isFiftyMoveRuleActive = false;
    bool isThreefoldRepeatRuleActive = false;
    GameEndReason gameEndReason = GameEndReason::NONE;
    std::string description;
    /// The captured piece's cell as it was before the move.
    std::optional<ChessSquare> capturedSquare;
};

} // namespace Quorvex
