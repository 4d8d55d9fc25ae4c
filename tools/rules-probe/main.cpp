// Asks the rules of chess questions from the command line; docs/tools.md lists the commands.
#include "chess/ChessService.h"
#include "core/Json.h"

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

/// One game, and the answers about it.
class RulesProbe {
public:
    // Starts a game at once, so that the other commands work without a "fen" first.
    RulesProbe() { chess.NewGame(squares); }

    Json Execute(const std::string& command, const std::string& argument) {
        if (command == "fen") return SetUp(argument);
        if (command == "moves") return Moves();
        if (command == "play") return Play(ChessMove::Parse(argument));
        if (command == "state") return State();
        if (command == "perft") return Perft(argument);
        throw std::invalid_argument("Unknown command: " + command);
    }

private:
    Json SetUp(const std::string& fen) {
        chess.NewGame(fen, squares);
        // State reports the fifty-move and threefold flags from the last result, so those of the
        // previous game must not survive.
        lastResult = {};
        return Json::object();
    }

    Json Moves() {
        Json moves = Json::array();
        for (const ChessMove& move : chess.GetLegalMoves()) {
            std::string text = move.MoveToString();
            // Promotions to different pieces share the same two squares; the piece's letter tells
            // them apart.
            if (move.promo) text += ChessPiece{*move.promo}.Kind();
            moves.push_back(text);
        }
        return {{"moves", moves}};
    }

    Json Play(const ChessMove& move) {
        lastResult = chess.MakeMove(move.from, move.to, move.promo, true, squares);
        return {{"description", lastResult.description}};
    }

    Json State() {
        return {{"fen", chess.GetFen()},
                {"check", chess.game.playerToPlay->IsInCheck()},
                {"end", ToString(chess.GetGameEndReason())},
                {"fifty", lastResult.isFiftyMoveRuleActive},
                {"threefold", lastResult.isThreefoldRepeatRuleActive}};
    }

    // Counts from the current position. Only a single digit passes, so an empty depth or "10" is
    // refused, and '5' - '0' gives 5.
    Json Perft(const std::string& depth) {
        if (depth.size() != 1 || !std::isdigit(static_cast<unsigned char>(depth[0])))
            throw std::invalid_argument("The depth must be 0 to 9");
        const auto start = std::chrono::steady_clock::now();
        const auto nodes = Rules::Perft(*chess.game.playerToPlay, depth[0] - '0');
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        return {{"nodes", nodes}, {"seconds", elapsed.count()}};
    }

    ChessService chess;
    ChessGrid squares;
    ChessMoveResult lastResult;
};

} // namespace
} // namespace Quorvex

int main() {
    Quorvex::RulesProbe probe;
    for (std::string line; std::getline(std::cin, line);) {
        // On a blank line nothing is found, and npos + 1 wraps to 0, so the whole line is erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty()) continue;
        // Without a space, both bounds stop at the line's end: "moves" gives 5 and 5, hence an
        // empty argument.
        const std::size_t space = std::min(line.find(' '), line.size());
        Quorvex::Json answer = {{"ok", true}};
        try {
            answer.update(probe.Execute(line.substr(0, space), line.substr(std::min(space + 1, line.size()))));
        } catch (const std::exception& error) {
            // Replaces the whole answer, and the loop goes on with the game as it stands.
            answer = {{"ok", false}, {"error", error.what()}};
        }
        // Invalid UTF-8, perhaps echoed from the input, is replaced because dump would otherwise
        // throw outside the try. The flush lets a program on the other end of a pipe wait for each
        // answer.
        std::cout << answer.dump(-1, ' ', false, Quorvex::Json::error_handler_t::replace) << std::endl;
    }
}
