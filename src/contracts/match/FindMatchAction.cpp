/*
 * Builds the request for an online match. Each builder starts from a fresh ActionData, so nothing
 * leaks from the previous request and unset fields keep their defaults; Send then stores the
 * request and announces it.
 */
#include "contracts/match/FindMatchAction.h"

namespace Quorvex {

void FindMatchAction::Random(const MatchInfoVO& matchInfo) {
    ActionData request;
    request.action = matchInfo.actionCode;
    // Only a present but empty id is dropped, leaving tournamentId absent; an absent id compares
    // unequal to "" and is copied as absent.
    if (matchInfo.tournamentId != "") request.tournamentId = matchInfo.tournamentId;
    request.betValue = matchInfo.betValue;
    request.powerMode = matchInfo.powerMode;
    request.powerModeGemsPaid = matchInfo.powerModeGemsPaid;
    request.isEventMatch = matchInfo.isEventMatch;
    request.isSpeedChess = matchInfo.isSpeedChess;
    Send(request);
}

void FindMatchAction::RandomLong() {
    ActionData request;
    request.action = ToString(ActionCode::RandomLong);
    Send(request);
}

void FindMatchAction::Challenge(bool isRanked, const std::string& opponentId, const std::string& actionCode) {
    ActionData request;
    request.action = actionCode;
    request.opponentId = opponentId;
    request.isRanked = isRanked;
    Send(request);
}

void FindMatchAction::Accept(const std::string& opponentId, const std::string& matchGroup, const std::string& avatarId,
                             const std::string& avatarBgColor, const std::string& actionCode,
                             NotificationStatus notificationStatus) {
    ActionData request;
    request.action = ToString(ActionCode::Accept);
    request.opponentId = opponentId;
    request.matchGroup = matchGroup;
    request.isRanked = false;
    request.avatarId = avatarId;
    request.avatarBgColor = avatarBgColor;
    request.notificationStatus = notificationStatus;
    // The action itself is "Accept", so the time control travels here, where EffectiveActionCode
    // looks for it.
    request.acceptActionCode = actionCode;
    Send(request);
}

bool FindMatchAction::IsRandomMatch(std::string_view action) {
    // Both tests are needed: "Challenge10" parses but lacks the prefix, while the prefix alone
    // would admit unknown names. "RandomLong" and "RandomBot" pass too.
    return action.starts_with(ACTION_RANDOM) && ParseEnum<ActionCode>(action).has_value();
}

ActionCode FindMatchAction::StringToActionCode(std::string_view action) {
    const auto code = ParseEnum<ActionCode>(action).value_or(ActionCode::Random);
    return code == ActionCode::RandomLong || code == ActionCode::Accept ? ActionCode::Random : code;
}

void FindMatchAction::Send(const ActionData& request) {
    // Stored before the dispatch, so a listener that reads actionData finds this request and not
    // the last one.
    actionData = request;
    findMatchSignal->Dispatch(request);
}

} // namespace Quorvex
