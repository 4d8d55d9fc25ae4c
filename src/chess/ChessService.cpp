/*
 * Plays moves in the current game and answers questions about it, translating between
 * file-and-rank locations and the rules library's own squares, pieces and moves. Public methods
 * reach the library through a few private helpers, some of which throw IllegalMoveError for a
 * missing square, piece or move. Questions about the position after a move put a trial move in
 * place for the length of their scope and then ask what they would ask of the real board. The
 * caller's grid is refilled when a game starts and when a move is made, so it mirrors the game
 * only from those calls.
 */
#include "chess/ChessService.h"

#include "chessboard/Fen.h"

#include <algorithm>
#include <map>

namespace Quorvex {
namespace {

using Rules::MoveNames;

// Reaching the first count only raises a flag in the move's result, while reaching the second ends
// the game.
constexpr int REPETITIONS_TO_CLAIM = 3;
constexpr int REPETITIONS_TO_END = 5;

// The two enumerations are numbered differently.
const std::map<MoveNames, ChessMoveFlag> moveNameMap = {
    {MoveNames::Standard, ChessMoveFlag::STANDARD},
    {MoveNames::CastleQueenSide, ChessMoveFlag::CASTLE_QUEEN_SIDE},
    {MoveNames::CastleKingSide, ChessMoveFlag::CASTLE_KING_SIDE},
    {MoveNames::PawnPromotionQueen, ChessMoveFlag::PAWN_PROMOTION_QUEEN},
    {MoveNames::PawnPromotionRook, ChessMoveFlag::PAWN_PROMOTION_ROOK},
    {MoveNames::PawnPromotionBishop, ChessMoveFlag::PAWN_PROMOTION_BISHOP},
    {MoveNames::PawnPromotionKnight, ChessMoveFlag::PAWN_PROMOTION_KNIGHT},
    {MoveNames::EnPassent, ChessMoveFlag::EN_PASSANT},
};

ChessColor ColorOf(const Rules::Player& side) {
    return side.IsWhite() ? ChessColor::WHITE : ChessColor::BLACK;
}

FileRank LocationOf(const Rules::Square& square) {
    return {square.File(), square.Rank()};
}

// White keeps the library's abbreviation as it is and Black gets it in lower case, which is how
// FEN tells the colours apart.
std::string GetChessPieceName(Rules::PieceNames name, bool isWhite) {
    const char letter = Rules::TypeOf(name).abbreviation;
    return {isWhite ? letter : static_cast<char>(std::tolower(letter))};
}

ChessPiece CreateChessPiece(const Rules::Piece& piece) {
    return {{piece.FenLetter()}, ColorOf(piece.player)};
}

ChessMove CreateChessMoveFromMove(const Rules::Move& move) {
    ChessMove result{LocationOf(*move.from), LocationOf(*move.to), CreateChessPiece(*move.piece)};
    // The promotion stays unset for an ordinary move, so its presence alone tells that a pawn was
    // promoted.
    if (const auto kind = move.PromotedTo()) result.promo = GetChessPieceName(*kind, move.piece->player.IsWhite());
    return result;
}

// A missing or empty promotion matches any move, while a named one rejects moves that promote
// nothing. The letter's case is ignored: both "q" and "Q" match a white pawn that becomes a queen.
bool MatchesPromo(const Rules::Move& move, const IChessService::Promo& promo) {
    if (!promo || promo->empty()) return true;
    const auto kind = move.PromotedTo();
    return kind && (promo == GetChessPieceName(*kind, true) || promo == GetChessPieceName(*kind, false));
}

/// Among equally cheap attackers, the first in its side's list.
std::optional<Rules::Move> CheapestCapture(const Rules::Piece& target) {
    Rules::Moves captures = target.player.OpposingPlayer().AttackersMoveList(*target.square);
    // Captures that CausesCheck picks out do not count, so the list can end up empty although the
    // piece is attacked. The minimum below needs at least one element, hence the check in between.
    std::erase_if(captures, Rules::CausesCheck);
    if (captures.empty()) return std::nullopt;
    return std::ranges::min(captures, {}, [](const Rules::Move& capture) { return capture.piece->Value(); });
}

// A piece is loose if its cheapest attacker is worth less than it, or if its own side does not
// cover its square. A covered rook attacked by a pawn qualifies; a covered pawn attacked by a rook
// does not, and neither does an even trade on a covered square.
bool CanBeTakenAtAProfit(const Rules::Piece* target) {
    const auto capture = CheapestCapture(*target);
    return capture && (capture->piece->Value() < target->Value() || !target->player.CanAttackSquare(*target->square));
}

} // namespace

void ChessService::NewGame(const std::string& fen, ChessGrid& squares) {
    game.New(fen);
    UpdateChessboard(squares);
}

void ChessService::NewGame(ChessGrid& squares) {
    game.New();
    UpdateChessboard(squares);
}

// The squares are copied from the caller's grid, so their contents are as current as that grid. A
// target appears once for each move that reaches it, so a promotion square can be listed several
// times.
std::vector<ChessSquare> ChessService::GetPossibleMoves(FileRank fromSquare, const ChessGrid& squares) {
    std::vector<ChessSquare> targets;
    for (const Rules::Move& move : GetMoves(fromSquare))
        targets.push_back(squares[LocationOf(*move.to)]);
    return targets;
}

ChessMoveResult ChessService::MakeMove(FileRank fromSquare, FileRank toSquare, const Promo& promo, bool isPlayerTurn,
                                       ChessGrid& squares) {
    const Rules::Move move = GetTargetMove(fromSquare, toSquare, promo);
    Rules::Player& mover = move.piece->player;
    // Finding the move does not settle whose turn it is, so that is checked here, before anything
    // changes. The sides are compared by address, because the game holds one object for each.
    if (&mover != game.playerToPlay)
        throw IllegalMoveError("The piece on " + fromSquare.GetAlgebraicLocation() + " is not the side's to move");

    ChessMoveResult result;
    // The captured piece's own square is recorded, because en passant takes a pawn beside the
    // destination: a pawn going from e5 to d6 takes the one on d5. This is read before the move is
    // made, while the piece still stands there.
    if (const Rules::Piece* captured = move.pieceCaptured)
        result.capturedSquare = {LocationOf(*captured->square), CreateChessPiece(*captured)};
    game.MakeAMove(move.name, *move.piece, *move.to);
    UpdateChessboard(squares);

    // Each move name that the library can produce needs an entry in the map, since at() throws for
    // a missing key.
    result.moveFlag = moveNameMap.at(move.name);
    (isPlayerTurn ? result.isOpponentInCheck : result.isPlayerInCheck) = mover.OpposingPlayer().IsInCheck();
    result.isFiftyMoveRuleActive = move.IsFiftyMoveDraw();
    result.isThreefoldRepeatRuleActive = mover.QXCanClaimMoveRepetitionDraw() >= REPETITIONS_TO_CLAIM;
    // The end of the game is judged from the side to play and the last move in the history, so
    // this has to follow MakeAMove.
    result.gameEndReason = GetGameEndReason();
    result.description = move.QXDescription();
    return result;
}

GameEndReason ChessService::GetGameEndReason() {
    Rules::Player& side = *game.playerToPlay;
    // Mate and stalemate are tested before the draws, so a move that mates wins even if it also
    // completes a draw count.
    if (!side.CanMove()) return side.IsInCheck() ? GameEndReason::CHECKMATE : GameEndReason::STALEMATE;
    // Both sides must lack the material to win; one bare side is not enough for a draw.
    if (game.playerWhite.CanClaimInsufficientMaterialDraw() && game.playerBlack.CanClaimInsufficientMaterialDraw())
        return GameEndReason::DRAW_BY_INSUFFICIENT_MATERIAL;
    if (side.QXCanClaimMoveRepetitionDraw() >= REPETITIONS_TO_END)
        return GameEndReason::DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE;
    // The history is empty until the first move of a game, and back() must not be called then.
    if (!game.moveHistory.empty() && game.moveHistory.back().IsSeventyFiveMoveDraw())
        return GameEndReason::DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE;
    return GameEndReason::NONE;
}

std::vector<ChessMove> ChessService::GetLegalMoves() {
    Rules::Moves moves;
    game.playerToPlay->GenerateLegalMoves(moves);
    std::vector<ChessMove> result;
    std::ranges::transform(moves, std::back_inserter(result), CreateChessMoveFromMove);
    return result;
}

std::string ChessService::GetFen() {
    return Rules::Fen::GetBoardPosition(game);
}

GameHistory ChessService::GetHistory() {
    // The start position is needed besides the moves, because a game can begin from any FEN given
    // to NewGame.
    GameHistory history{.startFen = game.setUp.fenStartPosition};
    std::ranges::transform(game.moveHistory, std::back_inserter(history.moves), CreateChessMoveFromMove);
    return history;
}

ChessColor ChessService::GetNextMoveColor() {
    return ColorOf(*game.playerToPlay);
}

bool ChessService::HasInsufficientMaterial(ChessColor chessColor) {
    return (chessColor == ChessColor::WHITE ? game.playerWhite : game.playerBlack).CanClaimInsufficientMaterialDraw();
}

std::optional<ChessPiece> ChessService::GetPieceAtLocation(FileRank location) {
    const Rules::Piece* piece = game.board.GetPiece(location.file, location.rank);
    return piece ? std::optional(CreateChessPiece(*piece)) : std::nullopt;
}

int ChessService::GetPieceCount(ChessColor color) {
    return static_cast<int>(Side(color).pieces.size());
}

// The balance is seen from the given side: totals of 39 against 34 give 5 for one colour and -5
// for the other.
int ChessService::GetScore(ChessColor color) {
    return Side(color).TotalPieceBasicValue() - Side(color).OpposingPlayer().TotalPieceBasicValue();
}

bool ChessService::IsSquareDefended(FileRank attackDestination, ChessColor defendingPlayerColor) {
    return Side(defendingPlayerColor).CanAttackSquare(SquareAt(attackDestination));
}

bool ChessService::WillSquareBeDefendedAfterMove(FileRank attackOrigin, FileRank attackDestination, const Promo& promo,
                                                 ChessColor defendingPlayerColor) {
    // The trial has to be a named local that outlives the query below; a temporary would be gone
    // before the question is asked.
    const Rules::TrialMove trial(GetTargetMove(attackOrigin, attackDestination, promo));
    return IsSquareDefended(attackDestination, defendingPlayerColor);
}

std::optional<ChessMove> ChessService::GetCheapestAttackingMoveToSquare(FileRank location) {
    const auto capture = CheapestCapture(PieceAt(location));
    return capture ? std::optional(CreateChessMoveFromMove(*capture)) : std::nullopt;
}

std::optional<ChessMove> ChessService::GetCheapestAttackingMoveToSquareAfterMove(FileRank from, FileRank to,
                                                                                 const Promo& promo) {
    const Rules::TrialMove trial(GetTargetMove(from, to, promo));
    // The moved piece now stands on the target square, so the attackers found are those of the
    // other side.
    return GetCheapestAttackingMoveToSquare(to);
}

std::vector<ChessMove> ChessService::GetCaptureMoves(FileRank attackOrigin) {
    std::vector<ChessMove> captures;
    for (const Rules::Move& move : GetMoves(attackOrigin))
        if (move.pieceCaptured) captures.push_back(CreateChessMoveFromMove(move));
    return captures;
}

std::vector<FileRank> ChessService::GetProfitableCapturesAvailable(ChessColor attackerColor) {
    // A copy, because trying a capture changes the list.
    const Rules::Pieces enemies = Side(attackerColor).OpposingPlayer().pieces;
    std::vector<FileRank> targets;
    // Each enemy is judged by its cheapest attacker alone, so a dearer piece that could also take
    // it makes no difference.
    for (const Rules::Piece* enemy : enemies)
        if (CanBeTakenAtAProfit(enemy)) targets.push_back(LocationOf(*enemy->square));
    return targets;
}

bool ChessService::WillMoveCauseWeakExchangeOrFeed(FileRank from, FileRank to, const Promo& promo) {
    const Rules::Piece* target = SquareAt(to).piece;
    // Taking something worth more than the moving piece is accepted at once, even if it can be
    // retaken. An equal or cheaper target goes on to the trial below.
    if (target && PieceAt(from).Value() < target->Value()) return false;

    const Rules::Move move = GetTargetMove(from, to, promo);
    const Rules::TrialMove trial(move);
    // The whole side is examined after the move, not just the piece that moved, so leaving another
    // piece uncovered counts too. A piece that was already loose before the move also makes the
    // answer true.
    const Rules::Pieces ownPieces = move.piece->player.pieces;
    return std::ranges::any_of(ownPieces, CanBeTakenAtAProfit);
}

Rules::Player& ChessService::Side(ChessColor color) {
    // Any colour other than BLACK gives White.
    return color == ChessColor::BLACK ? game.playerBlack : game.playerWhite;
}

Rules::Square& ChessService::SquareAt(FileRank location) {
    Rules::Square* square = game.board.GetSquare(location.file, location.rank);
    if (!square) throw IllegalMoveError("Square " + location.ToString() + " is off the board");
    return *square;
}

Rules::Piece& ChessService::PieceAt(FileRank location) {
    Rules::Piece* piece = SquareAt(location).piece;
    if (!piece) throw IllegalMoveError("There is no piece on " + location.GetAlgebraicLocation());
    return *piece;
}

Rules::Moves ChessService::GetMoves(FileRank from) {
    Rules::Moves moves;
    if (Rules::Piece* piece = game.board.GetPiece(from.file, from.rank)) piece->GenerateLegalMoves(moves);
    return moves;
}

Rules::Move ChessService::GetTargetMove(FileRank from, FileRank to, const Promo& promo) {
    Rules::Moves moves;
    PieceAt(from).GenerateLegalMoves(moves);
    // The board keeps one object for each square, so comparing addresses is enough. If no
    // promotion is named, the first matching move in the generator's order is taken.
    const Rules::Square* target = &SquareAt(to);
    for (const Rules::Move& move : moves)
        if (move.to == target && MatchesPromo(move, promo)) return move;
    throw IllegalMoveError(ChessMove::MoveToString(from, to) + promo.value_or("") + " is not a legal move");
}

void ChessService::UpdateChessboard(ChessGrid& squares) {
    // Empty squares are written too, which clears pieces that have moved away or been captured.
    for (int rank = 0; rank < BOARD_SIZE; ++rank)
        for (int file = 0; file < BOARD_SIZE; ++file)
            squares[{file, rank}] = {{file, rank}, GetPieceAtLocation({file, rank})};
}

} // namespace Quorvex
