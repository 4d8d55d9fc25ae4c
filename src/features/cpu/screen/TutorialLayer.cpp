/*
 * Leads the player through the first game step by step with a hand, a speech bubble, a pulsing dot
 * and a progress bar. ShowNextStep stops whatever the last step was running, raises the blocker
 * and starts the new step's routine, which lowers the blocker when the player may act. Presses
 * made under the blocker are held and handed over one at a time once it is down. Ending, leaving
 * or restarting the game drops them, so no old press reaches a new board.
 */
#include "features/cpu/screen/TutorialLayer.h"

#include "core/Log.h"
#include "platform/scene/Pointer.h"

namespace Quorvex::CPU {
namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr float GIFT_WAITING_ALPHA = 0.6f;
constexpr float PRESSED_SCALE = 0.7f;
constexpr int STAGES = 4;
// Two are enough for a piece and its target square tapped in quick succession.
constexpr std::size_t HELD_PRESSES = 2;

} // namespace

TutorialLayer::TutorialLayer(View* screen, const ChessBoard& board, BoardInput& input, HintControls& hints)
    : View(screen, "tutorial"), hints(hints), board(board), input(input) {
    Listen(Pointer::Get().pressed, &TutorialLayer::OnPressed);
    // Lifting the finger ends the press that the flag was meant for, so the next press counts
    // again.
    Listen(Pointer::Get().released, [this] { isRaisedUnderFinger = false; });
}

Routine TutorialLayer::ShowLetsPlayDlg() {
    isStepping = false;
    LetGoHeldPresses("the game begins again");
    Block(true);
    // The list converts all three to Node, since its elements must share one type.
    for (const Node& node : {hand, Node(bubble), stepDot})
        node.SetActive(false);
    hints.specialHint.Toggle(false);
    exitOnboardingButton.SetActive(false);
    progressBar.Set("done", 0);
    progressBar.SetActive(true);
    gift.SetAlpha(GIFT_WAITING_ALPHA);
    co_await Seconds(0.7);
    welcome.Show();
    welcomeShown.Dispatch();
}

// The steps that point at a piece, target or dot need a square: value() throws if it is empty.
void TutorialLayer::ShowNextStep(OnboardingStep step, std::optional<FileRank> square) {
    using enum OnboardingStep;
    // Comes first, or a routine of the last step could wake later and lower the blocker in the
    // middle of this one.
    StopAllRoutines();
    stepDot.KillTweens();
    stepDot.SetActive(false);
    // This relies on the order of the enum: the steps that are played must stand before
    // MatchComplete.
    isStepping = step < MatchComplete;
    askedSquare = square;
    if (!isStepping) LetGoHeldPresses("the game has ended");
    Block(true);
    exitOnboardingButton.SetActive(step < MatchComplete);

    switch (step) {
    case TapToSelect: PointAtPiece(square.value()); break;
    case TapToMove: PointAtTarget(square.value()); break;
    // The reply steps never lower the blocker. It stays up until the next step's routine does so.
    case AIMove1: AwaitReply(2, 0.5); break;
    case MoveBishop1: SuggestMove("onboardingStepThreeText", 0.5); break;
    case AIMove2: AwaitReply(3, 0.2); break;
    case MoveQueen1: SuggestMove("onboardingStepFourText", 0.5); break;
    case AIMove3: AwaitReply(STAGES, 0.2); break;
    case Hints: PointAtHintButton(); break;
    case Checkmate1: SuggestMove("onboardingStepSixText", FADE_SECONDS); break;
    case MoveBishop2:
    case MoveQueen2:
    case Checkmate2: PulseDot(square.value()); break;
    case MatchComplete: Celebrate(); break;
    case StartMatch:
    case Done: break;
    }
}

// The hand is placed while transparent and then faded in by Explain, so it is not seen jumping to
// the square.
Routine TutorialLayer::PointAtPiece(FileRank square) {
    co_await Seconds(0.3);
    hand.SetRotation(0);
    hand.SetWorldPosition(board.CentreOf(square));
    hand.SetAlpha(0);
    co_await Explain("onboardingStepOneText");
}

Routine TutorialLayer::PointAtTarget(FileRank square) {
    HideBubble();
    hand.KillTweens();
    // The killed loop may have stopped in mid-press, so the full size is restored before the hand
    // travels.
    hand.SetScale(1);
    co_await Seconds(0.2);
    SetProgressBar(1);
    co_await Seconds(0.8);
    co_await hand.Tween().MoveWorld(board.CentreOf(square), FADE_SECONDS);
    co_await Explain("onboardingStepTwoText");
}

Routine TutorialLayer::PointAtHintButton() {
    hints.specialHint.Toggle(true);
    co_await Seconds(0.5);
    // The hand comes in from the right and touches the bulb's side, leaving the caption under it in sight.
    hand.SetRotation(90);
    hand.SetWorldPosition(hints.specialHint.ToWorld({22, 20}));
    hand.SetAlpha(0);
    co_await Explain("onboardingStepFiveText");
}

// The bubble comes 1.3 seconds after the hand, just as its first press, from 1 to 1.25 seconds, is
// done. The board opens 0.3 seconds later, when the bubble has grown.
Routine TutorialLayer::Explain(const char* textKey) {
    ShowHand();
    co_await Seconds(1.3);
    ShowBubble(textKey);
    co_await Seconds(0.3);
    Block(false);
}

Routine TutorialLayer::SuggestMove(const char* textKey, double pause) {
    HideBubble();
    HideHand();
    co_await Seconds(pause);
    // Asks for the hint 0.2 seconds before the bubble appears. With a pause of 0.5 the board opens
    // after 0.7 seconds.
    hintWanted.Dispatch();
    co_await Seconds(0.2);
    ShowBubble(textKey);
    Block(false);
}

Routine TutorialLayer::AwaitReply(int stagesDone, double pause) {
    HideBubble();
    HideHand();
    co_await Seconds(pause);
    SetProgressBar(stagesDone);
}

// The fade is not awaited and runs alongside the scaling. The gift is won after about 1.2 seconds
// and the results follow 0.5 seconds later.
Routine TutorialLayer::Celebrate() {
    co_await AwaitReply(STAGES + 1, 0.3);
    co_await Seconds(0.2);
    gift.Tween().Fade(1, 0.2f);
    co_await gift.Tween().Scale(1.2f, 0.2f).Ease(Ease::OutElastic);
    co_await gift.Tween().Scale(1, 0.2f);
    gift.Tween().PunchRotation(12, 0.4f);
    co_await Seconds(0.3);
    sparks.Burst(gift.WorldPosition());
    giftWon.Dispatch();
    co_await Seconds(0.5);
    ShowResultsSignal.Dispatch();
    co_await Seconds(0.2);
    progressBar.SetActive(false);
}

void TutorialLayer::Block(bool blocked) {
    // The board hears a press before this layer does, and a tap that it took may begin a step.
    if (blocked && !blocker.IsActive() && Pointer::Get().isDown) isRaisedUnderFinger = true;
    blocker.SetActive(blocked);
    // The dots of the selected piece promise that a tap on them moves it, so they wait until the board takes one.
    board.SetDotsShown(!blocked);
    // Delayed, so that the step finishes its own setup before a held press acts on it.
    if (!blocked && !heldPresses.empty()) Delay(0, &TutorialLayer::HandOverHeldPress);
}

// The hand points at the square before the coach has said what to do with it, and the board waits out his reply
// to each move: a player who taps at once would otherwise see nothing happen.
void TutorialLayer::OnPressed(Vec2 position) {
    if (std::exchange(isRaisedUnderFinger, false)) return;
    // Only presses that the blocker itself took are held, and of those only the ones on the board
    // or the hint button.
    if (!isStepping || !blocker.IsShown() || !blocker.Receives(position)) return;
    if (!board.SquareAt(position) && !hints.specialHint.Contains(position)) return;
    if (heldPresses.size() == HELD_PRESSES) {
        Log::Info("The first game lets go of the first of three presses held under the coach's blocker");
        heldPresses.pop_front();
    }
    heldPresses.push_back(position);
}

// One a frame, for a press may begin a step whose blocker keeps the next one waiting again. A press made while the
// coach replied was made before the player knew what he would ask, and is taken only if the step now asks for it.
void TutorialLayer::HandOverHeldPress() {
    // Checked again after the delay, because a new step may have raised the blocker in between.
    if (!isStepping || blocker.IsActive() || heldPresses.empty()) return;
    const Vec2 position = heldPresses.front();
    heldPresses.pop_front();
    const auto square = board.SquareAt(position);
    if (hints.specialHint.Receives(position)) {
        Button(hints.specialHint).clicked.Dispatch();
    } else if (hints.specialHint.Contains(position)) {
        Log::Info("The first game lets go of a press held on the hint button: this step does not light it");
    } else if (!square || square != askedSquare || !input.TapLate(position)) {
        Log::Info("The first game lets go of a press held on {}: this step asks for {}",
                  square ? square->GetAlgebraicLocation() : "no square",
                  askedSquare ? askedSquare->GetAlgebraicLocation() : "no square");
    }
    if (!heldPresses.empty()) Delay(0, &TutorialLayer::HandOverHeldPress);
}

void TutorialLayer::LetGoHeldPresses(const char* why) {
    if (heldPresses.empty()) return;
    Log::Info("The first game lets go of {} press(es) held under the coach's blocker: {}", heldPresses.size(), why);
    heldPresses.clear();
}

void TutorialLayer::OnDisable() {
    isStepping = false;
    LetGoHeldPresses("the game has been left");
    // The blocker may have hidden the dots, and the board is shared with ordinary games that need
    // them.
    board.SetDotsShown(true);
}

void TutorialLayer::ShowHand() {
    // Also stops a HideHand still under way, whose end would switch the hand off again. The loop
    // below lasts 1.8 seconds: 1 of rest, 0.25 down, 0.3 held and 0.25 up.
    hand.KillTweens();
    hand.SetScale(1);
    hand.SetActive(true);
    hand.Tween().Fade(1, FADE_SECONDS);
    hand.Tween()
        .Sequence()
        .AppendInterval(1)
        .Append(hand.Tween().Scale(PRESSED_SCALE, 0.25f).Ease(Ease::OutBack))
        .AppendInterval(0.3f)
        .Append(hand.Tween().Scale(1, 0.25f).Ease(Ease::OutBack))
        .Loops(Quorvex::Tween::FOREVER)
        .EvenWhenIdle();
}

void TutorialLayer::HideHand() {
    hand.KillTweens();
    // Switched off only after the fade, so that the hand does not vanish abruptly.
    hand.Tween().Fade(0, FADE_SECONDS).OnComplete([this] { hand.SetActive(false); });
}

void TutorialLayer::ShowBubble(const char* textKey) {
    bubble.KillTweens();
    bubble.SetText(Tr("ComputerTable", textKey));
    bubble.SetScale(0);
    bubble.SetActive(true);
    bubble.Tween().Scale(1, FADE_SECONDS).Ease(Ease::InOutElastic);
    audioService->Play(Sound::SFX_INS_BUBBLE_POP);
}

void TutorialLayer::HideBubble() {
    bubble.KillTweens();
    bubble.Tween().Scale(0, FADE_SECONDS).Ease(Ease::InOutElastic).OnComplete([this] { bubble.SetActive(false); });
}

void TutorialLayer::PulseDot(FileRank square) {
    // The late steps have no speech to wait for, so the board opens at once.
    Block(false);
    stepDot.SetWorldPosition(board.CentreOf(square));
    stepDot.SetScale(1);
    stepDot.SetActive(true);
    stepDot.Tween()
        .Scale(PRESSED_SCALE, 0.5f)
        .Ease(Ease::InOutQuad)
        .Loops(Quorvex::Tween::FOREVER, LoopType::Yoyo)
        .EvenWhenIdle();
}

void TutorialLayer::SetProgressBar(int stagesDone) {
    // A running tween is dropped first, so that two never pull the bar towards different stages.
    progressBar.KillTweens();
    progressBar.Tween().Property("done", static_cast<float>(stagesDone), 0.5f);
}

} // namespace Quorvex::CPU
