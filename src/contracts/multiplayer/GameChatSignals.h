/*
 * Declares two signals for a game's chat, each carrying a full ChatVO.
 */
#pragma once

#include "contracts/social/ChatSignals.h"
#include "core/Signal.h"

namespace Quorvex::Multiplayer {

struct EnableGameChatSignal : Signal<ChatVO> {};
struct UpdateChatView : Signal<ChatVO> {};

} // namespace Quorvex::Multiplayer
