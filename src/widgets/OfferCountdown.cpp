#include "widgets/OfferCountdown.h"

namespace Quorvex {

void OfferCountdown::Start(int seconds) {
    secondsLeft = seconds;
    ShowSeconds();
    schedulerService->Subscribe(*this, &OfferCountdown::Tick);
}

void OfferCountdown::Tick() {
    if (secondsLeft < 0) {
        Stop();
        expired.Dispatch();
        return;
    }
    ShowSeconds();
    --secondsLeft;
}

void OfferCountdown::ShowSeconds() const {
    label.SetText(Tr("DynamicTable", "globalExpiresIn", secondsLeft));
}

} // namespace Quorvex
