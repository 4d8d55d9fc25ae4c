/*
 * Checks how a dialog opens and closes over time: when Show and Hide are answered, which dialog
 * gets a tap meanwhile, and what happens when calls overlap. Most tests step the clock to 0.3
 * seconds, when the opening or closing is over, or to 0.1 to catch it halfway.
 */
#include "widgets/DialogView.h"

#include "widgets/WidgetFixture.h"

namespace Quorvex {

struct SampleDialog : DialogView {
    SampleDialog() {
        // Counts the taps that get through, by which the tests see which dialog took them.
        Listen(okButton.clicked, [this] { ++taps; });
    }

    Button okButton{this, "okButton"};
    int taps = 0;
};

using DialogViewTest = WidgetFixture<SampleDialog>;

TEST_F(DialogViewTest, ShowIsAnsweredWhenItHasAppearedAndOnlyTheFirstTime) {
    const auto first = view->Show();
    const auto second = view->Show();
    Clock::Advance(0.2);
    EXPECT_FALSE(first.IsAnswered());
    Clock::Advance(0.1);
    EXPECT_TRUE(first.IsAnswered());
    // A repeated Show gets an answer of its own that never comes, so nothing that must happen
    // should wait for it.
    EXPECT_FALSE(second.IsAnswered());
}

TEST_F(DialogViewTest, HideTakesNoTapsAndIsAnsweredBeforeTheDialogGoes) {
    view->Show();
    Clock::Advance(0.3);
    bool activeWhenAnswered = false;
    view->Hide().Then(test, [&] { activeWhenAnswered = view->IsActive(); });
    // A second Hide during the closing must neither restart it nor swallow the first one's answer.
    view->Hide();
    Tap(view->okButton);
    Clock::Advance(0.3);
    EXPECT_EQ(view->taps, 0);
    EXPECT_TRUE(activeWhenAnswered);
    EXPECT_FALSE(view->IsActive());
}

TEST_F(DialogViewTest, AClosingDialogLetsTapsThroughToWhatIsBehindIt) {
    const auto behind = MakeView<SampleDialog>(Node::Of(Layer::Dialogs));
    behind->Show();
    view->Show();
    Clock::Advance(0.3);
    view->Hide();
    Clock::Advance(0.1);
    // Both dialogs have their button in the same place, so the tap reaches the one behind only if
    // the closing one lets it through.
    Tap(behind->okButton);
    EXPECT_EQ(behind->taps, 1);
    EXPECT_EQ(view->taps, 0);
}

TEST_F(DialogViewTest, ReopenedWhileClosingItIsVisibleAndUsable) {
    view->Show();
    Clock::Advance(0.3);
    view->Hide();
    Clock::Advance(0.1);
    view->Show();
    Clock::Advance(1);
    // The closing that was broken off must not go on fading either part: the stage ends fully
    // opaque and the backdrop at its usual 0.8.
    EXPECT_EQ(view->Find("dialogStage").Alpha(), 1);
    EXPECT_FLOAT_EQ(view->Find("dialogBackdrop").Alpha(), 0.8f);
    Tap(view->okButton);
    EXPECT_EQ(view->taps, 1);
}

TEST_F(DialogViewTest, WhoeverWaitsForTheHideMayReopenOrRemoveIt) {
    view->Show();
    view->Hide().Then(test, [&] { view->Show(); });
    Clock::Advance(1);
    EXPECT_TRUE(view->IsOpen());
    // The dialog is destroyed inside its own answer, so Hide must not touch it after answering.
    view->Hide().Then(test, [&] { view.reset(); });
    Clock::Advance(1);
    EXPECT_FALSE(view);
}

TEST_F(DialogViewTest, TheDialogShownLastCoversTheOthers) {
    const auto younger = MakeView<SampleDialog>(Node::Of(Layer::Dialogs));
    younger->Show();
    // Made first but shown last: the order of Show decides, so a tap aimed at the other's button
    // lands here.
    view->Show();
    Clock::Advance(0.3);
    Tap(younger->okButton);
    EXPECT_EQ(view->taps, 1);
    EXPECT_EQ(younger->taps, 0);
}

TEST_F(DialogViewTest, TheBackdropCanOutstayItsDialog) {
    view->Show();
    view->AnimateDlgDisable();
    Clock::Advance(0.3);
    EXPECT_FALSE(view->okButton.IsShown());
    EXPECT_TRUE(view->Find("dialogBackdrop").IsShown());
    // Showing it again must bring the stage back, although the backdrop never left.
    view->Show();
    EXPECT_TRUE(view->okButton.IsShown());
}

} // namespace Quorvex
