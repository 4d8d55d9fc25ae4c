/*
 * Runs the video screen, with the slider as the shared measure of position: the time label, the
 * caption and the saved progress are all read from it. While the video plays, a loop moves the
 * slider along once a frame; while the player holds it, the video waits and is then sent to the
 * slider's place. A new lesson comes by signal and resets the screen, and the playback service's
 * events decide when to play, wait or finish. Closing the video saves the progress through a
 * command, and leaving by the back button then pays for the lessons watched.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/lessons/IVideoPlaybackService.h"
#include "contracts/lessons/LessonSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/navigation/ScreenMediator.h"
#include "core/Command.h"
#include "core/Log.h"
#include "features/lessons/player/LessonCaptions.h"
#include "features/lessons/player/LessonRewards.h"
#include "features/lessons/player/LessonsVideoPlayerView.h"
#include "features/lessons/video-service/LessonPlayVO.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

struct SaveVideoProgressCommand : Command {
    Inject<IVLBackendService> backendService;
    Inject<IPlayerModel> playerModel;
    Inject<BackendErrorSignal> backendErrorSignal;

    // The id is taken by value, because the routine outlives the dispatch that started it and the
    // mediator may have moved on to another lesson by then.
    Routine Execute(std::string videoId, float progress) {
        // The model is updated before the wait, so that a reward check right after the screen
        // closes already sees the new progress, whatever the server answers.
        playerModel->UpdateVideoProgress(videoId, progress);
        playerModel->lastWatchedVideo = videoId; // As the server notes it too.
        const BackendResult result = co_await backendService->UpdateVideoProgress(videoId, progress);
        // A canceled call is not reported as an error.
        if (result != BackendResult::SUCCESS && result != BackendResult::CANCELED) backendErrorSignal->Dispatch(result);
    }
};

/// Plays, pauses and seeks the open lesson, saves how far it got, and leads on to the next.
class LessonsVideoPlayerMediator : public ScreenMediator<LessonsVideoPlayerView, NavigatorViewId::LESSON_VIDEO> {
    using Self = LessonsVideoPlayerMediator;

public:
    void OnRegister() override {
        OnTap(*this, view.backButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.nextLessonButton, &Self::OnNextLesson);
        OnTap(*this, view.playPauseButton, [this] { view.IsPaused() ? Play() : Pause(); });
        Listen(view.seekSliderHeldChanged, [this] {
            // Only the video is paused, not the view's paused state, so that OnReadyToGoOn() can
            // tell a held slider from a pause the player asked for and play on after the release.
            if (view.seekSlider.IsHeld()) video->Pause();
        });
        Listen(view.seekSlider.moved, [this] {
            view.ShowTime(video->duration());
            ShowCaption();
        });
        Listen(view.seekSlider.released, &Self::OnSeekEnd);

        Listen(navigatorEventSignal, [this](NavigatorEvent event) {
            // The flag outlasts the hiding by the rest of the frame, so the event counts even if
            // the screen was already hidden when this listener hears it.
            if ((event == NavigatorEvent::ESCAPE || event == NavigatorEvent::BACK_KEY) && isVisiting) OnBack();
        });
        Listen(updateViewSignal, &Self::OnNewLesson);
        Listen(video->frameChanged, [this](const Picture& frame) { view.videoScreen.SetPicture(frame); });
        // The video's news is for the lesson on screen, which wakes it.
        ListenFromNow(videoEventSignal, &Self::OnVideoEvent);
        ListenFromNow(videoLoadFailedSignal, [this] {
            if (view.IsShown()) StopWaiting();
        });
    }

private:
    void OnShow() override {
        audioService->AdjustVolume(0, IAudioService::musicFadeSeconds);
        analyticsService->ScreenVisit(AnalyticsScreen::lessons_play);
        view.Show();
        if (!view.IsPaused()) Play();
        // If the screen is shown again before the last loop has ended, that loop simply goes on,
        // and a second one would do its work twice.
        if (!isVisiting) Visit();
    }

    void OnHide() override {
        // Without this, a hide that comes when the screen is not open would close the video and
        // change the music's volume.
        if (!view.IsActive()) return;
        // Before the view is hidden, because OnVideoEvent() ignores the video's events, the one
        // that saves the progress included, once the view is not shown.
        CloseVideo();
        if (view.processing.IsActive()) StopWaiting();
        view.Hide();
        audioService->AdjustVolume(IAudioService::defaultMusicVolume, IAudioService::musicFadeSeconds);
    }

    /// Lasts to the end of the frame in which the screen is hidden.
    Routine Visit() {
        isVisiting = true;
        while (view.IsActive()) {
            // While the video stands still the slider belongs to the player, and the loop must not
            // pull it back.
            if (video->isPlaying()) {
                view.seekSlider.SetValue(video->GetProgress());
                ShowCaption();
            }
            co_await EndOfFrame();
        }
        isVisiting = false;
    }

    /// The back button and the back key alike, once the navigator has left the screen.
    Routine OnBack() {
        co_await EndOfFrame();
        // A view that is still active was not left by this event, so nothing is paid yet. Once it
        // is hidden, OnHide() has closed the video, and Pay() can go by the progress saved then.
        if (view.IsActive()) co_return;
        rewards.Pay();
        lessonsLoadedUpdateSignal->Dispatch();
    }

    void OnNewLesson(const LessonPlayVO& play) {
        lessons = play;
        // Queued at the start, not at the end: Pay() checks later whether enough was watched.
        // Lessons opened one after another with the next button gather here until the player
        // leaves.
        rewards.watchedVideos.push_back(play.currentLesson);
        // Before Reset(), which looks up the caption for the start of the video in the new
        // captions.
        captions = LessonCaptions::Of(play.currentLesson.videoId);
        Reset();
        view.ShowLesson(play.currentLesson, play.nextLesson && play.nextLesson->isLocked);
    }

    /// The caption of the moment on the slider, which the video follows.
    void ShowCaption() {
        // The slider runs from 0 to 1 and the duration is in milliseconds: 0.5 of a 120000 ms
        // video looks up 60000.
        const auto index = captions.IndexAt(view.seekSlider.Value() * video->duration());
        if (index == shownCaption) return;
        shownCaption = index;
        index ? view.ShowCaption(captions[*index]) : view.ClearCaption();
    }

    void Reset() {
        view.Reset();
        view.ClearCaption();
        // Forgotten together with the text. Otherwise a new lesson whose first caption has the
        // same index as the last one shown would seem unchanged and stay blank.
        shownCaption.reset();
        ShowCaption();
    }

    void OnNextLesson() {
        if (lessons.nextLesson && lessons.nextLesson->isLocked) return;
        CloseVideo();
        // After the last lesson the way leads back to the topics.
        if (!lessons.nextLesson) return loadTopicsViewSignal->Dispatch();
        // The waiting state set here lasts until StopWaiting(), which is called when the video
        // starts, fails to load or is left.
        view.processing.SetActive(true);
        appInfoModel->isVideoLoading = true;
        loadVideoSignal->Dispatch(*lessons.nextLesson);
    }

    void Play() {
        video->Play();
        view.SetPaused(false);
    }

    void Pause() {
        video->Pause();
        view.ShowTime(video->duration());
        view.SetPaused(true);
    }

    void OnSeekEnd(float position) {
        if (!video->isPrepared()) return;
        video->Seek(std::clamp(position, 0.0f, 1.0f) * video->duration());
        // If a seek is under way, its end comes as an event that leads to the same method. If not,
        // there is no such event to wait for.
        if (!video->isSeeking()) OnReadyToGoOn();
    }

    void OnReadyToGoOn() {
        view.buffering.SetActive(false);
        // A paused video stays paused after a seek, and one whose slider is held goes on only at
        // the release.
        if (view.IsPaused() || view.seekSlider.IsHeld()) return;
        // Playing on from the very end would start the video again.
        view.seekSlider.Value() < 1 ? Play() : OnFinished();
    }

    void OnFinished() {
        // Set to the very end first, because Pause() writes the time and SaveProgress() the
        // progress from the slider. A drag to the end comes through here as well as a video that
        // has played out.
        view.seekSlider.SetValue(1);
        Pause();
        // Now, because watching it again takes the slider back.
        SaveProgress();
        ReportLesson(AnalyticsContext::completed);
        // The exchange sets the flag as it reads it, so the event is sent only the first time.
        // With a lesson still to come, the flag is not touched.
        if (!lessons.nextLesson && !std::exchange(preferencesModel->isAllLessonsCompleted, true))
            analyticsService->Event(AnalyticsEventId::all_lessons_complete);
    }

    void OnVideoEvent(VideoEvent event) {
        Log::Info("VideoEventListener {}", ToString(event));
        if (!view.IsShown()) return;
        switch (event) {
        case VideoEvent::ReadyToPlay: return Play();
        case VideoEvent::FirstFrameReady: return ReportLesson(AnalyticsContext::started);
        case VideoEvent::Started: return StopWaiting();
        case VideoEvent::StartedBuffering:
        case VideoEvent::StartedSeeking: return view.buffering.SetActive(true);
        case VideoEvent::FinishedBuffering:
        case VideoEvent::FinishedSeeking: return OnReadyToGoOn();
        case VideoEvent::FinishedPlaying: return OnFinished();
        case VideoEvent::Closed: return SaveProgress();
        }
    }

    void StopWaiting() {
        // A seek may still be running when the wait for the video is over, and its sign then stays
        // on.
        view.buffering.SetActive(video->isSeeking());
        view.processing.SetActive(false);
        appInfoModel->isVideoLoading = false;
    }

    void CloseVideo() {
        // The Closed event saves the slider's position, which Reset() puts back to 0, so the video
        // must be closed first.
        video->Close();
        Reset();
    }

    void SaveProgress() {
        const std::string& videoId = lessons.currentLesson.videoId;
        const float progress = view.seekSlider.Value();
        // Progress only grows: with 0.8 stored, closing at 0.3 saves nothing, and closing after
        // OnFinished() does not send the 1 again.
        if (progress > playerModel->GetVideoProgress(videoId)) saveVideoProgressSignal->Dispatch(videoId, progress);
    }

    void ReportLesson(AnalyticsContext context) {
        analyticsService->Event(fmt::format("lesson_{}", lessons.currentLesson.overallIndex), context);
    }

    Inject<IVideoPlaybackService> video;
    Inject<IAudioService> audioService;
    Inject<IAnalyticsService> analyticsService;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateVideoLessonViewSignal> updateViewSignal;
    Inject<VideoEventSignal> videoEventSignal;
    Inject<VideoLoadFailedSignal> videoLoadFailedSignal;
    Inject<SaveVideoProgressSignal> saveVideoProgressSignal;
    Inject<LoadVideoSignal> loadVideoSignal;
    Inject<LoadTopicsViewSignal> loadTopicsViewSignal;
    Inject<LessonsLoadedUpdateSignal> lessonsLoadedUpdateSignal;

    LessonPlayVO lessons;
    LessonCaptions captions;
    /// What `view` shows, so that it is told only of a change.
    std::optional<std::size_t> shownCaption;
    LessonRewards rewards;
    bool isVisiting = false;
};

} // namespace

void BindLessonPlayer(Context& context) {
    context.BindCommand<SaveVideoProgressSignal, SaveVideoProgressCommand>();
    context.AddViewOnDemand<LessonsVideoPlayerView, LessonsVideoPlayerMediator>(
        Layer::Screens, {&Context::WakeOn<UpdateVideoLessonViewSignal>});
}

} // namespace Quorvex
