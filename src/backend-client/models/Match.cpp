/*
 * Joins the fields of a turn into one string that identifies it.
 */
#include "backend-client/models/Match.h"

#include <fmt/format.h>

namespace VeltriaSDK {

// Changing the order or the format changes the identity. From "e7", to "e8", promotion "q", no
// claims, sender "P1", no flag, times 1000 and 500 give "e7e8qFalseFalseP11000500".
std::string TurnModel::ToString() const {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("{}{}{}{}{}{}{}{}{}", from, to, promotion, flag(claimFiftyMoveDraw),
                       flag(claimThreefoldRepeatDraw), senderId, moveFlag, lastMoveTimestamp, senderTimer);
}

} // namespace VeltriaSDK
