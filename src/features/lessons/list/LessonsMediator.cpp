/*
 * Fills the lesson list screen and carries out its purchases. The load command gathers the lessons
 * that the catalogue can describe, asks the navigator for the screen and then sends the list to
 * the mediator, which builds a tile for each entry. While the screen is shown, a change of the
 * player's inventory refreshes prices and locks on the tiles in place. A tap on an unlock button
 * sends out a purchase, and its result comes back by signal and finds its tile by the lesson's id.
 */
#include "contracts/economy/StoreSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lessons/LessonAccess.h"
#include "contracts/models/IPreferencesModel.h"
#include "core/Command.h"
#include "features/lessons/LessonCatalogue.h"
#include "features/lessons/LessonPickerMediator.h"
#include "features/lessons/list/LessonsView.h"

namespace Quorvex {
namespace {

struct LoadLessonsViewCommand : Command {
    Inject<ILessonsModel> lessonsModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateLessonsViewSignal> updateLessonsViewSignal;
    LessonCatalogue catalogue;

    void Execute() {
        LessonsViewVO content;
        for (const auto& [lessonId, topic] : lessonsModel->lessonsMapping) {
            std::optional<VideoLessonVO> lesson = catalogue.Describe(lessonId);
            // A lesson that the catalogue cannot describe is left out. The number is taken from
            // the list built so far, so it leaves no gap: if the second of three ids is skipped,
            // the third lesson gets 2.
            if (!lesson) continue;
            lesson->indexInTopic = static_cast<int>(content.lessons.size()) + 1;
            lesson->isLocked = IsLessonLocked(lessonId, *playerModel, *preferencesModel);
            content.lessons.push_back(*lesson);
        }
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_LESSONS_VIEW);
        updateLessonsViewSignal->Dispatch(content);
    }
};

/// Starts the open lessons and sells the locked ones.
class LessonsMediator : public LessonPickerMediator<LessonsView, NavigatorViewId::LESSONS_VIEW> {
public:
    LessonsMediator() : LessonPickerMediator(AnalyticsScreen::lessons_videos) {}

    void OnRegister() override {
        LessonPickerMediator::OnRegister();
        Listen(updateLessonsViewSignal, &LessonsMediator::UpdateView);
        // The tiles are drawn from the models at each opening, which wakes it.
        ListenFromNow(updatePlayerInventorySignal, &LessonsMediator::UpdateLessons);
        Listen(purchaseResultSignal, &LessonsMediator::OnPurchaseResult);
    }

private:
    void UpdateView(const LessonsViewVO& content) {
        view.lessonTiles.Clear();
        for (const VideoLessonVO& lesson : content.lessons) {
            LessonTile& tile = view.lessonTiles.Add();
            tile.Init(lesson);
            tile.SetAffordable(HaveEnoughGemsToUnlock(lesson));
            // The handlers keep the tile's address and read its lesson at the tap, so a tile must
            // not move in memory while its taps are registered.
            OnTap(view.lessonTiles, tile.tileButton, [this, &tile] { StartLesson(tile.lesson); });
            OnTap(view.lessonTiles, tile.unlockButton, [this, &tile] { Buy(tile); });
        }
        Node::LayoutNow();
    }

    void UpdateLessons() {
        if (!view.IsShown()) return;
        for (LessonTile& tile : view.lessonTiles.Rows()) {
            tile.SetAffordable(HaveEnoughGemsToUnlock(tile.lesson));
            // This writes the tile's own lock flag, the one that Unlock() reads to decide whether
            // there is anything to celebrate.
            tile.SetLocked(IsLessonLocked(tile.lesson.videoId, *playerModel, *preferencesModel));
        }
    }

    bool HaveEnoughGemsToUnlock(const VideoLessonVO& lesson) const {
        // An exact balance is enough: 50 gems buy a lesson that costs 50. The store item is read
        // unchecked, so a lesson in the list must have one.
        return playerModel->gems >= lesson.storeItem->currency3Cost;
    }

    void Buy(const LessonTile& tile) {
        // With too few gems the player is led to the gem offer instead, and the tile is not marked
        // as busy, since no result will come to clear it.
        if (!HaveEnoughGemsToUnlock(tile.lesson)) return Navigate(NavigatorEvent::SHOW_SPOT_PURCHASE);
        // Marked before the dispatch, so that a result which arrives during it still has the last
        // word. The other way round, the tile would stay busy.
        tile.SetPurchasing(true);
        purchaseStoreItemSignal->Dispatch(tile.lesson.videoId, true);
    }

    void OnPurchaseResult(const StoreItemPtr& item, PurchaseResult result) {
        if (!view.IsShown()) return;
        for (LessonTile& tile : view.lessonTiles.Rows()) {
            // The signal tells of an item by its key, which for a lesson is the video's id.
            // Results for other items match no tile and change nothing here.
            if (tile.lesson.videoId != item->key) continue;
            // Cleared whatever the result, so that after a failure the button can be used again.
            tile.SetPurchasing(false);
            if (result == PurchaseResult::PURCHASE_SUCCESS) UnlockLesson(tile);
        }
    }

    void UnlockLesson(LessonTile& tile) {
        // The index over all lessons, not the number shown on the tile, so that the events carry
        // the same "lesson_" name as those of the video player.
        const std::string index = std::to_string(tile.lesson.overallIndex);
        // Not awaited: the sound and the events do not wait for the animation to end.
        tile.Unlock();
        audioService->Play(Sound::SFX_REWARD_UNLOCKED);
        analyticsService->Event("lesson_" + index, AnalyticsContext::unlocked);
        analyticsService->ResourceEvent(ResourceFlowType::Sink, "gems", tile.lesson.storeItem->currency3Cost,
                                        "lesson_unlocked", index);
        analyticsService->Event(AnalyticsEventId::gems_used, AnalyticsContext::lesson);
    }

    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IAudioService> audioService;
    Inject<UpdateLessonsViewSignal> updateLessonsViewSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<PurchaseStoreItemSignal> purchaseStoreItemSignal;
    Inject<PurchaseStoreItemResultSignal> purchaseResultSignal;
};

} // namespace

void BindLessonList(Context& context) {
    context.BindCommand<LoadLessonsViewSignal, LoadLessonsViewCommand>();
    context.AddViewOnDemand<LessonsView, LessonsMediator>(Layer::Screens, {&Context::WakeOn<UpdateLessonsViewSignal>});
}

} // namespace Quorvex
