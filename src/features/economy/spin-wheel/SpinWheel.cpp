#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/PrizeWheelState.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "core/Command.h"
#include "features/economy/spin-wheel/PickerWheelView.h"
#include "platform/scene/Context.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "widgets/Effects.h"
#include "widgets/OnTap.h"

#include "contracts/navigation/OnDemand.h"
#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

constexpr char FREE_SPIN[] = "freeSpin";
constexpr double MIDWAY_LIGHTS_AT = PickerWheelView::SPIN_SECONDS / 2.5;
constexpr double STOP_LIGHTS_AT = PickerWheelView::SPIN_SECONDS - 3;
constexpr double CLAIM_DELAY_SECONDS = 0.5;

/// The prize wheel with its lights and its one spin.
class SpinWheelView : public DialogView {
public:
    void SetLights(const std::string& pattern) const { lights.Set("pattern", pattern); }

    Routine PlaySpinLights() {
        SetLights("chase");
        co_await Seconds(MIDWAY_LIGHTS_AT);
        SetLights("midway");
        co_await Seconds(STOP_LIGHTS_AT - MIDWAY_LIGHTS_AT);
        SetLights("blink");
    }

    Button closeButton{this, "closeButton"};
    Button spinButton{this, "spinButton"};
    PickerWheelView pickerWheel{this, "pickerWheel"};
    Tooltip claimFailedTooltip{this, "claimFailedTooltip"};

private:
    Node lights{this, "lights"};
    ShineSheen spinButtonSheen{this, "spinButtonSheen"};
};

class SpinWheelMediator : public ScreenMediator<SpinWheelView, NavigatorViewId::SPIN_WHEEL_DLG> {
public:
    void OnRegister() override {
        // The slots that came before the dialog was made are kept in the wheel's state.
        if (!wheelState->slots.empty()) view.pickerWheel.Setup(wheelState->slots);
        view.pickerWheel.SetTurn(wheelState->turn);
        ListenFromNow(setupRewardsSignal,
                      [this](const std::vector<SpinWheelReward>& slots) { view.pickerWheel.Setup(slots); });
        Listen(freeSpinDrawnSignal, [this](int index) { drawnSlot = index; });
        OnTap(*this, view.spinButton, [this] { SpinAndClaim(); }, Sound::SFX_SPIN_BUTTON);
        OnTap(*this, view.closeButton, [this] {
            Navigate(NavigatorEvent::ESCAPE);
            dlgClosedSignal->Dispatch();
        });
    }

private:
    void OnShow() override {
        if (view.IsOpen()) return;
        const bool hasSpun = wheelState->isSpinning || navigatorModel->previousState == NS::SpinWheelRewardDlg;
        view.spinButton.SetEnabled(!hasSpun && view.pickerWheel.HasPieces());
        view.SetLights("idle");
        view.Show();
    }

    Routine SpinAndClaim() {
        SetBusy(true);
        view.spinButton.SetEnabled(false);
        view.PlaySpinLights();
        analytics->Event(AnalyticsEventId::lobby_wheel_spin_wheel_spin_button_tapped);

        // The server draws the prize, and the wheel stops at it.
        drawnSlot.reset();
        const Json claim{{"rewardType", FREE_SPIN}, {"skinShortCode", ""}};
        const BackendResult result = co_await backendService->ClaimReward(FREE_SPIN, claim);
        if (result != BackendResult::SUCCESS || !drawnSlot) {
            SetBusy(false);
            view.SetLights("idle");
            co_return view.claimFailedTooltip.Show();
        }

        const WheelPiece piece = co_await view.pickerWheel.Spin(*drawnSlot);
        wheelState->turn = view.pickerWheel.Turn();
        audioService->Play(Sound::SFX_SLOT_PRIZE);
        analytics->Event(AnalyticsEventId::lobby_wheel_spin_wheel_prize_collected);
        co_await Seconds(CLAIM_DELAY_SECONDS);
        view.SetLights("won");
        SetBusy(false);

        updateRewardViewSignal->Dispatch({.id = piece.id,
                                          .gems = piece.amount,
                                          .coins = piece.amount,
                                          .timeForBoost = piece.amount,
                                          .spinType = FREE_SPIN});
        Navigate(NavigatorEvent::SHOW_SPIN_WHEEL_REWARD_DLG);
    }

    /// From the press to the claim's answer, neither the close button nor the back key leaves the dialog.
    void SetBusy(bool busy) {
        wheelState->isSpinning = busy;
        view.closeButton.SetEnabled(!busy);
    }

    Inject<IAnalyticsService> analytics;
    Inject<IAudioService> audioService;
    Inject<INavigatorModel> navigatorModel;
    Inject<IVLBackendService> backendService;
    Inject<PrizeWheelState> wheelState;
    Inject<SetupSpinWheelRewardsSignal> setupRewardsSignal;
    Inject<FreeSpinDrawnSignal> freeSpinDrawnSignal;
    std::optional<int> drawnSlot;
    Inject<SpinWheelDlgClosedSignal> dlgClosedSignal;
    Inject<SpinWheelRewardUpdateViewSignal> updateRewardViewSignal;
};

struct KeepWheelSlotsCommand : Command {
    Inject<PrizeWheelState> wheelState;

    void Execute(const std::vector<SpinWheelReward>& slots) { wheelState->slots = slots; }
};

} // namespace

void BindSpinWheel(Context& context) {
    // The slots come with the init data, long before a player opens the wheel.
    context.BindCommand<SetupSpinWheelRewardsSignal, KeepWheelSlotsCommand>();
    context.AddViewOnDemand<SpinWheelView, SpinWheelMediator>(Layer::Dialogs);
    // A player spins once a day: the wheel goes with its pieces and their pictures as it hides, or, hidden while it
    // turns (the session started over in the lobby, say), once it has stopped and announced its prize. It is made
    // again where it came to rest, its layout begun while the prize shows, which leads back to it.
    const auto atRest = [&context] { return !context.Get<PrizeWheelState>().isSpinning; };
    context.ReleaseWhenHidden<SpinWheelView>(atRest);
    context.ReleaseAt<SpinWheelView>({&Context::WakeOn<SpinWheelRewardUpdateViewSignal>}, atRest);
    context.PrepareAt<SpinWheelView>({&WhenShown<NavigatorViewId::SPIN_WHEEL_REWARD_DLG>});
}

} // namespace Quorvex
