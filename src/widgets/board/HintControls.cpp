#include "widgets/board/HintControls.h"

#include "contracts/settings/IAudioService.h"
#include "widgets/board/SkinRefs.h"

namespace Quorvex {

HintControls::HintControls(View* screen, GameBoard& board, ModalBlocker blocker)
    : hintButton(screen, "hintButton"), hindsightButton(screen, "hindsightButton"),
      specialHint(screen, "specialHintButton"), strengthOnboardingTooltip(screen, "hintButton/onboardingTooltip"),
      coachOnboardingTooltip(screen, "hindsightButton/onboardingTooltip"), board(board), blocker(std::move(blocker)) {
    Listen(hintButton.clicked, [this] {
        BeginWaiting(hintButton);
        hintClickedSignal.Dispatch();
    });
    Listen(hindsightButton.clicked, [this] {
        BeginWaiting(hindsightButton);
        hindsightClickedSignal.Dispatch();
    });
    Listen(specialHint.requested, [this](bool isFree) {
        BeginWaiting(specialHint);
        specialHintClickedSignal.Dispatch(isFree);
    });
}

void HintControls::Reset() {
    Cancel();
    coachView.SetActive(false);
    hintButton.SetEnabled(false);
    hindsightButton.SetEnabled(false);
    specialHint.Reset();
}

void HintControls::Render(const HintVO& hint, bool isOnboarding, bool playSound) {
    const bool looksBack = hindsightButton.GetBool("thinking");
    const auto from = hint.fromSquare.fileRank;
    const auto to = hint.toSquare.fileRank;
    EndWaiting();

    if (!hint.isHindsight) {
        const char letter = LetterOf(hint.piece);
        hintButton.SetEnabled(false);
        audioService->Play(Sound::SFX_HINT);
        strengthPanel.ShowStrengthPanel({hint.strength, from, to, skinRefs->Piece(letter), std::isupper(letter) != 0});
    } else if (looksBack) {
        hindsightButton.SetEnabled(false);
        coachView.Show({from, to, hint.didPlayerMadeBestMove, isOnboarding, playSound});
    } else {
        specialHint.Toggle(false);
        specialHint.ShowLimit();
        coachView.Show({from, to, std::nullopt, isOnboarding, playSound});
    }
}

void HintControls::Cancel() {
    EndWaiting();
    coachView.Hide();
    strengthPanel.Hide();
    strengthOnboardingTooltip.Hide();
    coachOnboardingTooltip.Hide();
}

void HintControls::BeginWaiting(const Node& button) {
    cancelRequested.Dispatch();
    button.Set("thinking", true);
    blocker.Enable();
}

void HintControls::EndWaiting() {
    for (const Node* button : std::initializer_list<const Node*>{&hintButton, &hindsightButton, &specialHint})
        button->Set("thinking", false);
    blocker.Disable();
}

/// A hint names its piece "Wq" or "bn", and "Wcaptured" when the opponent has taken it since.
char HintControls::LetterOf(const std::string& pieceName) const {
    const auto kind = pieceName.find("captured") != pieceName.npos ? board.opponentStrip.Captured() : pieceName;
    const auto last = kind.empty() ? 'p' : static_cast<char>(std::tolower(kind.back()));
    const char letter = std::string_view("kqrbn").find(last) == std::string_view::npos ? 'p' : last;
    return pieceName.starts_with('W') ? static_cast<char>(std::toupper(letter)) : letter;
}

} // namespace Quorvex
