// Any position that the engine accepts can be searched, and gets as many lines as it has moves for.
#include "ai-plugin/Search.h"

using namespace Quorvex::Ai;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    constexpr std::size_t lines = 3;
    static TranspositionTable table;
    const auto position = Position::FromFen({data, size});
    if (!position) return 0;
    const SearchResult result = Search(*position, {.depth = 6, .lines = lines, .nodes = 1000}, table).Run();
    if (result.lines.size() != std::min(lines, LegalMoves(*position).size())) std::abort();
    return 0;
}
