/*
 * Builds move records and turns them into text. The constructor captures where the piece stands
 * and how far the fifty-move count has run, so it must run before the board changes. QXDescription
 * works out the opponent's status afresh, whereas Description reads the status stored in the
 * record.
 */
#include "chessboard/Move.h"

#include "chessboard/Game.h"

#include <fmt/format.h>

namespace Quorvex::Rules {
namespace {

constexpr const char* DrawMark = " 1/2-1/2";

/// One entry for each of `MoveNames`.
constexpr std::string_view MoveNameTexts[] = {
    "Standard",          "CastleQueenSide",     "CastleKingSide",      "PawnPromotionQueen",
    "PawnPromotionRook", "PawnPromotionKnight", "PawnPromotionBishop", "EnPassent",
    "NullMove"};

std::string CastlingText(MoveNames name) {
    if (name == MoveNames::CastleQueenSide) return "O-O-O";
    return name == MoveNames::CastleKingSide ? "O-O" : "";
}

// A promoted piece is written in the manner of a pawn for the rest of the game.
std::string LeadingLetter(const Piece& piece) {
    if (piece.name == PieceNames::Pawn || piece.hasBeenPromoted) return "";
    return {piece.Abbreviation()};
}

std::string StatusMark(PlayerStatusNames enemyStatus, const Player& mover) {
    switch (enemyStatus) {
    case PlayerStatusNames::InCheck: return "+";
    case PlayerStatusNames::InStalemate: return DrawMark;
    case PlayerStatusNames::InCheckMate: return mover.IsWhite() ? "# 1-0" : "# 0-1";
    default: return "";
    }
}

} // namespace

Move::Move(MoveNames name, Piece& piece, Square& to, Piece* pieceCaptured)
    : name(name), piece(&piece), from(piece.square), to(&to), pieceCaptured(pieceCaptured) {
    // Captures, pawn moves and null moves leave the counter at 0. With the clock at 11, a quiet
    // knight move gets 12. A promoting piece still counts as a pawn here, since its kind changes
    // after the record is built.
    if (!pieceCaptured && name != MoveNames::NullMove && piece.name != PieceNames::Pawn)
        fiftyMoveDrawCounter = piece.player.game.HalfMoveClock() + 1;
}

std::optional<PieceNames> Move::PromotedTo() const {
    switch (name) {
    case MoveNames::PawnPromotionQueen: return PieceNames::Queen;
    case MoveNames::PawnPromotionRook: return PieceNames::Rook;
    case MoveNames::PawnPromotionKnight: return PieceNames::Knight;
    case MoveNames::PawnPromotionBishop: return PieceNames::Bishop;
    default: return std::nullopt;
    }
}

std::string Move::QXDescription() const {
    std::string text = CastlingText(name);
    // Before any mark is added, a knight taking on c3 reads Nxc3, a pawn from e4 taking on d5
    // reads exd5, and en passant ends in e.p.
    if (text.empty()) {
        text = LeadingLetter(*piece);
        if (pieceCaptured && piece->name == PieceNames::Pawn) text += from->FileName();
        if (pieceCaptured) text += 'x';
        text += to->Name();
        if (name == MoveNames::EnPassent) text += "e.p.";
    }
    if (piece->hasBeenPromoted) text += {'=', piece->Abbreviation()};

    // Read before the status test: its trial moves may reallocate the history that holds this record.
    const bool isFiftyMoveDraw = IsFiftyMoveDraw();
    Player& mover = piece->player;
    const std::string mark = StatusMark(mover.OpposingPlayer().Status(), mover);
    // Mate, stalemate or check outranks the fifty-move draw here, which adds its mark just when
    // the status gave none.
    return text + (mark.empty() && isFiftyMoveDraw ? DrawMark : mark);
}

std::string Move::Description() const {
    std::string text = CastlingText(name);
    if (text.empty()) {
        text = LeadingLetter(*piece) + from->Name() + (pieceCaptured ? 'x' : '-');
        // A captured pawn gets no letter: a knight from b1 taking a pawn on c3 gives Nb1xc3.
        if (pieceCaptured && pieceCaptured->name != PieceNames::Pawn) text += pieceCaptured->Abbreviation();
        text += to->Name();
    }
    if (piece->hasBeenPromoted) text += {':', piece->Abbreviation()};
    return text + StatusMark(enemyStatus, piece->player) + (IsFiftyMoveDraw() ? DrawMark : "");
}

std::string Move::DebugText() const {
    return fmt::format("{} {} {}{}{} {}", ToString(piece->player.colour), piece->Type().title, from->Name(),
                       pieceCaptured ? 'x' : '-', to->Name(), pieceCaptured ? pieceCaptured->Type().title : "");
}

std::string_view MoveNameToString(MoveNames name) {
    return MoveNameTexts[static_cast<int>(name)];
}

MoveNames MoveNameFromString(std::string_view moveName) {
    // The bare text, which names no piece kind, is taken as a queen promotion.
    if (moveName == "PawnPromotion") return MoveNames::PawnPromotionQueen;
    // The search stops before NullMove, so that text comes back as Standard too.
    for (int index = 0; index < static_cast<int>(MoveNames::NullMove); ++index)
        if (moveName == MoveNameTexts[index]) return static_cast<MoveNames>(index);
    return MoveNames::Standard;
}

} // namespace Quorvex::Rules
