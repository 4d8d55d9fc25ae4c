/*
 * Works through the watched lessons one at a time, asks the backend to add the gems for those that
 * are due, notes the paid ones in the preferences and shows all the payments together at the end.
 */
#include "features/lessons/player/LessonRewards.h"

#include "wire/Rewards.h"

#include <nlohmann/json.hpp>

namespace Quorvex {

Routine LessonRewards::Pay() {
    // Emptied before the first wait, so that lessons added meanwhile, or put back after a failure,
    // go to the new list and not to the one being walked.
    const std::vector<VideoLessonVO> lessons = std::exchange(watchedVideos, {});
    RewardDlgV2VO paid{.RVWatched = true};
    for (const VideoLessonVO& lesson : lessons) {
        if (!IsDue(lesson.videoId)) continue;

        const int gems = GemsFor(*lesson.storeItem);
        // Held during the request, so that another Pay() that runs meanwhile does not pay for the
        // same lesson.
        beingPaid.insert(lesson.videoId);
        const BackendResult result = co_await backendService->AddGems(
            gems, {{"reason", Wire::Rewards::Grant::Lesson}, {"lessonId", lesson.videoId}});
        beingPaid.erase(lesson.videoId);
        if (result != BackendResult::SUCCESS) {
            watchedVideos.push_back(lesson);
            continue;
        }
        // Noted only after success. From here on IsDue() refuses the lesson, even if it stands in
        // the list twice.
        preferencesModel->lessonsRewarded.push_back(lesson.videoId);
        modelsSaveToDiskSignal->Dispatch();
        paid.Rewards.push_back({"gems", gems});
    }
    if (!paid.Rewards.empty()) rewardSequence.Show(paid);
}

bool LessonRewards::IsDue(const std::string& lessonId) const {
    return playerModel->GetVideoProgress(lessonId) >= Wire::Rewards::LessonWatched && !beingPaid.contains(lessonId) &&
           std::ranges::count(preferencesModel->lessonsRewarded, lessonId) == 0;
}

int LessonRewards::GemsFor(const StoreItem& lesson) const {
    const std::pair<const char*, int> rewards[] = {{"type:0", settingsModel->beginnerLessonReward},
                                                   {"type:1", settingsModel->advanceLessonReward},
                                                   {"type:2", settingsModel->strategicLessonReward}};
    // The first match wins, so the order of the table matters if the data names more than one
    // type.
    for (const auto& [type, gems] : rewards)
        if (lesson.customData.find(type) != std::string::npos) return gems;
    return Wire::Rewards::UntypedLessonGems;
}

} // namespace Quorvex
