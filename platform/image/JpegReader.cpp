/*
 * Decodes JPEG files to opaque RGBA through libjpeg, letting the decoder itself reduce the picture
 * when only a thumbnail is wanted. ReadJpegFile opens the file and owns the stream; Decode runs
 * the library on it and returns through one setjmp point whenever the library reports an error.
 */
#include "platform/image/JpegReader.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "platform/image/ImageFiles.h"

namespace {

struct ErrorManager {
    // Must stay the first member: OnError casts the library's pointer to base back to the whole
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Any error of the library ends the decoding (the library would otherwise end the program).
[[noreturn]] void OnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings are swallowed without a jump, so data the library can recover from still gives a
// picture.
void Quiet(j_common_ptr, int) {}
void QuietMessage(j_common_ptr) {}

// The largest reduction (1, 2, 4 or 8) that keeps the picture at least as large as its thumbnail.
unsigned ReductionFor(unsigned width, unsigned height, PixelSize place) {
    if (place.width <= 0 || place.height <= 0)
        return 1;
    const PixelSize atLeast =
        ThumbnailSize(static_cast<int>(width), static_cast<int>(height), place.width, place.height);
    // For 1000x750 in a 256x256 place the thumbnail is 256x192: a half (500x375) is large enough,
    // a quarter (250x188) is too narrow, so 2 is chosen.
    unsigned chosen = 1;
    for (unsigned denominator : {2u, 4u, 8u}) {
        // Rounded up, as libjpeg rounds its reduced output size.
        const unsigned w = (width + denominator - 1) / denominator,
                       h = (height + denominator - 1) / denominator;
        if (w >= static_cast<unsigned>(atLeast.width) && h >= static_cast<unsigned>(atLeast.height))
            chosen = denominator;
    }
    return chosen;
}

// The decoding proper; no object with a destructor lives across the jump back from an error.
bool Decode(std::FILE* file, CPixelBuffer& pixels, PixelSize place) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = Quiet;
    errors.base.output_message = QuietMessage;
    // Set before the first library call that can fail, since OnError jumps here.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        pixels.Clear();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (!CPixelBuffer::IsAcceptedSize(info.image_width, info.image_height) ||
        (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
         info.jpeg_color_space != JCS_RGB)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // This libjpeg-turbo format fills the fourth byte with 255, which agrees with
    // SetHasAlpha(false) below.
    info.out_color_space = JCS_EXT_RGBA;
    info.scale_num = 1;
    info.scale_denom = ReductionFor(info.image_width, info.image_height, place);
    jpeg_start_decompress(&info);
    // The reduced output size is known only after jpeg_start_decompress.
    if (!pixels.Create(static_cast<int>(info.output_width), static_cast<int>(info.output_height))) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.Row(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    pixels.SetHasAlpha(false);
    return true;
}

} // namespace

bool HasJpegSignature(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The size is tested first, so a shorter buffer is not read past its end.
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool ReadJpegFile(const std::wstring& path, CPixelBuffer& pixels, PixelSize place) {
    pixels.Clear();
    FilePtr file = OpenRegularFileStream(path);
    return file && Decode(file.get(), pixels, place);
}
