/*
 * Runs a button that counts a cool-down by the server's clock and asks for a video once it is
 * over. SetCoolDown starts the ticking, which ends when the time is up or the view is disabled.
 */
#include "features/multiplayer/results/VideoButton.h"

#include "utils/TimeSpan.h"
#include "utils/TimeUtil.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {

VideoButton::VideoButton(View* parent, std::string_view name) : View(parent, name) {
    OnTap(*this, Button(Node(*this)), &VideoButton::OnClicked);
}

void VideoButton::SetCoolDown(std::int64_t endTime) {
    coolDownEnd = endTime;
    // Subscribes before the first tick, because Tick unsubscribes when the time is already up. The
    // other way round the subscription would stay, and becameReady would be dispatched again.
    schedulerService->Subscribe(*this, &VideoButton::Tick);
    Tick();
}

void VideoButton::ShowUnavailable() {
    Explain(Tr("GlobalTable", "globalNoAdTooltip"));
}

void VideoButton::OnDisable() {
    schedulerService->UnSubscribe(*this);
    tooltip.Hide();
}

void VideoButton::OnClicked() {
    if (!IsReady()) return Explain(Tr("MultiplayerTable", "resultsVideoCoolDownTooltip"));
    watchRequested.Dispatch();
}

void VideoButton::Tick() {
    // The end itself still counts as waiting: with an end of 100 the button shows 0 left at 100
    // and is ready at 101.
    if (IsReady()) {
        schedulerService->UnSubscribe(*this);
        tooltip.Hide();
        Set("text", Tr("GlobalTable", "globalFreeCap"));
        return becameReady.Dispatch();
    }
    const std::int64_t left = coolDownEnd - serverClock->currentTimestamp();
    Set("text", TimeUtil::FormatCountdown(left));
}

void VideoButton::Explain(const LocalizedText& text) {
    audioService->Play(Sound::SFX_TOOL_TIP);
    tooltip.SetText(text);
    tooltip.Show();
}

} // namespace Quorvex::Multiplayer
