/*
 * Shows what a spin has won, then leads back to the wheel. The mediator keeps the prize that the
 * update signal brings, and OnShow plays it, so the signal has to come before the navigation that
 * shows the dialog. Continue runs at a tap or after SHOWN_SECONDS, whichever is first.
 */
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/economy/spin-wheel/PickerWheelView.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"
#include "widgets/rewards/RewardEffects.h"

namespace Quorvex {
namespace {

constexpr double SHOWN_SECONDS = 4;

/// The prize of a spin.
class SpinWheelRewardDlgView : public DialogView {
public:
    Button continueButton{this, "continueButton"};

    void Play(const SpinWheelRewardVO& prize) {
        Show();
        const Picture icon = PrizeIcon(prize.id);
        // The prize's id decides which field holds the amount; the others are not read. An unknown
        // id shows the fallback picture with no amount and no text.
        switch (prize.id) {
        case PrizeId::COINS: return Reveal(icon, prize.coins, Tr("GlobalTable", "globalCoins"));
        case PrizeId::GEMS: return Reveal(icon, prize.gems, Tr("GlobalTable", "globalGems"));
        case PrizeId::POWER_PLAY:
            return Reveal(icon, prize.timeForBoost, Tr("LobbyPopupsTable", "spinWheelPowerPlayGranted"));
        case PrizeId::CHESS_SET: return RevealChessSet(prize.themeKey);
        default: return Reveal(icon, 0, std::string());
        }
    }

private:
    void Reveal(const Picture& icon, int amount, const Value& text) {
        caption.Set("text", text);
        sequence.Play(icon, amount);
    }

    void RevealChessSet(const std::string& key) {
        // A key without an entry in the table still gets a caption, with an empty name, and the
        // general chess set picture.
        const bool isKnown = Strings::Has("ThemesTable", key);
        const std::string name = isKnown ? Tr("ThemesTable", key).Text() : "";
        Reveal(isKnown ? Sprites::StoreIcon(key) : PrizeIcon(PrizeId::CHESS_SET), 0,
               Tr("LobbyPopupsTable", "spinWheelChessSetGranted", name));
    }

    RewardAnimSequence sequence{this, "prize"};
    Label caption{this, "prizeCaption"};
};

class SpinWheelRewardDlgMediator
    : public ScreenMediator<SpinWheelRewardDlgView, NavigatorViewId::SPIN_WHEEL_REWARD_DLG> {
    using Self = SpinWheelRewardDlgMediator;

public:
    void OnRegister() override {
        Listen(updateViewSignal, [this](const SpinWheelRewardVO& vo) { prize = vo; });
        OnTap(*this, view.continueButton, &Self::Continue);
    }

private:
    void OnShow() override {
        // Being shown again while open neither replays the prize nor restarts the countdown.
        if (view.IsOpen()) return;
        view.Play(prize);
        Delay(SHOWN_SECONDS, &Self::Continue);
    }

    void OnHide() override {
        CancelDelay(&Self::Continue);
        view.HideAtOnce();
    }

    void Continue() {
        // After a tap the countdown is still running, and would navigate a second time.
        CancelDelay(&Self::Continue);
        Navigate(NavigatorEvent::SHOW_SPIN_WHEEL_DLG);
    }

    Inject<SpinWheelRewardUpdateViewSignal> updateViewSignal;
    SpinWheelRewardVO prize;
};

} // namespace

void BindSpinWheelRewardDlg(Context& context) {
    // The dialog is made on demand, so the prize's signal has to wake it, or there would be no
    // mediator to keep the prize.
    context.AddViewOnDemand<SpinWheelRewardDlgView, SpinWheelRewardDlgMediator>(
        Layer::Dialogs, {&Context::WakeOn<SpinWheelRewardUpdateViewSignal>});
}

} // namespace Quorvex
