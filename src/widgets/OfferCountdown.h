#pragma once

#include "core/Injector.h"
#include "platform/scene/Node.h"
#include "utils/ISchedulerService.h"

namespace Quorvex {

/// Counts a video offer's seconds down on a label, and lets the offer expire on the tick after 0.
class OfferCountdown : public Owner {
public:
    explicit OfferCountdown(Label label) : label(std::move(label)) {}

    /// "Expires in 00:10", in the form of the game's clocks.
    static LocalizedText Text(int seconds);

    void Start(int seconds);
    void Stop() { schedulerService->UnSubscribe(*this); }

    Signal<> expired;

private:
    void Tick();
    void ShowSeconds() const;

    Label label;
    int secondsLeft = 0;
    Inject<ISchedulerService> schedulerService;
};

} // namespace Quorvex
