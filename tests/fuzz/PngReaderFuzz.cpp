// libFuzzer target of the PNG reader: any bytes as a PNG file. A picture that is read must have
// exactly the pixels its header declares, and reducing it to a thumbnail must work; anything
// else must be refused without a crash, a sanitizer finding or a leak.

#include "platform/image/PixelScaling.h"
#include "platform/image/PngReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CPixelBuffer pixels;
    const PngStatus status = DecodePng(data, size, pixels);
    if (status != PngStatus::Ok) {
        if (!pixels.IsEmpty())
            std::abort();
        return 0;
    }
    if (pixels.GetByteCount() != static_cast<std::size_t>(pixels.GetWidth()) * pixels.GetHeight() * 4)
        std::abort();
    const PixelSize place = ThumbnailSize(pixels.GetWidth(), pixels.GetHeight(), 24, 24);
    CPixelBuffer thumbnail;
    if (!ScalePixels(pixels, place.width, place.height, thumbnail))
        std::abort();
    pixels.PremultiplyAlpha();
    return 0;
}
