#pragma once

#include "contracts/match/ActionData.h"
#include "contracts/models/Friend.h"
#include "contracts/social/LongPlayStatus.h"
#include "core/Signal.h"

#include <functional>

// The dialogs that any list of friend bars opens. A handler runs after its dialog has closed.
namespace Quorvex {

/// Lets the player choose a game against one opponent.
struct StartGameDlgVO {
    FriendPtr opponent;
    std::function<void(ActionCode)> onFriendlyGame;
};

/// Asks whether a player is to leave the list.
struct RemoveFriendDlgVO {
    std::string name;
    std::function<void()> onConfirmed;
};

struct UpdateStartGameDlgSignal : Signal<StartGameDlgVO> {};
struct UpdateRemoveFriendDlgSignal : Signal<RemoveFriendDlgVO> {};
struct UpdateMatchLimitDlgSignal : Signal<CreateLongMatchAbortReason> {};

} // namespace Quorvex
