#pragma once

#include "contracts/settings/IAudioService.h"
#include "utils/ISchedulerService.h"
#include "utils/IServerClock.h"
#include "widgets/Controls.h"

namespace Quorvex::Multiplayer {

/// Offers a rewarded video. While a cool-down runs it shows the time left, and a tap only explains the wait.
class VideoButton : public View {
public:
    VideoButton(View* parent, std::string_view name);

    /// The server time after which the video may be watched.
    void SetCoolDown(std::int64_t endTime);
    void ShowUnavailable();

    Signal<> watchRequested;
    /// A cool-down that was set is over; at once when it was over already.
    Signal<> becameReady;

private:
    void OnDisable() override;
    void OnClicked();
    void Tick();
    void Explain(const LocalizedText& text);
    bool IsReady() const { return coolDownEnd < serverClock->currentTimestamp(); }

    std::int64_t coolDownEnd = 0;

    Tooltip tooltip{this, "videoTooltip"};
    Inject<IAudioService> audioService;
    Inject<IServerClock> serverClock;
    Inject<ISchedulerService> schedulerService;
};

} // namespace Quorvex::Multiplayer
