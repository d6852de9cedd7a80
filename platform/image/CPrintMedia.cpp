#include "platform/image/CPrintMedia.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>

#include "platform/core/Utf8.h"
#include "platform/image/ImageFiles.h"

namespace {

constexpr int kIoBufferSize = 64 * 1024;
// A broken file could make the reading go on for long: the first frame must come within this
// many packets of the file.
constexpr int kMaxPackets = 4096;

struct FileSource {
    int fd = -1;
    std::uint64_t size = 0;
};

int ReadPacket(void* opaque, std::uint8_t* buffer, int size) {
    auto* source = static_cast<FileSource*>(opaque);
    for (;;) {
        ssize_t got = ::read(source->fd, buffer, static_cast<std::size_t>(size));
        if (got > 0)
            return static_cast<int>(got);
        if (got == 0)
            return AVERROR_EOF;
        if (errno != EINTR)
            return AVERROR(errno);
    }
}

std::int64_t SeekFile(void* opaque, std::int64_t offset, int whence) {
    auto* source = static_cast<FileSource*>(opaque);
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return static_cast<std::int64_t>(source->size);
    off_t at = ::lseek(source->fd, static_cast<off_t>(offset), whence);
    return at < 0 ? AVERROR(errno) : static_cast<std::int64_t>(at);
}

// Playlists and concatenation lists would make the demuxer open further files or addresses that
// the video file names: refused.
int RefuseOtherResources(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

struct IoDeleter {
    void operator()(AVIOContext* io) const {
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};
struct FormatDeleter {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerDeleter {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

void QuietLibraries() {
    static std::once_flag once;
    // Broken and unknown files are expected here; their complaints are not for the terminal.
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// The frame converted to RGBA at its display size.
bool ConvertFrame(const AVFrame& frame, AVRational aspect, CPixelBuffer& pixels) {
    int width = frame.width, height = frame.height;
    if (!CPixelBuffer::IsAcceptedSize(width, height) || frame.format < 0)
        return false;
    // Pixels that are not square (anamorphic video) are stretched to the display aspect.
    if (aspect.num > 0 && aspect.den > 0 && aspect.num != aspect.den) {
        const std::int64_t shown = static_cast<std::int64_t>(width) * aspect.num / aspect.den;
        if (shown >= width / 4 && shown <= std::int64_t{width} * 4 &&
            CPixelBuffer::IsAcceptedSize(shown, height))
            width = static_cast<int>(shown);
    }
    std::unique_ptr<SwsContext, ScalerDeleter> scaler(sws_getContext(
        frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), width, height, AV_PIX_FMT_RGBA,
        SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr));
    if (!scaler)
        return false;
    // The colour matrix and range the video declares (unknown: the library's default).
    const int* coefficients = sws_getCoefficients(frame.colorspace);
    const int sourceRange = frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0;
    sws_setColorspaceDetails(scaler.get(), coefficients, sourceRange, sws_getCoefficients(SWS_CS_DEFAULT), 1,
                             0, 1 << 16, 1 << 16);
    if (!pixels.Create(width, height))
        return false;
    std::uint8_t* target[4] = {pixels.Data(), nullptr, nullptr, nullptr};
    int targetStride[4] = {static_cast<int>(pixels.GetRowBytes()), 0, 0, 0};
    if (sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, target, targetStride) !=
        height) {
        pixels.Clear();
        return false;
    }
    // Video has no transparency.
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = pixels.Row(y);
        for (int x = 0; x < width; ++x)
            row[x * 4 + 3] = 255;
    }
    pixels.SetHasAlpha(false);
    return true;
}

} // namespace

bool CPrintMedia::GetFirstFrameBitmap(CPixelBuffer& frame) {
    frame.Clear();
    QuietLibraries();
    FileSource source;
    source.fd = OpenRegularFile(m_strPath, &source.size);
    if (source.fd < 0)
        return false;
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{source.fd};

    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (!buffer)
        return false;
    std::unique_ptr<AVIOContext, IoDeleter> io(
        avio_alloc_context(buffer, kIoBufferSize, 0, &source, ReadPacket, nullptr, SeekFile));
    if (!io) {
        av_free(buffer);
        return false;
    }
    AVFormatContext* opened = avformat_alloc_context();
    if (!opened)
        return false;
    opened->pb = io.get();
    opened->flags |= AVFMT_FLAG_CUSTOM_IO;
    opened->io_open = RefuseOtherResources;
    // The name serves the probing by extension only; the bytes come through the file opened above.
    const std::string name = ToUtf8(m_strPath);
    // Demuxers that open their inputs themselves (a concatenation list) inherit this list, which
    // names no protocol at all.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    const int result = avformat_open_input(&opened, name.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (result < 0)
        return false; // the context was freed by the failed call
    std::unique_ptr<AVFormatContext, FormatDeleter> format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return false;

    const AVCodec* decoder = nullptr;
    const int streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder)
        return false;
    AVStream* stream = format->streams[streamIndex];
    std::unique_ptr<AVCodecContext, CodecDeleter> codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0)
        return false;
    // Thumbnails are made on several threads already.
    codec->thread_count = 1;
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return false;

    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameDeleter> decoded(av_frame_alloc());
    if (!packet || !decoded)
        return false;
    auto receive = [&]() -> bool {
        if (avcodec_receive_frame(codec.get(), decoded.get()) < 0)
            return false;
        return ConvertFrame(*decoded, av_guess_sample_aspect_ratio(format.get(), stream, decoded.get()),
                            frame);
    };
    for (int packets = 0; packets < kMaxPackets; ++packets) {
        int result = av_read_frame(format.get(), packet.get());
        if (result < 0)
            break;
        if (packet->stream_index == streamIndex) {
            int sent = avcodec_send_packet(codec.get(), packet.get());
            av_packet_unref(packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN))
                continue; // a damaged packet; the next may decode
            if (receive())
                return true;
        } else {
            av_packet_unref(packet.get());
        }
    }
    // The decoder may hold the frame back until the end of the input (short files).
    avcodec_send_packet(codec.get(), nullptr);
    return receive();
}
