#include "platform/video/VideoPlayer.h"

#include "core/Log.h"
#include "platform/Application.h"
#include "platform/qt/Runtime.h"

#include <QAudioOutput>
#include <QDeadlineTimer>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace Quorvex {
namespace {

constexpr int OPEN_LIMIT_MS = 20'000;

/// The decoder announces no end of a seek but the next frame, and a seek to the very end may bring none.
constexpr int FRAME_LIMIT_MS = 1000;

} // namespace

struct VideoPlayer::Decoder {
    QObject inbox; ///< Brings the sink's signal from the decoding thread to this one.
    QVideoSink sink;
    std::optional<QAudioOutput> speaker;
    QMediaPlayer player;

    QVideoFrame newFrame;
    Picture shownFrame;
    bool isBuffering = false;

    /// Both run while the video opens and while a frame is awaited.
    std::optional<Clock::Hold> hold;
    QDeadlineTimer patience;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(const std::string& location) {
    Close();
    Runtime::Get();

    decoder = std::make_unique<Decoder>();
    QObject::connect(&decoder->sink, &QVideoSink::videoFrameChanged, &decoder->inbox,
                     [&newFrame = decoder->newFrame](const QVideoFrame& frame) { newFrame = frame; });
    decoder->player.setVideoSink(&decoder->sink);
    if (!Application::IsHeadless()) decoder->player.setAudioOutput(&decoder->speaker.emplace());

    const QString text = QString::fromStdString(location);
    // Under heavy load the media backend can deadlock inside this call: its first seek waits for its own decoder
    // thread, which is adding the video's stream and waits for the seek. Nothing of ours runs meanwhile.
    decoder->player.setSource(location.starts_with('/') ? QUrl::fromLocalFile(text) : QUrl(text));
    decoder->hold.emplace();
    decoder->patience.setRemainingTime(OPEN_LIMIT_MS);
    EveryFrame(&VideoPlayer::Update);
}

void VideoPlayer::Close() {
    CancelAll();
    decoder.reset();
    canPlay = isPlaying = isSeeking = false;
    currentTime = duration = 0;
}

void VideoPlayer::Play() {
    if (!canPlay || isPlaying) return;
    if (currentTime >= duration) AwaitFrameAt(0);
    if (!Clock::IsVirtual()) decoder->player.play();
    isPlaying = true;
    Report(PlayerEvent::Started);
}

void VideoPlayer::Pause() {
    // Pausing a decoder that has reached the end would bring back the first frame.
    if (!isPlaying) return;
    decoder->player.pause();
    isPlaying = false;
}

void VideoPlayer::Seek(double time) {
    if (!canPlay) return;
    isSeeking = true;
    AwaitFrameAt(std::clamp(time, 0.0, duration));
    Report(PlayerEvent::StartedSeeking);
}

void VideoPlayer::Update() {
    const bool failed = decoder->player.error() != QMediaPlayer::NoError;
    if (failed || (!canPlay && decoder->patience.hasExpired())) {
        Log::Error("The video cannot be played: {}", decoder->player.errorString().toStdString());
        Close();
        return Report(PlayerEvent::Error);
    }
    if (!canPlay) return UpdateOpening();

    if (decoder->hold && (decoder->newFrame.isValid() || decoder->patience.hasExpired())) {
        decoder->hold.reset();
        if (std::exchange(isSeeking, false)) Report(PlayerEvent::FinishedSeeking);
    }
    if (isPlaying && !decoder->hold) UpdatePlayback();
    if (decoder->newFrame.isValid()) ShowNewFrame();
}

void VideoPlayer::UpdateOpening() {
    if (decoder->player.mediaStatus() == QMediaPlayer::LoadingMedia || decoder->player.duration() <= 0) return;
    canPlay = true;
    duration = static_cast<double>(decoder->player.duration());
    AwaitFrameAt(0);
    Report(PlayerEvent::ReadyToPlay);
}

void VideoPlayer::UpdatePlayback() {
    const QMediaPlayer::MediaStatus status = decoder->player.mediaStatus();
    if (Clock::IsVirtual()) {
        currentTime = std::min(duration, currentTime + 1000.0 * Clock::UnscaledDeltaTime());
        if (Clock::IsNewSecond() && currentTime < duration) AwaitFrameAt(currentTime);
    } else {
        currentTime = status == QMediaPlayer::EndOfMedia ? duration : static_cast<double>(decoder->player.position());
    }

    const bool isStalled = status == QMediaPlayer::StalledMedia;
    if (std::exchange(decoder->isBuffering, isStalled) != isStalled)
        Report(isStalled ? PlayerEvent::StartedBuffering : PlayerEvent::FinishedBuffering);

    if (currentTime < duration) return;
    isPlaying = false;
    Report(PlayerEvent::FinishedPlaying);
}

void VideoPlayer::ShowNewFrame() {
    const Picture frame = Picture::FromImage(std::exchange(decoder->newFrame, {}).toImage());
    if (!frame) return;
    if (!std::exchange(decoder->shownFrame, frame)) Report(PlayerEvent::FirstFrameReady);
    frameChanged.Dispatch(frame);
}

void VideoPlayer::AwaitFrameAt(double time) {
    currentTime = time;
    // A stopped player decodes nothing; a paused one shows the frame that it stands on.
    if (decoder->player.playbackState() == QMediaPlayer::StoppedState) decoder->player.pause();
    decoder->player.setPosition(static_cast<qint64>(time));
    decoder->hold.emplace();
    decoder->patience.setRemainingTime(FRAME_LIMIT_MS);
}

void VideoPlayer::Report(PlayerEvent event) {
    Delay(0, [this, event] { happened.Dispatch(event); });
}

} // namespace Quorvex
