/*
 * Translates between moves and coordinate text, so that tests can write whole lines of play as
 * strings. Play looks each word up among the legal moves of the side to move, which means that it
 * can make no move the generator does not offer. The table at the end pairs positions with the
 * counts that a full search of their moves must reach.
 */
#pragma once

#include "chessboard/Fen.h"
#include "chessboard/Game.h"

#include <sstream>

namespace Quorvex::Rules {

/// "e2e4" or "e7e8q".
inline std::string MoveText(const Move& move) {
    std::string text = move.from->Name() + move.to->Name();
    // Only a promotion adds a fifth character.
    if (const auto kind = move.PromotedTo()) text += static_cast<char>(std::tolower(TypeOf(*kind).abbreviation));
    return text;
}

inline Moves LegalMoves(Game& game) {
    Moves moves;
    game.playerToPlay->GenerateLegalMoves(moves);
    return moves;
}

inline std::vector<std::string> MoveTexts(const Moves& moves) {
    std::vector<std::string> texts;
    std::ranges::transform(moves, std::back_inserter(texts), MoveText);
    return texts;
}

/// Plays moves separated by spaces.
inline void Play(Game& game, const std::string& line) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        // Generated again for each word, because the move before it changed the position and the
        // side to move.
        const Moves moves = LegalMoves(game);
        // MoveText is the projection, so the word is compared with each move's text.
        const auto move = std::ranges::find(moves, word, MoveText);
        // The match is exact: a promotion written without its letter is not found. Moves earlier
        // in the line stay made when this throws.
        if (move == moves.end()) throw std::invalid_argument(word + " is illegal in " + Fen::GetBoardPosition(game));
        game.MakeAMove(move->name, *move->piece, *move->to);
    }
}

/// Positions rich in castling, en passant and promotion, with their published move counts.
struct PerftCase {
    const char* fen;
    int depth;
    // Counts lines of exactly `depth` moves: the usual start has 20 at depth 1 and 400 at depth 2.
    std::uint64_t leaves;
};

inline constexpr PerftCase PERFT_CASES[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4'865'609},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4'085'603},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674'624},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422'333},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2'103'487},
    {"n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 4, 182'838},
};

} // namespace Quorvex::Rules
