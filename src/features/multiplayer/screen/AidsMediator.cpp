#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/navigation/NavigatorLink.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/screen/AidsBar.h"
#include "platform/scene/Context.h"

namespace Quorvex::Multiplayer {
namespace {

constexpr auto UNUSED_FREE_HINT = FreePowerUpStatus::NOT_CONSUMED | FreePowerUpStatus::AVAILABLE;

/// Asks for hints, settles what the special hint costs, and works the safe move.
class AidsMediator : public Mediator<AidsBar> {
public:
    void OnRegister() override {
        RegisterHints();
        RegisterSpecialHint();
        RegisterSafeMove();
        Listen(updateFindViewSignal, [this] {
            charge.reset();
            hints.Reset();
            view.safeMove.button.SetEnabled(true);
        });
        Listen(updateResultDialogSignal, &AidsMediator::OnGameEnded);
    }

private:
    /// What the special hint that is being worked out has cost.
    enum class Charge { Nothing, FreeHint, MatchHint, Gems };

    void RegisterHints() {
        Listen(hints.cancelRequested, [this] { cancelHintSingal->Dispatch(); });
        Listen(hints.hintClickedSignal, [this] { OnGetHint(false, AnalyticsContext::move_meter); });
        Listen(hints.hindsightClickedSignal, [this] { OnGetHint(true, AnalyticsContext::coach); });
        Listen(hintAvailableSignal, [this](bool on) { hints.hintButton.SetEnabled(on); });
        Listen(hindsightAvailableSignal, [this](bool on) { hints.hindsightButton.SetEnabled(on); });
        Listen(cancelHintSingal, [this] { hints.Cancel(); });
        Listen(hintFailedSignal, &AidsMediator::OnHintFailed);
        Listen(renderHintSignal, [this](const HintVO& hint) {
            charge.reset();
            if (view.IsShown() && chessboardModel->IsValidChallenge()) hints.Render(hint);
        });
    }

    void RegisterSpecialHint() {
        Listen(hints.specialHintClickedSignal, &AidsMediator::OnGetSpecialHint);
        Listen(specialHint.notEnoughGems, [this] { view.notEnoughGemsTooltip.Show(); });
        Listen(purchaseStoreItemResultSignal, &AidsMediator::OnStoreItemBought);
        Listen(setupSpecialHintSignal, [this](const SpecialHintVO& vo) {
            specialHint.Setup(vo);
            RefreshFreeHint();
        });
        Listen(freeHintAvailableSignal, &AidsMediator::RefreshFreeHint);
        Listen(specialHintAvailableSignal, &AidsMediator::ToggleSpecialHintButton);
        Listen(turnSwapSignal, &AidsMediator::ToggleSpecialHintButton);
        Listen(view.board.opponentMoveRenderComplete, [this](const MoveVO& move) {
            if (chessboardModel->IsValidChallenge()) specialHint.ShowBubble(move.opponentScore);
        });
    }

    void RegisterSafeMove() {
        view.safeMove.Serve(navigator, NavigatorViewId::MULTIPLAYER_SAFE_MOVE_DLG, *updateSafeMoveCountSignal,
                            *updateSafeMoveStateSignal, *disableUndoBtnSignal);
        Listen(view.safeMove.safeMoveBtnClickedSignal, [this] {
            if (chessboardModel->IsValidChallenge()) toggleSafeModeSignal->Dispatch();
        });
        Listen(view.safeMove.answered, [this](bool keep) {
            if (chessboardModel->IsValidChallenge()) safeMoveSignal->Dispatch(keep);
        });
    }

    void OnGetHint(bool isHindsight, AnalyticsContext context) {
        if (!chessboardModel->IsValidChallenge()) return hints.Cancel();
        getHintSignal->Dispatch(isHindsight);
        analyticsService->Event(AnalyticsEventId::power_ups_used, context);
    }

    void OnGetSpecialHint(bool isFree) {
        if (!chessboardModel->IsValidChallenge()) return hints.Cancel();
        if (IsOnboarding()) analyticsService->Event(AnalyticsEventId::onboarding_hint_used);
        if (isFree) return ConsumeHint(Charge::Nothing);
        isBuying = true;
        purchaseStoreItemSignal->Dispatch(specialHint.StoreEntry()->key, true);
    }

    void OnStoreItemBought(const StoreItemPtr& item, PurchaseResult result) {
        if (!isBuying || !item || item->key != specialHint.StoreEntry()->key) return;
        isBuying = false;
        if (result != PurchaseResult::PURCHASE_SUCCESS) return hints.Cancel();
        ConsumeHint(Charge::Gems);
        analyticsService->Event(AnalyticsEventId::gems_used, AnalyticsContext::hint);
        analyticsService->ResourceEvent(ResourceFlowType::Sink, "gems", item->currency3Cost, "booster_used", "hint");
    }

    void ConsumeHint(Charge paid) {
        const auto match = matchInfoModel->activeMatch;
        if (!match) return hints.Cancel();
        charge = paid;
        auto& freeHint = preferencesModel->freeHint;
        if (HasFlags(freeHint, UNUSED_FREE_HINT)) {
            freeHint = FreePowerUpStatus::CONSUMED;
            charge = Charge::FreeHint;
        } else if (match->freeHints > 0) {
            --match->freeHints;
            charge = Charge::MatchHint;
        }
        if (IsOnboarding()) freeHint = freeHint | FreePowerUpStatus::AVAILABLE;
        ++match->playerPowerupUsedCount;
        UpdateSpecialHintButton(*match);
        getHintSignal->Dispatch(true);
    }

    void OnHintFailed() {
        hints.Cancel();
        const auto refund = std::exchange(charge, std::nullopt);
        const auto match = matchInfoModel->activeMatch;
        if (!refund || !match) return;
        --match->playerPowerupUsedCount;
        if (refund == Charge::FreeHint) preferencesModel->freeHint = UNUSED_FREE_HINT;
        // Gems cannot be given back, so the hint that they paid for is owed.
        if (refund == Charge::MatchHint || refund == Charge::Gems) ++match->freeHints;
        UpdateSpecialHintButton(*match);
    }

    void OnGameEnded() {
        if (HasFlags(preferencesModel->freeHint, UNUSED_FREE_HINT))
            preferencesModel->freeHint = FreePowerUpStatus::CONSUMED;
        RefreshFreeHint();
        hints.Reset();
        view.safeMove.button.SetEnabled(false);
    }

    void UpdateSpecialHintButton(const MatchInfo& match) {
        specialHint.Update(match.playerPowerupUsedCount, match.freeHints);
        RefreshFreeHint();
    }

    void RefreshFreeHint() {
        specialHint.hasFreeHint = HasFlags(preferencesModel->freeHint, FreePowerUpStatus::AVAILABLE);
        specialHint.Refresh();
    }

    void ToggleSpecialHintButton(bool on) {
        specialHint.Toggle(on);
        if (on && IsOnboarding()) specialHint.Pulse();
    }

    bool IsOnboarding() const { return findMatchAction->IsBotRequest(); }

    HintControls& hints = view.hints;
    SpecialHintButton& specialHint = hints.specialHint;
    NavigatorLink navigator;
    std::optional<Charge> charge;
    bool isBuying = false;

    Inject<FindMatchAction> findMatchAction;
    Inject<IAnalyticsService> analyticsService;
    Inject<IChessboardModel> chessboardModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPreferencesModel> preferencesModel;

    Inject<CancelHintSingal> cancelHintSingal;
    Inject<DisableUndoBtnSignal> disableUndoBtnSignal;
    Inject<FreeHintAvailableSignal> freeHintAvailableSignal;
    Inject<GetHintSignal> getHintSignal;
    Inject<HindsightAvailableSignal> hindsightAvailableSignal;
    Inject<HintAvailableSignal> hintAvailableSignal;
    Inject<HintFailedSignal> hintFailedSignal;
    Inject<PurchaseStoreItemResultSignal> purchaseStoreItemResultSignal;
    Inject<PurchaseStoreItemSignal> purchaseStoreItemSignal;
    Inject<RenderHintSignal> renderHintSignal;
    Inject<SafeMoveSignal> safeMoveSignal;
    Inject<SetupSpecialHintSignal> setupSpecialHintSignal;
    Inject<SpecialHintAvailableSignal> specialHintAvailableSignal;
    Inject<ToggleSafeModeSignal> toggleSafeModeSignal;
    Inject<TurnSwapSignal> turnSwapSignal;
    Inject<UpdateFindViewSignal> updateFindViewSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
    Inject<UpdateSafeMoveCountSignal> updateSafeMoveCountSignal;
    Inject<UpdateSafeMoveStateSignal> updateSafeMoveStateSignal;
};

} // namespace

void BindAids(Context& context) {
    context.BindMediator<AidsBar, AidsMediator>();
}

} // namespace Quorvex::Multiplayer
