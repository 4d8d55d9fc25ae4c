/*
 * Offers two chess sets as cards and makes the tapped one the player's skin. Enabling the view
 * animates the cards in; a tap starts OnCardSelected, which waits for the view's Choose animation
 * before it changes anything. Then it sets and saves the skin, clears the pending gift, goes to
 * the lobby and signals the tutorial and the promotion cycle, in that order.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/economy/SkinSignals.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// The card of one chess set.
class SetCard : public Button {
public:
    using Button::Button;

    // The skin's id comes from the card's own "skin" text, so the mediator needs no table from
    // card to skin.
    std::string Skin() const { return GetText("skin"); }

    /// Pops up after the delay, and then begins to glow.
    void Enter(float delay) const {
        // Choose disables both cards, so each entrance has to enable them again.
        SetEnabled(true);
        SetScale(0);
        glow.SetAlpha(0);
        tick.SetAlpha(0);
        Tween().Scale(1, POP_SECONDS).Ease(Ease::OutBack).Delay(delay);
        // The glow waits for the pop to end. With a delay of 0.6 the card grows from 0.6 to 0.9
        // seconds and glows up from 0.9 to 1.2.
        glow.Tween().Fade(1, POP_SECONDS).Delay(delay + POP_SECONDS);
    }

    Node tick{this, "tick"};

private:
    static constexpr float POP_SECONDS = 0.3f;

    Node glow{this, "glow"};
};

/// The gift at the end of the first game: a choice of two chess sets.
class OnboardingRewardDlgView : public DialogView {
public:
    /// Answered when the card has been ticked and admired.
    Promise<> Choose(SetCard card) {
        // Both cards are locked before the first wait, so that a second tap cannot start another
        // choice during the animation.
        darkCard.SetEnabled(false);
        woodCard.SetEnabled(false);
        co_await card.Tween().Offset({0, 37}, 0.5f).Ease(Ease::OutBack);
        co_await card.Tween().Offset({}, 0.5f).Ease(Ease::OutBack);
        card.tick.Tween().Fade(1, 0.4f);
        audioService->Play(Sound::SFX_REWARD_UNLOCKED);
        // The tick's fade is not awaited; its 0.4 seconds run inside this pause. The caller goes
        // on about 2.4 seconds after the tap: 0.5 + 0.5 + 1.4.
        co_await Seconds(1.4);
    }

    SetCard darkCard{this, "darkCard"};
    SetCard woodCard{this, "woodCard"};

private:
    void OnEnable() override {
        // The entrances are staggered: the second card starts as the first one's pop ends, at 0.9
        // seconds, and the text follows at 1.6, just after the second glow is complete at 1.5.
        darkCard.Enter(0.6f);
        woodCard.Enter(0.9f);
        tapText.SetAlpha(0);
        tapText.Tween().Fade(0.6f, 0.4f).Delay(1.6f);
    }

    Node tapText{this, "tapText"};
    Inject<IAudioService> audioService;
};

/// Makes the chosen set the player's own, and hands over to the lobby's tutorial and pop-ups.
class OnboardingRewardDlgMediator
    : public ScreenMediator<OnboardingRewardDlgView, NavigatorViewId::ONBOARDING_REWARD_DLG> {
    void OnRegister() override {
        OnTap(*this, view.darkCard,
              [this] { OnCardSelected(view.darkCard, AnalyticsEventId::gift_chess_set_dark_selected); });
        OnTap(*this, view.woodCard,
              [this] { OnCardSelected(view.woodCard, AnalyticsEventId::gift_chess_set_wood_selected); });
    }

    // The card is taken by value because the routine outlives the tap that started it. Both
    // analytics events go out at once, before the first wait.
    Routine OnCardSelected(SetCard card, AnalyticsEventId choice) {
        analyticsService->Event(AnalyticsEventId::onboarding_chess_set_tap);
        analyticsService->Event(choice);
        co_await view.Choose(card);

        // The skin is set before the save is requested, so that the save can include it. Until
        // this point the gift still counts as pending, so a routine cut short during the animation
        // has not used it up.
        setSkinSignal->Dispatch(card.Skin());
        savePlayerInventorySignal->Dispatch();
        preferencesModel->isChessSetGiftPending = false;
        analyticsService->Event(AnalyticsEventId::onboarding_chess_set_to_lobby);
        Navigate(NavigatorEvent::SHOW_LOBBY);
        onboardingNextStepSignal->Dispatch();
        promotionCycleOverSignal->Dispatch();
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<IPreferencesModel> preferencesModel;
    Inject<SetSkinSignal> setSkinSignal;
    Inject<SavePlayerInventorySignal> savePlayerInventorySignal;
    Inject<CPU::OnboardingNextStepSignal> onboardingNextStepSignal;
    Inject<PromotionCycleOverSignal> promotionCycleOverSignal;
};

} // namespace

void BindOnboardingRewardDlg(Context& context) {
    context.AddViewOnDemand<OnboardingRewardDlgView, OnboardingRewardDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
