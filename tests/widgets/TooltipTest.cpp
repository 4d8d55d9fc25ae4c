/*
 * Checks which controls a shown tooltip is reported to cover, and how its height follows its text.
 * Both depend on finished layout, so each reading comes after a call to `LayoutNow`.
 */
#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "widgets/WidgetFixture.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

struct SampleTips : DialogView {
    Tooltip priceTip{this, "priceTip"};
    Tooltip videoTip{this, "videoTip"};
    Tooltip noteTip{this, "noteTip"};
};

using TooltipTest = WidgetFixture<SampleTips>;

std::vector<std::string> Covered() {
    // Bounds must be current before they are compared, since showing a tip or a dialog changes
    // what is laid out.
    Node::LayoutNow();
    std::vector<std::string> names;
    for (const auto& covering : Automation::CoveredByTooltips())
        names.push_back(covering.hidden.name);
    return names;
}

TEST_F(TooltipTest, ATooltipCoversWhatLiesBelowItButNotTheControlItStandsInNorWhatADialogHides) {
    view->Show();
    Clock::Advance(0.3);
    view->videoTip.Show();
    EXPECT_THAT(Covered(), testing::IsEmpty()) << "in the place of its own button";

    view->priceTip.Show();
    EXPECT_THAT(Covered(), testing::ElementsAre("priceLabel"));

    // Held in a variable so that the second dialog lives through the check. The price tip is still
    // shown, but its label now lies behind a backdrop and no longer counts.
    const auto above = MakeView<SampleTips>(Node::Of(Layer::Dialogs));
    above->Show();
    Clock::Advance(0.3);
    EXPECT_THAT(Covered(), testing::IsEmpty()) << "behind the backdrop of another dialog";
}

// Where it stands decides whether it fits its text to a height, as a chat bubble with little room does for a while.
TEST_F(TooltipTest, ATooltipThatNoLongerFitsItsTextToAHeightTakesTheHeightOfItsLinesAgain) {
    view->Show();
    view->noteTip.Show();
    Node::LayoutNow();
    const float oneLine = view->noteTip.Size().y;

    view->noteTip.Set("fitted", true);
    // This layout lets the fitted height take effect, so that switching it off has something to
    // undo.
    Node::LayoutNow();
    view->noteTip.Set("fitted", false);
    view->noteTip.SetText(std::string("A note that is long enough to wrap onto a second line"));
    Node::LayoutNow();
    const float twoLines = view->noteTip.Size().y;
    EXPECT_GT(twoLines, oneLine * 1.4f);

    // And it shrinks with them.
    view->noteTip.SetText(std::string("A note"));
    Node::LayoutNow();
    EXPECT_EQ(view->noteTip.Size().y, oneLine);
}

} // namespace
} // namespace Quorvex
