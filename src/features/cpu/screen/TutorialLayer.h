#pragma once

#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/settings/IAudioService.h"
#include "widgets/DialogView.h"
#include "widgets/Particles.h"
#include "widgets/board/BoardInput.h"
#include "widgets/board/HintControls.h"

#include <deque>

namespace Quorvex::CPU {

/// Guides the scripted first game with a hand, the coach's speech bubbles, a pulsing dot and a progress bar.
class TutorialLayer : public View {
public:
    TutorialLayer(View* screen, const ChessBoard& board, BoardInput& input, HintControls& hints);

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

    /// Keeps taps off the board and the piece's dots hidden while the coach shows a step or replies to the player's
    /// move. The presses on the board and on the hint button that it keeps off reach them, in their order, once it
    /// lifts, if the step then shown still asks for them.
    void Block(bool blocked);
    void OnPressed(Vec2 position);
    void HandOverHeldPress();
    void LetGoHeldPresses(const char* why);
    void ShowHand();
    void HideHand();
    void ShowBubble(const char* textKey);
    void HideBubble();
    void PulseDot(FileRank square);
    void SetProgressBar(int stagesDone);

    Inject<IAudioService> audioService;
    const ChessBoard& board;
    BoardInput& input;
    /// A move's two taps at most, made while a step was being shown or the coach replied.
    std::deque<Vec2> heldPresses;
    bool isStepping = false;
    /// The square that the step being shown wants tapped, if any.
    std::optional<FileRank> askedSquare;
    /// The blocker rose while the finger was down: the press under way reached the board before it.
    bool isRaisedUnderFinger = false;
    Node blocker{this, "tutorialBlocker"};
    Node hand{this, "hand"};
    Label bubble{this, "bubble"};
    Node stepDot{this, "stepDot"};
    Node progressBar{this, "progressBar"};
    Node gift{this, "gift"};
    Particles sparks{this, "tutorialSparks"};
};

} // namespace Quorvex::CPU
