#include "widgets/WidgetFixture.h"

namespace Quorvex {

struct SampleClip : View {};

using LookTest = WidgetFixture<SampleClip>;

TEST_F(LookTest, ACardOutsideItsClipIsNotDrawn) {
    const auto withoutCard = Picture::CaptureScreen().ToPng();
    view->Find("card").SetActive(true);
    EXPECT_TRUE(Picture::CaptureScreen().ToPng() == withoutCard);
    view->Set("clip", false);
    EXPECT_FALSE(Picture::CaptureScreen().ToPng() == withoutCard);
}

} // namespace Quorvex
