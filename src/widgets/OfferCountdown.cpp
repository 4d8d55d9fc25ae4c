/*
 * Shows a number of seconds on a label and lowers it on scheduler ticks until it runs out.
 */
#include "widgets/OfferCountdown.h"

#include "utils/TimeUtil.h"

namespace Quorvex {

LocalizedText OfferCountdown::Text(int seconds) {
    return Tr("DynamicTable", "globalExpiresIn", TimeUtil::FormatPlayerClock(TimeSpan::FromSeconds(seconds)));
}

void OfferCountdown::Start(int seconds) {
    secondsLeft = seconds;
    ShowSeconds();
    schedulerService->Subscribe(*this, &OfferCountdown::Tick);
}

// After `Start(2)` the ticks show 2, 1 and 0, and the fourth one unsubscribes and dispatches
// `expired`.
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
    label.SetText(Text(secondsLeft));
}

} // namespace Quorvex
