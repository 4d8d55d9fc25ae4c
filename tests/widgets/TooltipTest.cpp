#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "widgets/WidgetFixture.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

struct SampleTips : DialogView {
    Tooltip priceTip{this, "priceTip"};
    Tooltip videoTip{this, "videoTip"};
};

using TooltipTest = WidgetFixture<SampleTips>;

std::vector<std::string> Covered() {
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

    const auto above = MakeView<SampleTips>(Node::Of(Layer::Dialogs));
    above->Show();
    Clock::Advance(0.3);
    EXPECT_THAT(Covered(), testing::IsEmpty()) << "behind the backdrop of another dialog";
}

} // namespace
} // namespace Quorvex
