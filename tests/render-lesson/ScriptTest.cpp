/*
 * Feeds short lesson scripts to the reader as text and checks the storyboard or the error that
 * comes back. Faults have to name the line they stand on, moves have to become animated shots with
 * the right slides and captures, and captions have to start at the right millisecond. The reading
 * length is a callback, so a test can set how long a caption counts as being.
 */
#include "render-lesson/Script.h"

#include <gmock/gmock.h>

namespace Quorvex::Lessons {
namespace {

Storyboard Read(const std::string& text, const ReadingLength& readingLength = {}) {
    std::istringstream script(text);
    return ReadScript(script, readingLength);
}

TEST(LessonScriptTest, WhatTheRulesDoNotBearOutIsRefusedWithItsLine) {
    // Each of these stands alone as the second line. For example, e7e5 moves a black pawn on
    // White's turn, g1f3 is called illegal though it is legal, and the last position has White to
    // move with Black's king already in check.
    for (const char* line : {"move e2e5", "move e7e5", "move e4e5", "arrow f1c4", "attack a1a5", "illegal g1f3",
                             "reach a1", "mark j9", "expect check", "expect mate", "expect stalemate", "expect forced",
                             "cover d1", "dance e2", "position 4k3/8/8/8/8/8/8/4RK2 w - - 0 1"}) {
        EXPECT_THAT([&] { Read("position start\n" + std::string(line) + "\ncover a1"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2: ")))
            << line;
    }
}

TEST(LessonScriptTest, CastlingSlidesTheRookAndEnPassantFadesThePassedPawn) {
    const Storyboard storyboard = Read("position 4k3/3p4/8/4P3/8/8/8/4K2R w K - 0 1\nmove e1g1 d7d5 e5d6\ncover a1");
    std::vector<Scene> moves;
    for (const Shot& shot : storyboard.shots)
        if (shot.isAnimated) moves.push_back(shot.scene);

    ASSERT_EQ(moves.size(), 3u);
    // The king's slide comes first and the rook's second, in the same shot. Cells count from 0, so
    // {5, 0} is f1.
    EXPECT_EQ(moves[0].slides.at(1).to, (Cell{5, 0}));
    // This is d5, where the passed pawn stands, and not d6, where the capturing pawn lands. One
    // capture leaves four of the five pieces.
    EXPECT_EQ(moves[2].captured, (Cell{3, 4}));
    EXPECT_EQ(storyboard.shots.back().scene.pieces.size(), 4u);
}

TEST(LessonScriptTest, EachCaptionStaysUpForItsLongestVersionAndTheGameIsToldWhen) {
    const std::string script = "position start\ncover a1\nsay One.\nmove e2e4\nsay Two.\nsay Three.";
    // The second caption, "Two.", has four letters but is given 200, so its time can only be right
    // if the callback's number is used. That makes 1400 + 55 * 200 = 12400 ms.
    const std::vector<int> letters{40, 200, 4};
    const Storyboard storyboard =
        Read(script, [&](std::size_t index, const std::string&) { return letters.at(index); });

    ASSERT_EQ(storyboard.captions.size(), 3u);
    EXPECT_EQ(storyboard.captions[0].startMs, 0);
    EXPECT_EQ(storyboard.captions[1].text, "Two.");
    // The move's own time counts towards the first caption's.
    EXPECT_EQ(storyboard.captions[1].startMs, 1400 + 55 * 40);
    EXPECT_EQ(storyboard.captions[2].startMs - storyboard.captions[1].startMs, 1400 + 55 * 200);
    int total = 0;
    for (const Shot& shot : storyboard.shots)
        total += shot.milliseconds;
    EXPECT_EQ(total - storyboard.captions[2].startMs, 1400 + 55 * 4);
}

TEST(LessonScriptTest, ACaptionThatALanguageLacksStopsAtItsLine) {
    const auto lacking = [](std::size_t index, const std::string&) -> int {
        if (index == 1) throw std::runtime_error("ru has no Lesson.2");
        return 4;
    };
    EXPECT_THAT([&] { Read("position start\ncover a1\nsay One.\nsay Two.", lacking); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("line 4: ru has no Lesson.2")));
}

} // namespace
} // namespace Quorvex::Lessons
