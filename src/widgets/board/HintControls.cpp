/*
 * Runs the hint buttons of a game: a request marks one button as waiting and blocks the screen,
 * and Render accepts only the kind of hint that this button asked for, except in onboarding. The
 * special hint may cost gems; it is then held in `found` until the purchase succeeds. Cancelling
 * ends the wait but not a purchase under way, which then pays for a later special hint.
 */
#include "widgets/board/HintControls.h"

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/settings/IAudioService.h"
#include "widgets/OnTap.h"
#include "widgets/board/SkinRefs.h"

namespace Quorvex {

HintControls::HintControls(View* screen, GameBoard& board, ModalBlocker blocker)
    : hintButton(screen, "hintButton"), hindsightButton(screen, "hindsightButton"),
      specialHint(screen, "specialHintButton"), strengthOnboardingTooltip(screen, "hintButton/onboardingTooltip"),
      coachOnboardingTooltip(screen, "hindsightButton/onboardingTooltip"), board(board), blocker(std::move(blocker)) {}

void HintControls::Serve(const Game& game) {
    OnTap(*this, hintButton, [this, game] { Ask(game, false); });
    OnTap(*this, hindsightButton, [this, game] { Ask(game, true); });
    Listen(specialHint.requested, [this, game] {
        BeginWaiting(game, specialHint);
        specialHintClickedSignal.Dispatch();
    });
    Listen(game.cancelHint, &HintControls::Cancel);
    Listen(game.hintFailed, &HintControls::Cancel);
    Listen(game.hintAvailable, [this](bool on) { hintButton.SetEnabled(on); });
    Listen(game.hindsightAvailable, [this](bool on) { hindsightButton.SetEnabled(on); });
    Listen(purchaseStoreItemResultSignal, &HintControls::OnItemPurchased);
}

void HintControls::Reset() {
    Cancel();
    coachView.SetActive(false);
    hintButton.SetEnabled(false);
    hindsightButton.SetEnabled(false);
    specialHint.Reset();
}

void HintControls::Render(const HintVO& hint, bool isOnboarding, bool playSound) {
    const auto from = hint.fromSquare.fileRank;
    const auto to = hint.toSquare.fileRank;
    if (isOnboarding) {
        EndWaiting();
        specialHint.Toggle(false);
        coachView.Show({from, to, std::nullopt, true, playSound});
    } else if (waiting == &hintButton && !hint.isHindsight) {
        EndWaiting();
        const char letter = LetterOf(hint.piece);
        hintButton.SetEnabled(false);
        audioService->Play(Sound::SFX_HINT);
        strengthPanel.ShowStrengthPanel({hint.strength, from, to, skinRefs->Piece(letter), std::isupper(letter) != 0});
    } else if (waiting == &hindsightButton && hint.isHindsight) {
        EndWaiting();
        hindsightButton.SetEnabled(false);
        coachView.Show({from, to, hint.didPlayerMadeBestMove, false, playSound});
    } else if (waiting == &specialHint && hint.isHindsight) {
        // isPrepaid is read and cleared only when the hint costs gems, so a free hint does not use
        // up the payment.
        if (!specialHint.CostsGems() || std::exchange(specialHint.isPrepaid, false)) return DeliverSpecialHint(hint);
        // Stored before the purchase is requested, so that a result that comes at once finds it.
        found = hint;
        // isBuying stays set until the result, so a second hint replaces `found` without buying
        // twice.
        if (!std::exchange(isBuying, true)) purchaseStoreItemSignal->Dispatch(specialHint.StoreEntry()->key, true);
    }
}

void HintControls::OnItemPurchased(const StoreItemPtr& item, PurchaseResult result) {
    // Results that do not belong to the purchase started in Render are ignored.
    if (!isBuying || !item || item->key != specialHint.StoreEntry()->key) return;
    isBuying = false;
    if (result != PurchaseResult::PURCHASE_SUCCESS) return Cancel();

    analyticsService->Event(AnalyticsEventId::gems_used, AnalyticsContext::hint);
    analyticsService->ResourceEvent(ResourceFlowType::Sink, "gems", item->currency3Cost, "booster_used",
                                    ToString(AnalyticsContext::hint));
    // Copies the hint, because EndWaiting in DeliverSpecialHint resets `found` and a reference
    // into it would dangle.
    if (const auto hint = found) return DeliverSpecialHint(*hint);
    // The wait was cancelled during the purchase, so the payment is kept for the next special hint
    // that costs gems.
    specialHint.isPrepaid = true;
    specialHint.Refresh();
}

void HintControls::DeliverSpecialHint(const HintVO& hint) {
    EndWaiting();
    specialHintUsed.Dispatch();
    specialHint.Toggle(false);
    specialHint.ShowLimit();
    coachView.Show({hint.fromSquare.fileRank, hint.toSquare.fileRank, std::nullopt, false, true});
}

void HintControls::Cancel() {
    EndWaiting();
    coachView.Hide();
    strengthPanel.Hide();
    strengthOnboardingTooltip.Hide();
    coachOnboardingTooltip.Hide();
}

void HintControls::Ask(const Game& game, bool isHindsight) {
    // Waiting starts before the request, since Render drops an ordinary hint that no button is
    // waiting for, even if the answer comes at once.
    BeginWaiting(game, isHindsight ? hindsightButton : hintButton);
    game.getHint.Dispatch(isHindsight);
    analyticsService->Event(AnalyticsEventId::power_ups_used,
                            isHindsight ? AnalyticsContext::coach : AnalyticsContext::move_meter);
}

void HintControls::BeginWaiting(const Game& game, const Node& button) {
    // This reaches Cancel through the listener in Serve and ends an earlier wait; sent after the
    // lines below, it would clear the new one.
    game.cancelHint.Dispatch();
    waiting = &button;
    button.Set("thinking", true);
    blocker.Enable();
}

void HintControls::EndWaiting() {
    if (const Node* button = std::exchange(waiting, nullptr)) button->Set("thinking", false);
    found.reset();
    blocker.Disable();
}

/// A hint names its piece "Wq" or "bn", and "Wcaptured" when the opponent has taken it since.
char HintControls::LetterOf(const std::string& pieceName) const {
    // The strip lists captures oldest first, so its last letter is the latest: with "PN" there,
    // "Wcaptured" gives 'N'. A plain "bn" gives 'n'.
    const auto kind = pieceName.find("captured") != pieceName.npos ? board.opponentStrip.Captured() : pieceName;
    const auto last = kind.empty() ? 'p' : static_cast<char>(std::tolower(kind.back()));
    // Whatever is not one of these five kinds counts as a pawn, so "Wp" gives 'P'.
    const char letter = std::string_view("kqrbn").find(last) == std::string_view::npos ? 'p' : last;
    return pieceName.starts_with('W') ? static_cast<char>(std::toupper(letter)) : letter;
}

} // namespace Quorvex
