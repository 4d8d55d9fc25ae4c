/*
 * Plays two looping demonstrations in dialogs. The base view resets the scene, lets a hand move a
 * piece and press the button, and leaves the result to its subclass: a second piece's move
 * followed by a text, or a bar that fills up to 100 percent. The cycle waits a fixed time and not
 * for the demonstration's end, so the durations must fit into it. One mediator template serves
 * both views, each with its own show signal.
 */
#include "contracts/lessons/TrainingSignals.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr float PAUSE_SECONDS = 0.7f;
// Must outlast the demonstration that starts with it: 0.7 + 0.4 + 1 + 0.3 + 0.3 for the hand and 1
// for the result make 3.7 seconds, which leaves 2.1 to look at the result.
constexpr float REST_OF_CYCLE_SECONDS = 5.8f;
constexpr float MOVE_SECONDS = 0.4f;
constexpr float REACH_SECONDS = 1;
constexpr float PRESS_SECONDS = 0.3f;
constexpr float PRESSED_SCALE = 0.9f;
constexpr float RESULT_SECONDS = 1;

/// Shows over and over how an aid is used: a hand plays a move and presses the aid's button.
class TrainingView : public DialogView {
public:
    // Stops the motions of the base view's nodes only; StrengthTrainingView stops its bar itself
    // in OnDisable.
    void Close() {
        for (const Node& animated : {piece1, piece2, hand})
            animated.KillTweens();
        HideAtOnce();
    }

    Button onScreenClose{this, "onScreenClose"};

protected:
    // Called at the start of each cycle, the first included, so it has to undo whatever ShowResult
    // changed.
    virtual void ResetResult() = 0;
    virtual void ShowResult() = 0;

    Node piece2{this, "piece2"};
    Node piece2To{this, "piece2To"};
    Node hand{this, "hand"};

private:
    void OnEnable() override { Loop(); }

    Routine Loop() {
        while (true) {
            Reset();
            co_await Seconds(PAUSE_SECONDS);
            // Not awaited, so the wait below counts from the start of the demonstration.
            Demonstrate();
            co_await Seconds(REST_OF_CYCLE_SECONDS);
        }
    }

    void Reset() {
        piece1.SetPosition(piece1From.Position());
        // piece3 marks where piece2 begins. It is hidden until the result, when it appears at that
        // place.
        piece2.SetPosition(piece3.Position());
        hand.SetPosition(piece1From.Position());
        hand.SetScale(1);
        for (const Node& hidden : {hand, piece3, arrow})
            hidden.SetActive(false);
        button.SetEnabled(true);
        ResetResult();
    }

    Routine Demonstrate() {
        hand.SetActive(true);
        co_await Seconds(PAUSE_SECONDS);
        // Left unawaited so that the hand travels together with the piece; awaiting it would make
        // the piece follow after.
        hand.Tween().Move(piece1To.Position(), MOVE_SECONDS);
        co_await piece1.Tween().Move(piece1To.Position(), MOVE_SECONDS);
        co_await hand.Tween().MoveWorld(button.WorldPosition(), REACH_SECONDS);
        // The button is disabled while the hand shrinks to 0.9 and enabled again before it grows
        // back.
        button.SetEnabled(false);
        co_await hand.Tween().Scale(PRESSED_SCALE, PRESS_SECONDS);
        button.SetEnabled(true);
        co_await hand.Tween().Scale(1, PRESS_SECONDS);
        // It would cover the button's caption while the result shows.
        hand.SetActive(false);
        arrow.SetActive(true);
        piece3.SetActive(true);
        ShowResult();
    }

    Node piece1{this, "piece1"};
    Node piece1From{this, "piece1From"};
    Node piece1To{this, "piece1To"};
    Node piece3{this, "piece3"};
    Node arrow{this, "arrow"};
    Node button{this, "demoButton"};
};

class CoachTrainingView : public TrainingView {
    void ResetResult() override { moveTextPanel.SetActive(false); }

    void ShowResult() override {
        // The text waits until the piece has arrived.
        piece2.Tween().Move(piece2To.Position(), RESULT_SECONDS).OnComplete([this] { moveTextPanel.SetActive(true); });
    }

    Node moveTextPanel{this, "moveTextPanel"};
};

class StrengthTrainingView : public TrainingView {
    static constexpr int PERFECT = 100;

    void OnDisable() override { strengthBar.KillTweens(); }

    void ResetResult() override {
        // Stays hidden in this demonstration, whose result is the bar and not a second move.
        piece2.SetActive(false);
        strengthBar.SetActive(false);
        ShowStrength(0);
    }

    void ShowResult() override {
        strengthBar.SetActive(true);
        strengthBar.Tween().Count(0, PERFECT, RESULT_SECONDS, [this](std::int64_t percent) { ShowStrength(percent); });
    }

    // At 40 the bar is filled to 0.4 beside "40%"; at 100 the icon takes the text's place. Without
    // the cast the integer division would give 0 for everything below 100.
    void ShowStrength(std::int64_t percent) const {
        strengthText.SetText(fmt::format("{}%", percent));
        strengthText.SetActive(percent < PERFECT);
        perfectIcon.SetActive(percent == PERFECT);
        filler.SetFill(static_cast<float>(percent) / PERFECT);
    }

    Node strengthBar{this, "strengthBar"};
    Node filler{this, "filler"};
    Label strengthText{this, "strengthText"};
    Node perfectIcon{this, "perfectIcon"};
};

/// The navigator does not know the demonstrations, so whatever it is asked to do closes them.
template <class V, class ShowSignal>
struct TrainingMediator : Mediator<V> {
    Inject<ShowSignal> showSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;

    // The base class depends on V, so its members are found only through this->.
    void OnRegister() override {
        const auto close = [this] { this->view.Close(); };
        this->Listen(showSignal, [this] { this->view.Show(); });
        this->Listen(navigatorEventSignal, close);
        OnTap(*this, this->view.onScreenClose, close);
    }
};

template <class V, class ShowSignal>
void AddTraining(Context& context) {
    context.AddViewOnDemand<V, TrainingMediator<V, ShowSignal>>(Layer::Dialogs, {&Context::WakeOn<ShowSignal>});
}

} // namespace

void BindTrainingDemos(Context& context) {
    AddTraining<CoachTrainingView, ShowCoachTrainingDailogueSignal>(context);
    AddTraining<StrengthTrainingView, ShowStrengthTrainingDailogueSignal>(context);
}

} // namespace Quorvex
