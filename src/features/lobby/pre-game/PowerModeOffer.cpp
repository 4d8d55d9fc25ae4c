/*
 * Remembers, per ad placement, the gems paid for power mode from the grant until a game takes
 * them, so a purchase that no game has used outlasts the dialog that sold it.
 */
#include "features/lobby/pre-game/PowerModeOffer.h"

namespace Quorvex {

void PowerModeOffer::OnRegister() {
    sale.Register();
    Listen(sale.granted, [this](int gemsPaid) {
        // A missing entry starts at 0, so even a grant for 0 gems leaves one behind: its presence,
        // not its amount, means on.
        switchedOn[sale.kind.placement] += gemsPaid;
        panel.Set("isOn", true);
    });
    Listen(sale.notEnoughGems, [this] { navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPOT_PURCHASE); });
    Listen(sale.videoWatched, [this] { rewardedVideoShown = true; });
    Listen(sale.coolDownEnded, [this] {
        if (panel.IsShown()) sale.ReportVideoOpportunity();
    });
}

void PowerModeOffer::Open(const Kind& gameKind) {
    isFree = playerModel->IsFreePowerPlayAvailable();
    const bool isOn = isFree || switchedOn.contains(gameKind.placement);
    sale.Open(gameKind, isOn);
    panel.Set("isOn", isOn);
    panel.SetActive(sale.IsInCatalogue());
}

std::optional<int> PowerModeOffer::Take() {
    // Reading the entry also removes it, so a second call for the same placement falls through to
    // isFree: 0 gems when free, nullopt when off.
    if (const auto entry = switchedOn.extract(sale.kind.placement)) return entry.mapped();
    return isFree ? std::optional(0) : std::nullopt;
}

} // namespace Quorvex
