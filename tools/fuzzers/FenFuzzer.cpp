// Any text is either refused, leaving the game as it was, or gives a position that can be played and written back.
#include "chessboard/Fen.h"
#include "chessboard/Game.h"

using namespace Quorvex::Rules;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Game game;
    std::string expected = Fen::GetBoardPosition(game);
    try {
        game.New({data, size});
        expected = Fen::GetBoardPosition(game);
        Perft(*game.playerToPlay, 2);
        game.New(expected);
    } catch (const Fen::ValidationException&) {
        // Checked below.
    }
    if (Fen::GetBoardPosition(game) != expected) std::abort();
    return 0;
}
