/*
 * Encodes pictures into an MP4 through FFmpeg, with every time counted in milliseconds. The
 * constructor opens encoder and file, Add converts one picture and sends it, and Drain moves
 * finished packets from encoder to file. The encoder may hold pictures back, so a packet finds its
 * duration by its start time, not by the Add call that released it. Finish must come last: it
 * flushes the encoder, writes the index and renames the ".part" file. Until then the destructor
 * treats the film as abandoned and deletes that file.
 */
#include "render-lesson/Film.h"

#include <QImage>
#include <fmt/format.h>

#include <filesystem>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Quorvex::Lessons {
namespace {

constexpr AVRational MILLISECONDS = {1, 1000};
// Counted in frames, not time: 50 frames at the nominal 25 a second make two seconds.
constexpr int KEY_FRAME_EVERY = 50;

// FFmpeg reports failure as a negative number; zero and positive results both count as success.
void Check(int result, const std::string& what) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(fmt::format("cannot {}: {}", what, reason));
}

/// H.264 where the system's libraries can write it, else the older MPEG-4 part 2.
const AVCodec* Encoder() {
    for (const AVCodecID id : {AV_CODEC_ID_H264, AV_CODEC_ID_MPEG4})
        if (const AVCodec* codec = avcodec_find_encoder(id)) return codec;
    throw std::runtime_error("no video encoder is available");
}

} // namespace

struct Film::Codec {
    AVFormatContext* file = nullptr;
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();

    // Also runs when the Film constructor throws halfway, so the pointers may still be null. The
    // output must be closed before its context is freed, because pb is reached through that
    // context.
    ~Codec() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        sws_freeContext(scaler);
        avcodec_free_context(&encoder);
        if (file && file->pb) avio_closep(&file->pb);
        avformat_free_context(file);
    }
};

Film::Film(const std::string& path, int width, int height) : path(path), codec(std::make_unique<Codec>()) {
    av_log_set_level(AV_LOG_ERROR); // The encoder's statistics are no business of the build's output.
    const std::string partial = path + ".part";
    Check(avformat_alloc_output_context2(&codec->file, nullptr, "mp4", partial.c_str()), "make an MP4 file");
    const AVCodec* encoder = Encoder();
    codec->encoder = avcodec_alloc_context3(encoder);
    AVCodecContext& settings = *codec->encoder;
    settings.width = width;
    settings.height = height;
    settings.pix_fmt = AV_PIX_FMT_YUV420P;
    settings.time_base = MILLISECONDS;
    settings.framerate = {25, 1};
    settings.gop_size = KEY_FRAME_EVERY;
    settings.max_b_frames = 0; // Frames leave in the order they came, so each keeps its own duration.
    settings.thread_count = 1; // The build renders the lessons side by side.
    // MP4 wants the codec's parameters once in the file's header, not before each key frame. The
    // encoder reads this flag when it opens, so it must be set by then.
    if (codec->file->oformat->flags & AVFMT_GLOBALHEADER) settings.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (encoder->id == AV_CODEC_ID_H264) {
        av_opt_set(settings.priv_data, "preset", "slow", 0);
        av_opt_set(settings.priv_data, "tune", "animation", 0);
        av_opt_set(settings.priv_data, "crf", "23", 0);
    } else {
        // Equal limits pin the quantiser, which keeps quality steady and lets the bit rate vary.
        settings.qmin = settings.qmax = 4;
    }
    Check(avcodec_open2(codec->encoder, encoder, nullptr), "open the encoder");

    codec->stream = avformat_new_stream(codec->file, nullptr);
    codec->stream->time_base = MILLISECONDS;
    Check(avcodec_parameters_from_context(codec->stream->codecpar, codec->encoder), "describe the stream");
    Check(avio_open(&codec->file->pb, partial.c_str(), AVIO_FLAG_WRITE), "open " + partial);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0); // The index first, so a player reads it before the frames.
    // The muxer may replace the stream's time base here, which is why Drain rescales every packet.
    // The options are freed before the result is checked, so a throw cannot leak them.
    const int written = avformat_write_header(codec->file, &options);
    av_dict_free(&options);
    Check(written, "write the header");

    // The buffer's size is worked out from these three fields, so they must be set first.
    codec->frame->format = settings.pix_fmt;
    codec->frame->width = width;
    codec->frame->height = height;
    Check(av_frame_get_buffer(codec->frame, 0), "make a frame");
    codec->scaler = sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, settings.pix_fmt, SWS_BICUBIC,
                                   nullptr, nullptr, nullptr);
}

Film::~Film() {
    const bool isFinished = !codec;
    codec.reset();
    if (!isFinished) std::filesystem::remove(path + ".part");
}

// The picture must have the size given to the constructor, since scaler and frame were made for
// it.
void Film::Add(const QImage& picture, int milliseconds) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // The encoder may still refer to the previous picture's buffer; this gives the frame a new one
    // in that case, so a queued picture is not painted over.
    Check(av_frame_make_writable(codec->frame), "write a frame");
    const uint8_t* source[] = {pixels.constBits()};
    const int stride[] = {static_cast<int>(pixels.bytesPerLine())};
    sws_scale(codec->scaler, source, stride, 0, pixels.height(), codec->frame->data, codec->frame->linesize);
    codec->frame->pts = elapsed;
    // Pictures of 800 and 320 ms start at 0 and 800 and leave elapsed at 1120. Each must last
    // longer than 0 ms, or the next would share its start and overwrite this entry.
    durations[elapsed] = milliseconds;
    elapsed += milliseconds;
    Check(avcodec_send_frame(codec->encoder, codec->frame), "encode a frame");
    Drain(false);
}

void Film::Finish() {
    Check(avcodec_send_frame(codec->encoder, nullptr), "end the film");
    Drain(true);
    Check(av_write_trailer(codec->file), "write the index");
    // Closes the file before the rename, and the null codec tells the destructor that nothing is
    // left to delete.
    codec.reset();
    std::filesystem::rename(path + ".part", path);
}

void Film::Drain(bool isLast) {
    while (true) {
        const int result = avcodec_receive_packet(codec->encoder, codec->packet);
        // EAGAIN means that the encoder wants another picture first. The end of the stream is
        // expected only after the null frame that Finish sends; at any other time it is an error.
        if (result == AVERROR(EAGAIN) || (isLast && result == AVERROR_EOF)) return;
        Check(result, "encode a frame");
        // Must precede the rescaling, since the map's keys are in milliseconds.
        codec->packet->duration = durations.at(codec->packet->pts);
        codec->packet->stream_index = codec->stream->index;
        av_packet_rescale_ts(codec->packet, MILLISECONDS, codec->stream->time_base);
        Check(av_interleaved_write_frame(codec->file, codec->packet), "write a frame");
    }
}

} // namespace Quorvex::Lessons
