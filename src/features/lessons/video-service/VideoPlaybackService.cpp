#include "backend-client/Veltria.h"
#include "contracts/lessons/IVideoPlaybackService.h"
#include "contracts/lessons/LessonSignals.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "platform/storage/Files.h"
#include "platform/video/IVideoPlayer.h"

namespace Quorvex {
namespace {

constexpr char DOWNLOADED_VIDEO[] = "lesson-video.mp4";

/// Drives the device's video player, and turns what it reports into the game's signals.
class VideoPlaybackService : public IVideoPlaybackService, public Owner {
public:
    void Init() override {
        Listen(player->happened, &VideoPlaybackService::OnVideoEvent);
        Listen(player->frameChanged, &VideoPlaybackService::OnFrame);
    }

    void Prepare(const std::string& url) override {
        StopAllRoutines();
        player->Close();
        DownloadAndOpen(url);
    }

    void Close() override {
        StopAllRoutines();
        player->Close();
        videoEventSignal->Dispatch(VideoEvent::Closed);
    }

    void Play() override { player->Play(); }
    void Pause() override { player->Pause(); }
    void Seek(float time) override { player->Seek(time); }

    bool isPrepared() const override { return player->canPlay; }
    bool isPlaying() const override { return player->isPlaying; }
    bool isSeeking() const override { return player->isSeeking; }
    float duration() const override { return static_cast<float>(player->duration); }

    float GetProgress() const override {
        return player->duration > 0 ? static_cast<float>(player->currentTime / player->duration) : 0;
    }

private:
    /// Not streamed: the embedded server has no port, and the decoder fails on a shared server's stream.
    Routine DownloadAndOpen(std::string link) {
        const HttpResponse download = co_await veltria->Web.Get(link);
        if (!download.IsSuccess()) co_return videoLoadFailedSignal->Dispatch();

        const std::filesystem::path file = std::filesystem::absolute(Files::InProfile(DOWNLOADED_VIDEO));
        try {
            Files::Write(file, download.body);
        } catch (const std::exception& error) {
            Log::Error("The video could not be saved: {}", error.what());
            co_return videoLoadFailedSignal->Dispatch();
        }
        player->Open(file.string());
    }

    void OnVideoEvent(PlayerEvent event) {
        Log::Info("OnVideoEvent {}", ToString(event));
        if (event == PlayerEvent::Error) return videoLoadFailedSignal->Dispatch();
        videoEventSignal->Dispatch(ParseEnum<VideoEvent>(ToString(event)).value());
    }

    void OnFrame(const Picture& frame) { frameChanged.Dispatch(frame); }

    Inject<IVideoPlayer> player;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<VideoEventSignal> videoEventSignal;
    Inject<VideoLoadFailedSignal> videoLoadFailedSignal;
};

} // namespace

void BindVideoPlayback(Injector& injector) {
    injector.Bind<IVideoPlaybackService, VideoPlaybackService>();
}

} // namespace Quorvex
