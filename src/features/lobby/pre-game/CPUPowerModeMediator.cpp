/*
 * Offers the levels for a game against the computer and starts it. A step to another level goes
 * out as a signal, and the view is redrawn when the new strength comes back in another one. The
 * start button and a finished unlock video both end in StartGame, which lets the pre-game ad go
 * first and then dispatches the start with the power mode. The unlocked level is read from the
 * game model at each redraw and is not changed here, so a level opened by a video stays locked for
 * the next game.
 */
#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/AdSignals.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/settings/IAudioService.h"
#include "core/Promise.h"
#include "features/lobby/pre-game/PreGameDialog.h"
#include "platform/scene/Context.h"
#include "widgets/Controls.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr PowerModeOffer::Kind COMPUTER_GAME{AdPlacements::Rewarded_cpu_pregame_power_mode,
                                             AnalyticsContext::cpu_pre_game_power_mode, AnalyticsContext::power_mode,
                                             "cpu_pre_game_power_mode"};
// Serves both to request the video and to recognise its result, so the two must keep using the
// same value.
constexpr auto UNLOCK_PLACEMENT = AdPlacements::Rewarded_cpu_level;
constexpr int PLAYED_COMPUTER_REMINDER = 2;

/// The choice of level before a new game against the computer. A locked level can be played once for a video.
struct CPUPowerModeView : PreGameDialogView {
    // Describes the level and its two neighbours. With level 3 unlocked and selected, and levels
    // on either side, 2 and 3 are open and the next, 4, is locked.
    void UpdateStrength(int level, int unlockedLevel) const {
        // A level below the lowest or above the highest counts as that end, so no further step is
        // offered there.
        const bool isFirst = level <= CPU::CPUSettings::MIN_STRENGTH;
        const bool isLast = level >= CPU::CPUSettings::MAX_STRENGTH;
        Set("art", Sprites::CPUAvatar(level));
        options.SetText(std::to_string(level));
        options.Set("locked", level > unlockedLevel);
        // An empty text stands for no neighbour on that side, and such a neighbour is not marked
        // as locked either.
        options.Set("previous", isFirst ? "" : std::to_string(level - 1));
        options.Set("previousLocked", !isFirst && level - 1 > unlockedLevel);
        options.Set("next", isLast ? "" : std::to_string(level + 1));
        options.Set("nextLocked", !isLast && level + 1 > unlockedLevel);
    }

    Button unlockButton{this, "unlockButton"};
    Tooltip noAdTooltip{this, "noAdTooltip"};
};

class CPUPowerModeMediator : public PreGameDialogMediator<CPUPowerModeView, NavigatorViewId::CPU_POWER_MODE> {
    void OnRegister() override {
        // This override replaces the base's registration, so the base's part has to be called
        // explicitly.
        PreGameDialogMediator::OnRegister();
        OnTap(*this, view.startButton, &CPUPowerModeMediator::StartGame);
        // Merely asks for the video; whether the game starts is decided by the result handler
        // below.
        OnTap(*this, view.unlockButton, [this] { showRewardedAdSignal->Dispatch(UNLOCK_PLACEMENT); });
        Listen(rewardedVideoResultSignal, [this](AdsResult result, AdPlacements placement) {
            // Results of other placements arrive on the same signal, the power mode's among them.
            // One that comes after the dialog has closed must not start a game either.
            if (placement != UNLOCK_PLACEMENT || !view.IsOpen()) return;
            // Only a video watched to its end opens the level; a skipped one leaves the dialog as it was.
            if (result == AdsResult::FINISHED) return StartGame();
            if (result == AdsResult::NOT_AVAILABLE) {
                audioService->Play(Sound::SFX_TOOL_TIP);
                view.noAdTooltip.Show();
            }
        });
        // The signal brings the selected level; the unlocked one comes from the model.
        Listen(updateStrengthSignal, [this](const LobbyVO& lobby) {
            view.UpdateStrength(lobby.selectedStrength, cpuGameModel->unlockedLevel);
        });
    }

    void OnShow() override {
        // The resume after a video shows the dialog again, which must not undo the choice of level.
        if (view.IsOpen()) return;
        PreGameDialogMediator::OnShow();
        powerModeOffer.Open(COMPUTER_GAME);
        // A fresh opening selects the highest unlocked level. The cap matters if the unlocked
        // level lies past the last one: at MAX_STRENGTH + 1, MAX_STRENGTH is selected.
        cpuGameModel->cpuStrength = std::min(cpuGameModel->unlockedLevel, CPU::CPUSettings::MAX_STRENGTH);
        // Drawn directly, since setting the model's strength here dispatches no update signal.
        view.UpdateStrength(cpuGameModel->cpuStrength, cpuGameModel->unlockedLevel);
        analyticsService->Event(AnalyticsEventId::cpu_game_popup_shown);
    }

    // Passes on the direction alone: a positive value becomes true, zero or a negative one false.
    void Step(int direction) override { adjustStrengthSignal->Dispatch(direction > 0); }

    /// The wait for the pre-game ad, if any, is the processing indicator's to show.
    void StartGame() {
        PreferReminder(PLAYED_COMPUTER_REMINDER);
        // The offer is taken while the callback is being built, not when the ad is over, so the
        // game gets the power mode as it stood when StartGame ran.
        preGameAdsService->ShowPreGameAd().Then(
            *this, [this, powerMode = powerModeOffer.Take().has_value()] { startCPUGameSignal->Dispatch(powerMode); });
    }

    Inject<AdjustStrengthSignal> adjustStrengthSignal;
    Inject<UpdateStrengthSignal> updateStrengthSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<CPU::StartCPUGameSignal> startCPUGameSignal;
    Inject<CPU::ICPUGameModel> cpuGameModel;
    Inject<IAudioService> audioService;
};

} // namespace

void BindCPUPowerMode(Context& context) {
    context.AddViewOnDemand<CPUPowerModeView, CPUPowerModeMediator>(Layer::Dialogs);
}

} // namespace Quorvex
