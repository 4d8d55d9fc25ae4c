/*
 * Checks which lesson comes next and how topics are summed up per section, on a catalogue of three
 * lessons in two topics of a single section.
 */
#include "ModelsFixture.h"
#include "contracts/models/ILessonsModel.h"
#include "contracts/models/IPlayerModel.h"

namespace Quorvex {
namespace {

struct LessonsModelTest : ModelsFixture {
    LessonsModelTest() {
        lessons.lessonsMapping = {{"a", "Ending the Game"}, {"b", "Ending the Game"}, {"c", "Pins"}};
        lessons.topicsMapping = {{"Ending the Game", "Basics"}, {"Pins", "Basics"}};
        // Only a full 1.0 counts as watched, so "b" at 0.99 is the one lesson left.
        player.videos = {{"a", 1.0f}, {"b", 0.99f}, {"c", 1.0f}};
    }

    // Belongs to the injector of the first Start(); a test that starts again has to fetch the
    // models anew.
    ILessonsModel& lessons = Get<ILessonsModel>();
    IPlayerModel& player = Get<IPlayerModel>();
};

TEST_F(LessonsModelTest, TheNextLessonFollowsTheCatalogueAndThenTheUnwatchedOnes) {
    EXPECT_EQ(lessons.GetNextLesson(""), "a");
    EXPECT_EQ(lessons.GetNextLesson("unknown"), "a");
    // Inside the catalogue the following lesson is given even if it is watched, as "c" is. After
    // the last one the choice falls back to the unwatched "b".
    EXPECT_EQ(lessons.GetNextLesson("b"), "c");
    EXPECT_EQ(lessons.GetNextLesson("c"), "b");

    player.UpdateVideoProgress("b", 1.0f);
    EXPECT_TRUE(lessons.HasWatchedAllLessons());
    EXPECT_EQ(lessons.GetNextLesson("c"), "");

    Reset();
    // The reset has emptied the catalogue, so there is no first lesson either.
    EXPECT_EQ(lessons.GetNextLesson(""), "");
}

TEST_F(LessonsModelTest, TopicsAreGroupedBySectionWithTheirProgress) {
    const auto sections = lessons.GetSectionsWithTopicVO();
    ASSERT_EQ(sections.Count(), 1);
    // The numbers are watched and total lessons: one of two for the first topic, one of one for
    // the second.
    EXPECT_THAT(sections["Basics"],
                testing::ElementsAre(testing::FieldsAre("Ending the Game", testing::_, 1, 2, "Basics"),
                                     testing::FieldsAre("Pins", testing::_, 1, 1, "Basics")));
    EXPECT_EQ(lessons.GetTopicId("a"), "ChangeTheme");
    EXPECT_EQ(lessons.GetTopicId("c"), "");
}

} // namespace
} // namespace Quorvex
