/*
 * Checks on real output that clipping removes a card's pixels and that a notch shifts the layers
 * without shrinking them.
 */
#include "widgets/WidgetFixture.h"

namespace Quorvex {

struct SampleClip : View {};

using LookTest = WidgetFixture<SampleClip>;

TEST_F(LookTest, ACardOutsideItsClipIsNotDrawn) {
    const auto withoutCard = Picture::CaptureScreen().ToPng();
    view->Find("card").SetActive(true);
    EXPECT_TRUE(Picture::CaptureScreen().ToPng() == withoutCard);
    // Shows that the card does draw something once unclipped, so the equality above isn't met by
    // an empty card.
    view->Set("clip", false);
    EXPECT_FALSE(Picture::CaptureScreen().ToPng() == withoutCard);
}

TEST_F(LookTest, LayersKeepClearOfANotchAndStillHoldAWholeScreen) {
    const Node screens = Node::Of(Layer::Screens);
    Node::Canvas().Set("safeTop", 40);
    EXPECT_NEAR(InWindow(screens.ToWorld(screens.Size() / 2)).y, 40, 1);
    EXPECT_NEAR(screens.Size().y, 2048, 1);
    Node::Canvas().Set("safeTop", 0);
}

} // namespace Quorvex
