#include "render-lesson/Script.h"

#include <gmock/gmock.h>

namespace Quorvex::Lessons {
namespace {

Storyboard Read(const std::string& text) {
    std::istringstream script(text);
    return ReadScript(script);
}

TEST(LessonScriptTest, WhatTheRulesDoNotBearOutIsRefusedWithItsLine) {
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
    EXPECT_EQ(moves[0].slides.at(1).to, (Cell{5, 0}));
    EXPECT_EQ(moves[2].captured, (Cell{3, 4}));
    EXPECT_EQ(storyboard.shots.back().scene.pieces.size(), 4u);
}

} // namespace
} // namespace Quorvex::Lessons
