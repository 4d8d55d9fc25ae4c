/*
 * Picks one of the engine's candidates, which are expected best first, so that a lower strength
 * tends to land further down the list. One roll decides whether the computer pays attention, and
 * that decides both the path to an index and the rules that may cancel a move. Most paths then
 * pass the index to DispatchMove, which walks it back toward the best candidate. All randomness
 * comes from the injected chance, so another source can replay the choice.
 */
#include "chess/MoveSelector.h"

#include "contracts/chess/ChessAiConfig.h"
#include "core/Random.h"
#include "wire/Bots.h"

#include <algorithm>

namespace Quorvex {
namespace {

using namespace ChessAiConfig;

constexpr float ALWAYS_FILTERING_STRENGTH = 0.5f;
constexpr std::int64_t PANIC_TIME = Quorvex::Wire::Bots::PanicMs;

struct RandomChance : SelectionChance {
    // A percentage of 0 can never succeed and 100 always does, which lets callers express
    // certainty.
    bool Roll(int percent) override { return Random::Range(0, 100) < percent; }
    bool Below(float share) override { return Random::Range(0.0f, 1.0f) < share; }
    int Range(int min, int max) override { return Random::Range(min, max); }
};

// An absent piece throws through value(), which is how a request that does not match the board
// comes to light.
int GetValueForPiece(const std::optional<ChessPiece>& piece) {
    switch (piece.value().Kind()) {
    case 'k': return KING_VALUE;
    case 'q': return QUEEN_VALUE;
    case 'r': return ROOK_VALUE;
    case 'b': return BISHOP_VALUE;
    case 'n': return KNIGHT_VALUE;
    case 'p': return PAWN_VALUE;
    default: return 0;
    }
}

bool PromotesToQueen(const ChessMove& move) {
    return move.promo == ChessPieceName::BLACK_QUEEN || move.promo == ChessPieceName::WHITE_QUEEN;
}

/// The capture of the piece that the player has just moved, if it looks worth making.
std::optional<ChessMove> ReactionaryCapture(IChessService& chessService, const AiMoveInputVO& vo,
                                            SelectionChance& chance) {
    if (!vo.lastPlayerMove) return std::nullopt;
    const FileRank target = vo.lastPlayerMove->to;
    const auto capture = chessService.GetCheapestAttackingMoveToSquare(target);
    // An undefended piece is taken whatever the attacker is worth. The same line passes on an
    // empty result when nothing can capture.
    if (!capture || !chessService.IsSquareDefended(target, vo.playerColor)) return capture;

    const auto moved = vo.lastPlayerMove->piece ? vo.lastPlayerMove->piece : chessService.GetPieceAtLocation(target);
    const int gain = GetValueForPiece(moved) - GetValueForPiece(capture->piece);
    // On a defended square a capture that wins value is always made, an even trade needs a roll,
    // and a losing one is refused.
    return gain > 0 || (gain == 0 && chance.Roll(PIECE_EXCHANCE_CHANCE)) ? capture : std::nullopt;
}

} // namespace

SelectionChance& SelectionChance::Game() {
    static RandomChance game;
    return game;
}

// The levels are tuned to single-precision arithmetic: (1 - 0.6f) x 10 is just below 4.
const ChessMove& MoveSelector::SelectMove() {
    if (candidates.empty()) throw std::runtime_error("The engine offers no move");
    // Full strength takes the best move with no roll and no cancelling rules.
    if (vo.cpuStrengthPct >= 1) return candidates.front();

    // Strength 0.25 gives (0.5 - 0.25) x 2 = 0.5, a 50 percent chance of a careless move. From 0.5
    // upward the result is 0, so attention is certain.
    const float carelessness = std::max(0.0f, (ALWAYS_FILTERING_STRENGTH - vo.cpuStrengthPct) * 2);
    filterMoves = !chance.Roll(static_cast<int>(carelessness * 100));
    return candidates[filterMoves ? ChooseFiltered() : ChooseUnfiltered()];
}

bool MoveSelector::IsReactionaryCaptureAvailable(IChessService& chessService, const AiMoveInputVO& vo,
                                                 SelectionChance& chance) {
    if (!vo.lastPlayerMove) return false;
    const auto target = chessService.GetPieceAtLocation(vo.lastPlayerMove->to);
    // The square is checked first, because looking for attackers of an empty one throws. An even
    // trade is rolled for, so two calls on the same position can differ.
    return target && target->color != vo.aiColor && ReactionaryCapture(chessService, vo, chance);
}

int MoveSelector::ChooseFiltered() {
    // The chance is drawn before the move number is tested, so it is used up on later moves too.
    // Swapping the two conditions would shift the sequence of draws.
    if (chance.Below(OPENING_MOVE_PROPER_CHANCE) && vo.aiMoveNumber <= OPENING_MOVES_COUNT)
        return DispatchMove(chance.Range(0, std::min(count, OPENING_MOVES_SELECT_COUNT)));
    if (count == 1) return 0;

    const bool isShortOfTime = vo.aiMoveDelay != AiMoveDelay::CPU && vo.opponentTimer < PANIC_TIME;
    // In a time panic the last candidate is played as it stands, without the cancelling rules.
    if (isShortOfTime && chance.Roll(TEN_SECOND_PANIC_CHANCE)) return count - 1;
    // With few pieces left on either side the best move is taken outright.
    if (ReachedEndGame()) return 0;

    if (const auto capture = MakeReactionaryCaptureMove()) return DispatchMove(*capture);
    if (const auto evasion = MakeReactionaryEvasiveMove()) return DispatchMove(*evasion);
    return DispatchMove(DefaultChoice());
}

// Even a careless bot notices the queens.
int MoveSelector::ChooseUnfiltered() {
    // An opponent that is not a bot gets the default choice directly, past the cancelling rules.
    if (!vo.isBot) return DefaultChoice();
    if (vo.lastPlayerMove && vo.lastPlayerMove->piece && vo.lastPlayerMove->piece->Kind() == 'q')
        if (const auto capture = MakeReactionaryCaptureMove()) return DispatchMove(*capture);
    return DispatchMove(DefaultChoice());
}

int MoveSelector::DefaultChoice() const {
    // Strength 0.75 with 8 candidates gives 0.25 x 8 = 2 as the base. The variance is added on
    // either side, with + 1 because the upper bound is exclusive, and the clamp keeps the index
    // inside the list.
    const auto base = static_cast<int>((1 - vo.cpuStrengthPct) * static_cast<float>(count));
    return std::clamp(base + chance.Range(-DIFFICULTY_VARIANCE, DIFFICULTY_VARIANCE + 1), 0, count - 1);
}

bool MoveSelector::ReachedEndGame() const {
    return chessService.GetPieceCount(ChessColor::BLACK) <= END_GAME_PIECE_COUNT ||
           chessService.GetPieceCount(ChessColor::WHITE) <= END_GAME_PIECE_COUNT;
}

std::optional<int> MoveSelector::MakeReactionaryCaptureMove() const {
    const auto capture = ReactionaryCapture(chessService, vo, chance);
    if (!capture) return std::nullopt;
    for (int index = 0; index < count; ++index)
        if (candidates[index].from == capture->from && candidates[index].to == capture->to) return index;
    // The capture may not be among the engine's candidates; the best move is played instead.
    return 0;
}

std::optional<int> MoveSelector::MakeReactionaryEvasiveMove() const {
    if (!vo.lastPlayerMove) return std::nullopt;
    for (const ChessMove& threat : chessService.GetCaptureMoves(vo.lastPlayerMove->to)) {
        // A threat is ignored if the target is defended and the attacker is worth at least as much
        // as what it would take.
        if (chessService.IsSquareDefended(threat.to, vo.aiColor) &&
            GetValueForPiece(threat.piece) >= GetValueForPiece(vo.squares[threat.to].piece))
            continue;
        // The search runs from the weakest candidate upward for a move by the threatened piece,
        // and ends at 0, the best move, if there is none. Only the first serious threat is
        // answered.
        int index = count - 1;
        while (index > 0 && candidates[index].from != threat.to)
            --index;
        return index;
    }
    return std::nullopt;
}

int MoveSelector::DispatchMove(int index) const {
    // Index 0 is never tested, so a move always comes out even if the rules would cancel every
    // candidate.
    while (index > 0 && IsCancelled(candidates[index]))
        --index;
    return index;
}

bool MoveSelector::IsCancelled(const ChessMove& move) const {
    // An attentive computer avoids losing exchanges, overlooked captures and king moves; a
    // careless one only avoids losing exchanges by its queen.
    const bool isUnsound = filterMoves ? CancelMoveDueToFeedsOrWeakExchanges(move) ||
                                             CancelMoveDueToFreeCaptureAvailable(move) || IsMovingPiece(move, 'k')
                                       : IsMovingPiece(move, 'q') && CancelMoveDueToFeedsOrWeakExchanges(move);
    return isUnsound || CancelMoveDueToRookRestriction(move) || CancelMoveDueToNonPromotion(move);
}

bool MoveSelector::CancelMoveDueToFeedsOrWeakExchanges(const ChessMove& move) const {
    return chessService.WillMoveCauseWeakExchangeOrFeed(move.from, move.to, move.promo);
}

bool MoveSelector::CancelMoveDueToFreeCaptureAvailable(const ChessMove& move) const {
    const std::vector<FileRank> targets = chessService.GetProfitableCapturesAvailable(vo.aiColor);
    // Once something can be won, moves that do not land on one of those targets are cancelled.
    return !targets.empty() && std::ranges::count(targets, move.to) == 0;
}

bool MoveSelector::CancelMoveDueToRookRestriction(const ChessMove& move) const {
    return vo.aiMoveNumber <= ROOK_RESTRICTION_MOVE_COUNT && IsMovingPiece(move, 'r');
}

bool MoveSelector::CancelMoveDueToNonPromotion(const ChessMove& move) const {
    // Stepping back from end() relies on SelectMove having refused an empty list.
    return !PromotesToQueen(move) && std::any_of(candidates.begin(), candidates.end() - 1, PromotesToQueen);
}

bool MoveSelector::IsMovingPiece(const ChessMove& move, char kind) const {
    return vo.squares[move.from].piece.value().Kind() == kind;
}

} // namespace Quorvex
