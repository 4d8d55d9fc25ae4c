#pragma once

namespace Quorvex {

/// The fixed chain of pop-ups that follows the reward messages. It ends with LobbySequenceEndedSignal.
class ILobbyPopups {
public:
    virtual ~ILobbyPopups() = default;

    virtual void Run() = 0;
};

} // namespace Quorvex
