/*
 * Turns a lesson's script into a storyboard of timed shots, captions and a cover. Each line goes
 * through Director::Follow, which checks its claim against a real chess game before anything is
 * shown. Position and notes collect in one scene, and time passes only when a shot is added, so
 * most commands just change the picture that the next Hold will show. Moves and the ends of
 * captions call Hold and then clear the notes. Any failed check throws, and ReadScript adds the
 * line number.
 */
#include "render-lesson/Script.h"

#include "chessboard/Fen.h"
#include "chessboard/Game.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace Quorvex::Lessons {
namespace {

constexpr int SLIDE_MS = 320;
constexpr int ARROW_MS = 200;
constexpr int BEAT_MS = 800;
constexpr int SETTLE_MS = 1400;
constexpr int READING_MS_PER_LETTER = 55;

void Require(bool holds, const std::string& objection) {
    if (!holds) throw std::runtime_error(objection);
}

Cell CellOf(const Rules::Square& square) {
    return {square.File(), square.Rank()};
}

/// Keeps a game in step with the script, and notes what is to be seen and for how long.
class Director {
public:
    explicit Director(const ReadingLength& readingLength) : readingLength(readingLength) {}

    void Follow(const std::string& line) {
        static const std::map<std::string, void (Director::*)(const std::string&)> FOR_EACH_WORD{
            {"move", &Director::Move},      {"arrow", &Director::ShowMove},  {"attack", &Director::ShowAttack},
            {"illegal", &Director::Forbid}, {"reach", &Director::ShowReach}, {"mark", &Director::Mark},
            {"expect", &Director::Expect},  {"cover", &Director::TakeCover},
        };
        // A command takes each further word in turn: "move e2e4 e7e5" plays two moves. Only "say"
        // and "position" take the rest of the line whole.
        std::istringstream words(line);
        std::string command, argument;
        if (!(words >> command) || command.starts_with('#')) return;
        // Has to come before the check for pieces, since "position" is what puts them on the
        // board.
        if (command == "say" || command == "position") {
            std::getline(words >> std::ws, argument);
            return command == "say" ? Say(argument) : SetUp(argument);
        }
        Require(FOR_EACH_WORD.contains(command), "there is no command " + command);
        Require(!scene.pieces.empty(), "there is no position yet");
        while (words >> argument)
            (this->*FOR_EACH_WORD.at(command))(argument);
    }

    Storyboard Finish() {
        Require(!storyboard.cover.scene.pieces.empty(), "the lesson has no cover");
        // The last picture stays up a while, as after each caption.
        storyboard.captions.empty() ? Hold(SETTLE_MS) : EndCaption();
        return storyboard;
    }

private:
    // The previous caption must end first, because its remaining time moves elapsedMs, which is
    // where this one starts.
    void Say(const std::string& caption) {
        Require(!caption.empty(), "the caption is empty");
        if (!storyboard.captions.empty()) EndCaption();
        const std::size_t index = storyboard.captions.size();
        // Without a callback the length is the caption's bytes, so a letter outside ASCII counts
        // more than once in UTF-8.
        letters = readingLength ? readingLength(index, caption) : static_cast<int>(caption.size());
        storyboard.captions.push_back({elapsedMs, caption});
    }

    void EndCaption() {
        // Time already spent on moves counts as reading time. Forty letters need 1400 + 40 * 55 =
        // 3600 ms; after a move of 1120 ms, 2480 remain. After 3000 ms only 600 would remain, so
        // the minimum of 1400 applies.
        const int readingMs = SETTLE_MS + READING_MS_PER_LETTER * letters;
        Hold(std::max(SETTLE_MS, readingMs - (elapsedMs - storyboard.captions.back().startMs)));
        ClearNotes();
    }

    void SetUp(const std::string& fen) {
        game.New(fen == "start" ? "" : fen);
        Require(!game.playerToPlay->OpposingPlayer().IsInCheck(), "the side that has just moved is in check");
        scene.lastMove.reset();
        ReadBoard();
    }

    void Move(const std::string& text) {
        const auto move = LegalMove(text);
        // LegalMove answers for either side, so the turn is checked here.
        Require(move && &move->piece->player == game.playerToPlay, text + " is not a legal move");
        // Arrows and dots get 2400 ms to be taken in before the move clears them; a plain position
        // gets 800.
        Hold(scene.arrows.empty() && scene.dots.empty() ? BEAT_MS : 3 * BEAT_MS);
        ClearNotes();

        // The slide is shown from the old position, so the shot is added before the game makes the
        // move and ReadBoard replaces the pieces.
        Scene sliding = scene;
        sliding.slides = SlidesOf(*move);
        // Takes the captured piece's own square, not the move's target: en passant, the two
        // differ.
        if (move->pieceCaptured) sliding.captured = CellOf(*move->pieceCaptured->square);
        sliding.kingInCheck.reset();
        // The front slide is the moving piece's own, so castling highlights the king's cells and
        // not the rook's. The kept scene gets it too, for the shots that follow.
        sliding.lastMove = scene.lastMove = sliding.slides.front();
        Add({sliding, SLIDE_MS, true});

        game.MakeAMove(move->name, *move->piece, *move->to);
        ReadBoard();
    }

    static std::vector<Stroke> SlidesOf(const Rules::Move& move) {
        std::vector<Stroke> slides{{CellOf(*move.from), CellOf(*move.to)}};
        const int rank = move.from->Rank();
        // Castling adds the rook as a second slide, on the king's rank.
        for (const Rules::Castling& castling : {Rules::KingSide, Rules::QueenSide})
            if (move.name == castling.name)
                slides.push_back({{castling.rookFromFile, rank}, {castling.rookToFile, rank}});
        return slides;
    }

    void ShowMove(const std::string& text) {
        Require(LegalMove(text).has_value(), text + " is not a legal move");
        AddArrow(text, Arrow::Kind::Move);
    }

    void ShowAttack(const std::string& text) {
        Require(PieceOn(text).CanAttackSquare(Target(text)), text + " is not an attack");
        AddArrow(text, Arrow::Kind::Attack);
    }

    // The first square must still hold a piece, since LegalMove throws on an empty one.
    void Forbid(const std::string& text) {
        Require(!LegalMove(text), text + " is a legal move");
        AddArrow(text, Arrow::Kind::Illegal);
    }

    void ShowReach(const std::string& square) {
        for (const Rules::Move& move : MovesFrom(square))
            scene.dots.push_back(CellOf(*move.to));
        Require(!scene.dots.empty(), "the piece on " + square + " cannot move");
        Mark(square);
    }

    void Mark(const std::string& square) { scene.marks.push_back(CellOf(SquareNamed(square))); }

    // All claims concern the side to move. "check" is false when it is mate, and "forced" means
    // exactly one legal move. An unknown claim fails like a false one.
    void Expect(const std::string& claim) {
        Rules::Moves replies;
        game.playerToPlay->GenerateLegalMoves(replies);
        const bool isCheck = game.playerToPlay->IsInCheck();
        const std::map<std::string, bool> facts{{"check", isCheck && !replies.empty()},
                                                {"mate", isCheck && replies.empty()},
                                                {"stalemate", !isCheck && replies.empty()},
                                                {"forced", replies.size() == 1}};
        Require(facts.contains(claim) && facts.at(claim), "the position is not " + claim);
    }

    // The named square is the cover's lower left cell. The scene is copied with its present notes,
    // so later commands leave the cover alone; a second "cover" replaces the first.
    void TakeCover(const std::string& square) {
        const Cell corner = CellOf(SquareNamed(square));
        Require(corner.file + Cover::FILES <= Rules::Board::FileCount &&
                    corner.rank + Cover::RANKS <= Rules::Board::RankCount,
                "the cover leaves the board");
        storyboard.cover = {scene, corner};
    }

    void AddArrow(const std::string& text, Arrow::Kind kind) {
        scene.arrows.push_back({{CellOf(*PieceOn(text).square), CellOf(Target(text))}, kind});
    }

    void ClearNotes() {
        scene.arrows.clear();
        scene.marks.clear();
        scene.dots.clear();
    }

    void Hold(int milliseconds) {
        // New arrows first grow in a shot of 200 ms, which comes on top of the time asked for.
        // They are then marked as old, so that later shots show them at full length.
        if (std::ranges::any_of(scene.arrows, &Arrow::isNew)) Add({scene, ARROW_MS, true});
        for (Arrow& arrow : scene.arrows)
            arrow.isNew = false;
        Add({scene, milliseconds});
    }

    void Add(const Shot& shot) {
        storyboard.shots.push_back(shot);
        // Keeps elapsedMs equal to the sum of all shots, which caption starts rely on; shots must
        // not be appended any other way.
        elapsedMs += shot.milliseconds;
    }

    // Rebuilds pieces and check from the game, but leaves the last move and the notes as they are.
    void ReadBoard() {
        scene.pieces.clear();
        for (const Rules::Player* side : {&game.playerWhite, &game.playerBlack})
            for (const Rules::Piece* piece : side->pieces)
                scene.pieces[CellOf(*piece->square)] = piece->FenLetter();
        scene.kingInCheck.reset();
        if (game.playerToPlay->IsInCheck()) scene.kingInCheck = CellOf(*game.playerToPlay->king->square);
    }

    Rules::Square& SquareNamed(const std::string& name) {
        // "e4" becomes file 4, rank 3. A name of any other length is refused without asking the
        // board.
        Rules::Square* square = name.size() == 2 ? game.board.GetSquare(name[0] - 'a', name[1] - '1') : nullptr;
        Require(square, "there is no square " + name);
        return *square;
    }

    // Takes all that follows the first square, so "e2e4q" is refused as the square "e4q". Callers
    // go through PieceOn first, which rejects text too short for substr(2).
    Rules::Square& Target(const std::string& move) { return SquareNamed(move.substr(2)); }

    Rules::Piece& PieceOn(const std::string& text) {
        Rules::Piece* piece = SquareNamed(text.substr(0, 2)).piece;
        Require(piece, "no piece stands on " + text.substr(0, 2));
        return *piece;
    }

    Rules::Moves MovesFrom(const std::string& text) {
        Rules::Moves moves;
        PieceOn(text).GenerateLegalMoves(moves);
        return moves;
    }

    /// Whoever's turn it is. A pawn becomes a queen.
    std::optional<Rules::Move> LegalMove(const std::string& text) {
        constexpr auto QUEEN = Rules::PieceNames::Queen;
        for (const Rules::Move& move : MovesFrom(text))
            if (move.to == &Target(text) && move.PromotedTo().value_or(QUEEN) == QUEEN) return move;
        return std::nullopt;
    }

    // Only a reference, so the callback must outlive the Director.
    const ReadingLength& readingLength;
    Rules::Game game;
    Scene scene;
    int elapsedMs = 0;
    int letters = 0; ///< Of the caption on show.
    Storyboard storyboard;
};

} // namespace

Storyboard ReadScript(std::istream& script, const ReadingLength& readingLength) {
    Director director(readingLength);
    int number = 1;
    try {
        for (std::string line; std::getline(script, line); ++number)
            director.Follow(line);
        return director.Finish();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
}

} // namespace Quorvex::Lessons
