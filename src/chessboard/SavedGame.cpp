/*
 * Writes a game to XML and rebuilds it by replaying its moves. Save stores the moves played, then
 * those taken back, as one sequence, with the turn number marking where the game stands. Load
 * starts a new game, plays the whole sequence through the legal-move generator and undoes moves
 * until that turn number is reached. A false result leaves the game as far as the replay got.
 */
#include "chessboard/SavedGame.h"

#include "chessboard/Fen.h"
#include "chessboard/Game.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

namespace Quorvex::Rules::SavedGame {
namespace {

constexpr const char* Version = "1.0.0.0";
constexpr std::chrono::seconds AssumedMoveTime{30};

void WriteMove(pugi::xml_node root, const Move& move) {
    pugi::xml_node node = root.append_child("Move");
    node.append_attribute("MoveNo") = move.MoveNo();
    node.append_attribute("Name") = std::string(MoveNameToString(move.name)).c_str();
    node.append_attribute("From") = move.from->Name().c_str();
    node.append_attribute("To") = move.to->Name().c_str();
    node.append_attribute("SecondsElapsed") = std::llrint(move.timeStamp.count());
}

// pugixml gives an empty string for a missing attribute, so callers treat absent and empty alike.
// The view points into the document and must not outlive it.
std::string_view Text(pugi::xml_node node, const std::string& attribute) {
    return node.attribute(attribute.c_str()).value();
}

/// `end` is "From" or "To".
Square* ReadSquare(Board& board, pugi::xml_node node, const std::string& end) {
    // Two notations are read: a square's name, or separate file and rank numbers. FromFile decides
    // for both ends, and a missing number becomes -1 because 0 is a real file and rank.
    if (Text(node, "FromFile").empty()) return board.GetSquare(Text(node, end));
    return board.GetSquare(node.attribute((end + "File").c_str()).as_int(-1),
                           node.attribute((end + "Rank").c_str()).as_int(-1));
}

std::chrono::duration<double> ReadTimeStamp(const Moves& history, pugi::xml_node node) {
    if (!Text(node, "SecondsElapsed").empty()) return std::chrono::seconds(node.attribute("SecondsElapsed").as_int());
    // The new move is already in the history, so size - 3 is the same side's previous move.
    // Without recorded times, moves 1 and 2 get 0 seconds, 3 and 4 get 30, 5 and 6 get 60.
    if (history.size() < 3) return {};
    return history[history.size() - 3].timeStamp + AssumedMoveTime;
}

bool PlayMove(Game& game, pugi::xml_node node) {
    const Square* from = ReadSquare(game.board, node, "From");
    const Square* to = ReadSquare(game.board, node, "To");
    const MoveNames name = MoveNameFromString(Text(node, "Name"));

    Moves moves;
    game.playerToPlay->GenerateLegalMoves(moves);
    // The name must match too, since a promoting pawn has several moves between the same two
    // squares.
    const auto move = std::ranges::find_if(
        moves, [&](const Move& legal) { return legal.from == from && legal.to == to && legal.name == name; });
    if (move == moves.end()) return false;

    game.MakeAMove(name, *move->piece, *move->to);
    game.moveHistory.back().timeStamp = ReadTimeStamp(game.moveHistory, node);
    return true;
}

} // namespace

void Save(Game& game, const std::string& fileName) {
    const std::string& fen = game.setUp.fenStartPosition;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Game");
    root.append_attribute("FEN") = fen == Fen::GameStartPosition ? "" : fen.c_str();
    root.append_attribute("TurnNo") = game.turnNo;
    root.append_attribute("BoardOrientation") = ToString(game.board.orientation);
    root.append_attribute("Version") = Version;
    for (const Move& move : game.moveHistory)
        WriteMove(root, move);
    // The redo list is walked backwards so that the document holds the moves in playing order, as
    // the replay needs.
    for (auto move = game.moveRedoList.rbegin(); move != game.moveRedoList.rend(); ++move)
        WriteMove(root, *move);

    if (!document.save_file(fileName.c_str())) throw ApplicationException("Cannot write " + fileName);
    game.saveGameFileName = fileName;
}

bool Load(Game& game, const std::string& fileName) {
    game.New();
    game.saveGameFileName = fileName;
    pugi::xml_document document;
    if (!document.load_file(fileName.c_str())) return false;
    const pugi::xml_node root = document.child("Game");
    if (!root) return false;

    if (const auto fen = Text(root, "FEN"); !fen.empty()) {
        game.New(fen);
        game.saveGameFileName = fileName;
    }
    if (const auto side = Text(root, "BoardOrientation"); !side.empty())
        game.board.orientation = side == "White" ? PlayerColourNames::White : PlayerColourNames::Black;
    for (const pugi::xml_node node : root.children("Move"))
        if (!PlayMove(game, node)) return false;

    const int savedTurnNo = Text(root, "TurnNo").empty() ? game.turnNo : root.attribute("TurnNo").as_int();
    // A replay that ends at turn 5 with a saved TurnNo of 3 is taken back to turn 3. The history
    // test ends the loop when the saved number lies below the set-up's own.
    while (game.turnNo > savedTurnNo && !game.moveHistory.empty())
        game.UndoMove();
    return true;
}

} // namespace Quorvex::Rules::SavedGame
