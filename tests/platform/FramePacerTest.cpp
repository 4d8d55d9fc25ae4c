#include "platform/FramePacer.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using testing::DoubleNear;
using testing::Optional;

/// Frames that begin and draw their pictures at those times, in milliseconds.
FramePacer After(std::initializer_list<std::pair<double, double>> frames) {
    FramePacer pacer;
    for (const auto& [began, drawn] : frames) {
        pacer.Began(began);
        pacer.Drawn(drawn);
    }
    return pacer;
}

TEST(FramePacer, TheFirstFrameBeginsAsTheFirstPictureIsDrawnAndTheNextAsSoonAsTheyMay) {
    FramePacer pacer;
    EXPECT_THAT(pacer.Drawn(120), Optional(0.0));
    // The start's frames after it may be as long as a whole frame.
    pacer.Began(120.1);
    EXPECT_THAT(pacer.Drawn(132), Optional(0.0));
    pacer.Began(132.1);
    EXPECT_THAT(pacer.Drawn(133), Optional(DoubleNear(3.1, 1e-9)));
}

TEST(FramePacer, AfterALongFrameTheNextBeginsSoThatOneAsLongDrawsWithin16Ms) {
    // A short frame after one of 12 ms: the next begins 4 ms after its picture, not 14.7 ms.
    auto pacer = After({{0, 12}});
    pacer.Began(12.2);
    EXPECT_THAT(pacer.Drawn(13.5), Optional(DoubleNear(4, 1e-9)));
    // After a very short one that follows a frame of 15 ms, no sooner than 4 ms after the last began.
    pacer = After({{0, 15}});
    pacer.Began(15.1);
    EXPECT_THAT(pacer.Drawn(15.3), Optional(DoubleNear(3.8, 1e-9)));
}

TEST(FramePacer, FramesAsLongAsEachOtherKeepTheirTime) {
    // The fading splash: each frame 9 ms.
    auto pacer = After({{0, 9}});
    pacer.Began(16);
    EXPECT_EQ(pacer.Drawn(25), std::nullopt);
    // Short frames a tenth of a second after the last long one.
    pacer = After({{0, 12}});
    for (double began = 16; began < 200; began += 16) {
        pacer.Began(began);
        const auto wait = pacer.Drawn(began + 2);
        EXPECT_EQ(wait.has_value(), began + 2 - 12 <= 100) << began;
    }
}

TEST(FramePacer, ASecondPictureOfTheSameFrameChangesNothing) {
    auto pacer = After({{0, 12}});
    EXPECT_EQ(pacer.Drawn(12.3), std::nullopt);
    // Nor does it count as a frame of its own.
    pacer.Began(12.5);
    EXPECT_THAT(pacer.Drawn(14), Optional(DoubleNear(4, 1e-9)));
}

} // namespace
} // namespace Quorvex
