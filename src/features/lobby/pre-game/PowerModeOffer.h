#pragma once

#include "contracts/navigation/NavigatorSignals.h"
#include "widgets/PowerModeSale.h"

#include <map>
#include <optional>

namespace Quorvex {

/// Switches power mode on for the coming game: by a sale, or for free.
class PowerModeOffer : public Owner {
public:
    using Kind = PowerModeSale::Kind;

    explicit PowerModeOffer(View& panel) : panel(panel), sale(panel) {}

    void OnRegister();
    /// Power mode that was switched on for this kind of game and not used is still on.
    void Open(const Kind& gameKind);
    /// Uses power mode up for the game that starts now: the gems paid for it, or nothing when it is off.
    std::optional<int> Take();

    /// A power-mode video has been watched, here and at any time.
    bool rewardedVideoShown = false;

private:
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<IPlayerModel> playerModel;

    View& panel;
    PowerModeSale sale;
    /// The kinds of game, by placement, whose next game has power mode, and the gems paid for it.
    std::map<AdPlacements, int> switchedOn;
    bool isFree = false;
};

} // namespace Quorvex
