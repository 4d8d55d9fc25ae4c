#pragma once

#include "contracts/match/ActionData.h"
#include "core/Injector.h"
#include "core/Signal.h"

#include <string>
#include <string_view>

namespace Quorvex {

struct FindMatchSignal : Signal<ActionData> {}; ///< Dispatched by FindMatchAction only.

/// Holds the current match request; injected. Each builder replaces the request and dispatches FindMatchSignal.
class FindMatchAction {
public:
    using ActionCode = Quorvex::ActionCode;
    using ActionData = Quorvex::ActionData;
    using NotificationStatus = Quorvex::NotificationStatus;

    static constexpr const char* ACTION_RANDOM = "Random";

    ActionData actionData; ///< Still describes a game after it has ended.
    bool playingFirstMatchAfterOnboarding = false;

    void Random(const MatchInfoVO& matchInfo);
    void RandomLong();
    void Challenge(bool isRanked, const std::string& opponentId, const std::string& actionCode);
    void Accept(const std::string& opponentId, const std::string& matchGroup, const std::string& avatarId,
                const std::string& avatarBgColor, const std::string& actionCode, NotificationStatus notificationStatus);

    bool IsRandomMatch() const { return IsRandomMatch(actionData.action); }
    /// The bot was asked for, as in the first game of a new player.
    bool IsBotRequest() const { return actionData.action == ToString(ActionCode::RandomBot); }
    static bool IsRandomMatch(std::string_view action);
    /// Random for any text that names no time control, "RandomLong" and "Accept" included.
    static ActionCode StringToActionCode(std::string_view action);

private:
    void Send(const ActionData& request);

    Inject<FindMatchSignal> findMatchSignal;
};

} // namespace Quorvex
