#pragma once

#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/settings/IAudioService.h"
#include "widgets/DialogView.h"
#include "widgets/Particles.h"
#include "widgets/board/HintControls.h"

namespace Quorvex::CPU {

/// Guides the scripted first game with a hand, the coach's speech bubbles, a pulsing dot and a progress bar.
class TutorialLayer : public View {
public:
    TutorialLayer(View* screen, const ChessBoard& board, HintControls& hints)
        : View(screen, "tutorial"), hints(hints), board(board) {}

    Routine ShowLetsPlayDlg();
    /// Takes over from the step before, however far that had come. `square` is the one that the step wants tapped.
    void ShowNextStep(OnboardingStep step, std::optional<FileRank> square);

    HintControls& hints;
    DialogView welcome{this, "welcome"};
    Button tapToContinue{this, "tapToContinue"};
    Button skipTutorialButton{this, "skipTutorialButton"};
    Button exitOnboardingButton{this, "exitOnboardingButton"};

    Signal<> welcomeShown;
    Signal<> hintWanted;
    Signal<> giftWon;
    Signal<> ShowResultsSignal;

private:
    void OnDisable() override;

    Routine PointAtPiece(FileRank square);
    Routine PointAtTarget(FileRank square);
    Routine PointAtHintButton();
    Routine Explain(const char* textKey);
    Routine SuggestMove(const char* textKey, double pause);
    Routine AwaitReply(int stagesDone, double pause);
    Routine Celebrate();

    /// Keeps taps off the board and the piece's dots hidden while the coach shows a step.
    void Block(bool blocked) const;
    void ShowHand();
    void HideHand();
    void ShowBubble(const char* textKey);
    void HideBubble();
    void PulseDot(FileRank square);
    void SetProgressBar(int stagesDone);

    Inject<IAudioService> audioService;
    const ChessBoard& board;
    Node blocker{this, "tutorialBlocker"};
    Node hand{this, "hand"};
    Label bubble{this, "bubble"};
    Node stepDot{this, "stepDot"};
    Node progressBar{this, "progressBar"};
    Node gift{this, "gift"};
    Particles sparks{this, "tutorialSparks"};
};

} // namespace Quorvex::CPU
