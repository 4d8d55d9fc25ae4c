#pragma once

#include "features/multiplayer/GameRecords.h"
#include "platform/Strings.h"

// How the end of an online game is put into words and numbers.
namespace Quorvex::Multiplayer {

bool IsDraw(const ResultsVO& results);
/// The multiplied bet for a win, else the bet.
std::int64_t CoinsAtStake(const ResultsVO& results);
/// As the player sees it: "your opponent resigned".
LocalizedText ReasonText(const ResultsVO& results);

// As an onlooker sees it, for captions beside the board: "Ann won", "Ben resigned".
LocalizedText ResultLine(const ResultsVO& results);
LocalizedText ReasonLine(const ResultsVO& results);

} // namespace Quorvex::Multiplayer
