/*
 * Checks that Fen reads positions, writes them back and refuses faulty texts with a message. The
 * tests reuse one Game for many texts, so state left over from an earlier set-up would show as a
 * wrong result. The last test damages valid texts at random and requires either a playable game or
 * one left unchanged.
 */
#include "chessboard/Playing.h"
#include "core/Random.h"

#include <gmock/gmock.h>

namespace Quorvex::Rules {
namespace {

using testing::Contains;
using testing::Not;

const std::string KINGS = "4k3/8/8/8/8/8/8/4K3";

TEST(Fen, WritesWhatItRead) {
    // An empty second text means that the first must come back unchanged. Otherwise missing fields
    // are filled in, and claims the board does not support are dropped: with the white king on d1
    // and no black rook on h8, "KQkq" shrinks to "q". An en passant square goes if no pawn could
    // have passed it or if it is occupied.
    const std::pair<std::string, std::string> cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R b Kq - 99 200", ""},
        {"QQQQQQQQ/Q7/8/8/8/8/nnn5/1K5k b - - 0 1", ""},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 3", ""},
        {"r3k2r/8/8/8/8/8/8/R3K2R", "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1"},
        {"r3k3/8/8/8/8/8/8/R2K3R w KQkq", "r3k3/8/8/8/8/8/8/R2K3R w q - 0 1"},
        {KINGS + " w - d6 0 3", KINGS + " w - - 0 3"},
        {"4k3/8/3n4/3pP3/8/8/8/4K3 w - d6", "4k3/8/3n4/3pP3/8/8/8/4K3 w - - 0 1"},
    };
    Game game;
    for (const auto& [fen, written] : cases) {
        game.New(fen);
        EXPECT_EQ(Fen::GetBoardPosition(game), written.empty() ? fen : written);
    }
    game.New();
    Play(game, "e2e4");
    // The square e3 is written even though no black pawn stands ready to capture there.
    EXPECT_EQ(Fen::GetBoardPosition(game), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

TEST(Fen, AnEarlierSetUpGrantsNoEnPassant) {
    Game game;
    game.New("rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3");
    EXPECT_THAT(MoveTexts(LegalMoves(game)), Contains("e5d6"));
    // The board is the same as before and just the en passant field differs, so the capture may
    // not survive from the previous set-up.
    game.New("rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3");
    EXPECT_THAT(MoveTexts(LegalMoves(game)), Not(Contains("e5d6")));
}

TEST(Fen, RefusalsNameTheFault) {
    // The messages are compared by their beginning alone, so a number is enough. The order of the
    // pieces matters with seven pawns: in "QQKK" the second queen uses up the one promotion and
    // the second king cannot be placed, in "KKQQ" the second king meets that promotion and is
    // refused as a choice.
    const std::pair<std::string, const char*> cases[] = {
        {KINGS + " w  - - 0 1", "1000: A FEN string"},
        {"4k4/8/8/8/8/8/8/4K3", "1010: FEN field 1"},
        {KINGS + "/8", "1030"},
        {KINGS + "R", "1040"},
        {"4k3/8/8/8/8/8/8/8", "1050"},
        {"8/8/8/8/8/8/8/4K3", "1060"},
        // A second king is a promotion while a pawn is left to become it, and unplaceable once none is.
        {"4k3/8/8/8/8/8/8/3KK3", "Can only promote pawn to either Bishop, Knight, Rook or Queen"},
        {"3kk3/8/8/8/8/8/8/4K3", "Can only promote pawn to either Bishop, Knight, Rook or Queen"},
        {"4k3/8/8/8/8/8/PPPPPPPP/3KK3", "Unable to place the following pieces: White King"},
        {"3kk3/pppppppp/8/8/8/8/8/4K3", "Unable to place the following pieces: Black King"},
        {"4k3/8/8/8/8/8/PPPPPPP1/2QQKK2", "Unable to place the following pieces: White King"},
        {"4k3/8/8/8/8/8/PPPPPPP1/2KKQQ2", "Can only promote pawn"},
        {KINGS + " x", "1200: FEN field 2: Active color.\nThe active color must be 'w' or 'b'"},
        {KINGS + " w KX", "1300"},
        {KINGS + " w KK", "1310"},
        {KINGS + " w K-", "1320"},
        {KINGS + " w - z3", "1400"},
        {KINGS + " w -  0", "1400"},
        {KINGS + " w - --", "1410"},
        {KINGS + " w - e4", "1420"},
        {KINGS + " w - - 100", "1500"},
        {KINGS + " w - - x", "1510"},
        {KINGS + " w - - -1", "1520"},
        {KINGS + " w - - 0 x", "1600: FEN field 6"},
        {KINGS + " w - - 0 201", "1610"},
        {"4k3/8/8/3x4/8/8/8/4K3", "Unknow character in FEN string:x"},
        {"4k3/8/8/8/8/P7/PPPPPPPP/4K3", "Unable to place the following pieces: White Pawn"},
        {"qq2k3/pppppppp/8/8/8/8/8/4K3", "Unable to place the following pieces: Black Queen"},
    };
    Game game;
    for (const auto& [fen, message] : cases)
        EXPECT_THAT([&] { game.New(fen); },
                    testing::ThrowsMessage<Fen::ValidationException>(testing::StartsWith(message)))
            << fen;
}

TEST(Fen, DamagedTextsArePlayableOrLeaveTheGameAsItWas) {
    const std::string alphabet = "KQRBNPkqrbnp0123456789/ -wabe.\xff";
    Game game;
    for (int round = 0; round < 5000; ++round) {
        std::string fen = Random::Pick(PERFT_CASES).fen;
        // An edit replaces a few characters with a few copies of another, and both counts may be
        // zero, so a text can grow, shrink or stay as it was. The position is taken from the
        // current size, since replace throws beyond the end.
        for (int edits = Random::Range(1, 4); edits > 0; --edits)
            fen.replace(Random::Range(0, static_cast<int>(fen.size())), Random::Range(0, 2), Random::Range(0, 2),
                        Random::Pick(alphabet));

        const auto before = std::pair(Fen::GetBoardPosition(game), game.moveHistory.size());
        try {
            game.New(fen);
        } catch (const Fen::ValidationException&) {
            // A refusal must leave both the position and the length of the history alone.
            // Exceptions of another type are not caught and fail the test.
            ASSERT_EQ(std::pair(Fen::GetBoardPosition(game), game.moveHistory.size()), before) << fen;
            continue;
        }
        const std::string written = Fen::GetBoardPosition(game);
        // Walking the moves two deep shows that an accepted position can be played, not merely
        // stored.
        Perft(*game.playerToPlay, 2);
        game.New(written);
        // Compared with its own first writing and not with the damaged text, which may hold rights
        // or fields that reading drops or fills in.
        ASSERT_EQ(Fen::GetBoardPosition(game), written) << fen;
        // Leaves a move in the history, so that a refusal in the next round has something to lose.
        if (const Moves moves = LegalMoves(game); !moves.empty()) Play(game, MoveText(moves.front()));
    }
}

} // namespace
} // namespace Quorvex::Rules
