/*
 * Reads move grades from text and formats an engine request as one line.
 */
#include "contracts/chess/AiRecords.h"

#include <fmt/format.h>

namespace Quorvex {

MoveQuality MoveQualityToEnum(std::string_view text) {
    return ParseEnum<MoveQuality>(text).value_or(MoveQuality::NORMAL);
}

std::string AiMoveInputVO::ToString() const {
    // The first set flag wins: a bot request that is also a hint prints BOT_MOVE.
    const char* process = isBot ? "BOT_MOVE" : isHint ? "HINT" : analyse ? "ANALYSIS" : "OTHER";
    // Milliseconds print as seconds, 1500 as 1.5. The qualified ToString is needed because the
    // member hides the free function.
    return fmt::format("process: {} | move: {} | timer: {} | delay: {} | aiMoveNo: {}", process,
                       lastPlayerMove ? lastPlayerMove->MoveToString() : "", static_cast<double>(opponentTimer) / 1000,
                       Quorvex::ToString(aiMoveDelay), aiMoveNumber);
}

} // namespace Quorvex
