#include "platform/image/PictureLoader.h"

#include <cstdint>
#include <unistd.h>

#include "platform/core/Registry.h"
#include "platform/image/ImageFiles.h"
#include "platform/image/JpegReader.h"
#include "platform/image/PixelScaling.h"
#include "platform/image/PngReader.h"

namespace {

// The file starts like a PNG or a JPEG file and the program's own reader of it reads it.
bool ReadOwnFormats(const std::wstring& path, CPixelBuffer& pixels, PixelSize place) {
    FilePtr file = OpenRegularFileStream(path);
    if (!file)
        return false;
    std::uint8_t head[8];
    const std::size_t size = std::fread(head, 1, sizeof head, file.get());
    if (HasJpegSignature(head, size)) {
        file.reset();
        return ReadJpegFile(path, pixels, place);
    }
    if (!HasPngSignature(head, size))
        return false;
    std::rewind(file.get());
    CPngFileInput input(file.get());
    if (place.width <= 0 || place.height <= 0)
        return DecodePng(input, pixels) == PngStatus::Ok;
    // Reduced while it is read: the whole picture is never held.
    CThumbnailRows rows(pixels, place);
    if (DecodePng(input, rows) == PngStatus::Ok)
        return true;
    pixels.Clear();
    return false;
}

} // namespace

bool LoadPictureFile(const std::wstring& path, CPixelBuffer& pixels, PixelSize place) {
    pixels.Clear();
    if (ReadOwnFormats(path, pixels, place))
        return true;
    IPictureFileDecoder* decoder = TRegistry<IPictureFileDecoder>::Get();
    if (!decoder)
        return false;
    // The general decoder reads any path; only regular files are handed to it.
    if (int fd = OpenRegularFile(path); fd >= 0)
        ::close(fd);
    else
        return false;
    if (decoder->DecodePictureFile(path, pixels) && !pixels.IsEmpty())
        return true;
    pixels.Clear();
    return false;
}
