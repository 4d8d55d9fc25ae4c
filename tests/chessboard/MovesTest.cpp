/*
 * Drives a Game through set positions and played lines, then compares what it reports with fixed
 * results. Positions come from FEN text through New, and moves come either from the generator or
 * from text through Play. The first tests cover move counts, undo and redo, and hash keys; the
 * later ones cover move order, notation, repetition and saving. Several tests keep one Game for
 * all their cases, so New has to clear whatever the previous case left behind.
 */
#include "chessboard/BoardDebug.h"
#include "chessboard/Playing.h"
#include "chessboard/SavedGame.h"
#include "core/Random.h"

#include <fstream>
#include <gmock/gmock.h>

namespace Quorvex::Rules {
namespace {

using testing::ElementsAre;

/// Everything that taking a move back must restore.
std::string Snapshot(Game& game) {
    // Hash keys are part of the text, so an undo that restores the pieces but not the keys still
    // fails the comparison.
    std::string text = BoardDebug::DebugGetBoard(game) + Fen::GetBoardPosition(game);
    text += fmt::format(" {} {} {} {}", game.board.hashCodes.a, game.board.hashCodes.b, game.board.pawnHashCodes.a,
                        game.board.pawnHashCodes.b);
    for (const Player* side : {&game.playerWhite, &game.playerBlack}) {
        text += fmt::format("\n{} {} {}:", side->materialCount, side->pawnCountInPlay, side->hasCastled);
        // Pieces are written in list order, so a captured piece that returns to another place in
        // the list can show up as a difference.
        for (const Piece* piece : side->pieces)
            text += fmt::format(" {}/{}/{}", piece->identifierCode, piece->noOfMoves, piece->lastMoveTurnNo);
    }
    return text;
}

TEST(Moves, PerftMatchesThePublishedCountsInOneGameObject) {
    Game game;
    for (const auto& [fen, depth, leaves] : PERFT_CASES) {
        // Reusing the object is part of the test: castling rights or move history surviving from
        // the last position would change the next count.
        game.New(fen);
        EXPECT_EQ(Perft(*game.playerToPlay, depth), leaves) << fen;
    }
}

TEST(Moves, UndoAndRedoRestoreEverythingAndKeysStayExact) {
    Game game;
    for (const PerftCase& start : PERFT_CASES) {
        // Moves are picked at random, so each start gets ten different walks.
        for (int round = 0; round < 10; ++round) {
            game.New(start.fen);
            std::vector<std::string> before;
            // Stops after 60 moves, or earlier when the side to move has no legal move. The list
            // lives in the loop header and is refilled only by the condition, so the reference
            // taken below stays valid while its move is made.
            for (Moves moves; before.size() < 60 && !(moves = LegalMoves(game)).empty();) {
                // Taken before the move, so entry i is the position after i moves.
                before.push_back(Snapshot(game));
                const Move& move = Random::Pick(moves);
                game.MakeAMove(move.name, *move.piece, *move.to);
            }
            const std::string end = Snapshot(game);
            // Sets the keys anew from the board; an unchanged snapshot shows that the keys carried
            // along move by move equal them.
            game.board.EstablishHashKey();
            ASSERT_EQ(Snapshot(game), end);
            // After three moves the first undo must give entry 2, the last one entry 0, which is
            // the start itself.
            for (; !before.empty(); before.pop_back()) {
                game.UndoMove();
                ASSERT_EQ(Snapshot(game), before.back());
            }
            game.RedoAllMoves();
            ASSERT_EQ(Snapshot(game), end);
        }
    }
}

TEST(Moves, KeyTablesAreEvenDistinctAndRelated) {
    std::set<std::uint64_t> values;
    for (int identifier = 0; identifier < 32; ++identifier)
        for (int ordinal = 0; ordinal < Board::SquareCount; ++ordinal)
            values.insert(PieceHashCodes::MasterHashCodes(identifier, ordinal).a);
    // The set merges repeats, so this is the number of distinct values, not of identifier and
    // ordinal pairs.
    EXPECT_EQ(values.size(), 2048 + 1);
    // XOR of even numbers is even, so any combination of these values also leaves the lowest bit
    // clear.
    EXPECT_TRUE(std::ranges::all_of(values, [](std::uint64_t value) { return value % 2 == 0; }));
    EXPECT_EQ(PieceHashCodes::MasterHashCodes(0, 0), (HashCodes{0x5B02ADE7803DF80E, 0xE05275B8DABC02C4}));
    EXPECT_EQ(PieceHashCodes::MasterHashCodes(0, 0x01).a, 0x2CA377EF9CFA7096);
    EXPECT_EQ(PieceHashCodes::MasterHashCodes(4, 0x04).a, 0x278EB039FB9A2A06);
    EXPECT_EQ(PieceHashCodes::MasterHashCodes(20, 0x74).a, 0x43DC2B3B5E233C64);
    // Row i of table B is row p(i) of table A.
    const std::pair<int, int> rowsOfB[] = {{0, 2},   {1, 31}, {2, 3},   {11, 12}, {12, 27},
                                           {15, 30}, {16, 0}, {17, 13}, {30, 26}, {31, 1}};
    for (const auto& [row, rowOfA] : rowsOfB)
        EXPECT_EQ(PieceHashCodes::MasterHashCodes(row, 0x35).b, PieceHashCodes::MasterHashCodes(rowOfA, 0x35).a);
}

TEST(Moves, PromotionsComeQueenFirst) {
    Game game;
    game.New("r1r4k/1P6/8/8/8/8/8/4K3 w");
    Moves moves;
    game.board.GetSquare("b7")->piece->GenerateLegalMoves(moves);
    // The order is checked too: by kind of piece first, and within a kind the captures on c8 and
    // a8 come before the push to b8.
    EXPECT_THAT(MoveTexts(moves), ElementsAre("b7c8q", "b7a8q", "b7b8q", "b7c8n", "b7a8n", "b7b8n", "b7c8b", "b7a8b",
                                              "b7b8b", "b7c8r", "b7a8r", "b7b8r"));
    // A king cannot be promoted, a pawn cannot become a king, and a pawn that was not promoted
    // cannot be demoted.
    EXPECT_THROW(game.playerWhite.king->Promote(PieceNames::Queen), ApplicationException);
    EXPECT_THROW(moves[0].piece->Promote(PieceNames::King), ApplicationException);
    EXPECT_THROW(moves[0].piece->Demote(), ApplicationException);
}

TEST(Moves, Notation) {
    // The whole line is played, but only its last move is described. A promoted knight keeps its
    // suffix on later moves, so e8f6 gives "f6=N". In the two cases with a half-move count of 99,
    // the quiet rook move makes it 100 and the game is drawn; when that move also gives check, the
    // brief form shows only the check.
    const struct {
        const char *fen, *line, *brief, *full;
    } cases[] = {
        {"", "e2e4", "e4", "e2-e4"},
        {"", "d2d4 e7e5 d4e5", "dxe5", "d4xe5"},
        {"", "e2e4 e7e5 f1c4 a7a6 c4f7", "Bxf7+", "Bc4xf7+"},
        {"", "e2e4 a7a6 e4e5 d7d5 e5d6", "exd6e.p.", "e5xd6"},
        {"", "f2f3 e7e5 g2g4 d8h4", "Qh4# 0-1", "Qd8-h4# 0-1"},
        {"5k2/8/8/8/8/8/8/R3K2R w KQ", "e1g1", "O-O+", "O-O+"},
        {"5k2/8/8/8/8/8/8/R3K2R w KQ", "e1c1", "O-O-O", "O-O-O"},
        {"k3r3/3P4/8/8/8/8/8/K7 w", "d7e8n", "xe8=N", "d7xRe8:N"},
        {"k3r3/3P4/8/8/8/8/8/K7 w", "d7e8n a8a7 e8f6", "f6=N", "e8-f6:N"},
        {"k7/8/8/2Q5/8/8/8/K7 w", "c5b6", "Qb6 1/2-1/2", "Qc5-b6 1/2-1/2"},
        {"k7/8/8/8/8/8/1R6/K7 w - - 99 80", "b2c2", "Rc2 1/2-1/2", "Rb2-c2 1/2-1/2"},
        {"k7/8/8/8/8/8/1R6/K7 w - - 99 80", "b2a2", "Ra2+", "Rb2-a2+ 1/2-1/2"},
    };
    Game game;
    for (const auto& [fen, line, brief, full] : cases) {
        game.New(fen);
        Play(game, line);
        EXPECT_EQ(game.moveHistory.back().QXDescription(), brief);
        EXPECT_EQ(game.moveHistory.back().Description(), full);
    }
}

TEST(Moves, RepetitionsAreCountedByTheRealPosition) {
    // The count includes the position on the board now: knights out and back from the start give
    // 2. Lost castling rights make a new position, so the rook that leaves h1 and returns gives 1.
    const struct {
        const char *fen, *line;
        int count;
    } cases[] = {
        {"", "g1f3 g8f6 f3g1 f6g8", 2},
        {"", "e2e4 e7e5 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", 3},
        // En passant was possible the first time only.
        {"", "e2e4 g8f6 e4e5 d7d5 g1f3 b8c6 f3g1 c6b8 g1f3 b8c6 f3g1 c6b8", 2},
        // The pawn on e5 is pinned, so it never was.
        {"4r1k1/3p4/8/4P3/8/8/8/4K3 b", "d7d5 e1e2 g8g7 e2e1 g7g8", 2},
        {"k7/8/8/8/8/8/1R6/K7 w", "b2c2 a8a7 c2b2 a7a8", 2},
        {"k7/8/8/8/8/8/8/4K2R w K", "h1h2 a8a7 h2h1 a7a8", 1},
        {"rnbqkb1r/pppppppp/5n2/8/8/8/PPPPPPPP/RNBQKBNR b KQkq", "f6g8", 1},
    };
    Game game;
    for (const auto& [fen, line, count] : cases) {
        game.New(fen);
        Play(game, line);
        EXPECT_EQ(game.playerWhite.QXCanClaimMoveRepetitionDraw(), count) << line;
    }
}

TEST(SavedGame, KeepsTakenBackMovesOfAGameSetUpBeyondMoveOne) {
    const std::string file = testing::TempDir() + Random::UniqueId() + ".xml";
    Game saved;
    saved.New("4k3/1P6/8/8/8/8/8/R3K3 w Q - 3 12");
    Play(saved, "e1c1 e8e7 b7b8n");
    saved.moveHistory[0].timeStamp = std::chrono::milliseconds(2500);
    // Leaves two moves in the history and one in the redo list, so the file has to carry both
    // lists.
    saved.UndoMove();
    saved.board.Flip();
    SavedGame::Save(saved, file);

    Game loaded;
    // Must stop the test on failure, since moveHistory[0] is read below.
    ASSERT_TRUE(SavedGame::Load(loaded, file));
    EXPECT_EQ(Fen::GetBoardPosition(loaded), Fen::GetBoardPosition(saved));
    EXPECT_THAT(MoveTexts(loaded.moveRedoList), ElementsAre("b7b8n"));
    EXPECT_EQ(loaded.moveHistory[0].timeStamp.count(), 2);
    EXPECT_EQ(loaded.board.orientation, PlayerColourNames::Black);
    EXPECT_EQ(loaded.FileName(), file);

    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // opens it. Files and ranks count from 0: file 4, rank 1 is e2. Without a start position in
    // the file, play begins from the usual one.
    std::ofstream(file) << R"(<Game><Move FromFile="4" FromRank="1" ToFile="4" ToRank="3"/></Game>)";
    EXPECT_TRUE(SavedGame::Load(loaded, file));
    EXPECT_THAT(MoveTexts(loaded.moveHistory), ElementsAre("e2e4"));
    // Broken XML, a foreign root element and a square off the board each make Load return false
    // rather than throw.
    for (const char* text : {"<Game", "<Other/>", R"(<Game><Move From="e4" To="z9"/></Game>)"}) {
        std::ofstream(file) << text;
        EXPECT_FALSE(SavedGame::Load(loaded, file)) << text;
    }
    // A regular file cannot serve as a folder, so this path can never be written.
    EXPECT_THROW(SavedGame::Save(saved, file + "/below-a-file"), ApplicationException);
    std::filesystem::remove(file);
}

} // namespace
} // namespace Quorvex::Rules
