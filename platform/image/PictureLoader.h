#pragma once
// The one way the program reads picture files into pixels: PNG files through the program's own
// reader, JPEG files through libjpeg, every other format (GIF, TIFF, BMP, and the PNG and JPEG
// files those readers leave alone) through the general decoder that the user interface lends
// (TScopedRegistration<IPictureFileDecoder>, platform/core/Registry.h) while it runs. Usable
// from any thread.

#include <string>

#include "platform/image/CPixelBuffer.h"
#include "platform/image/PixelScaling.h"

// The general decoder. Without one lent, only the files the program's own readers read load.
class IPictureFileDecoder {
public:
    virtual ~IPictureFileDecoder() = default;
    // True when it read the file into pixels. Called from any thread while it is lent: the owner
    // stops the threads that load pictures before it withdraws it.
    virtual bool DecodePictureFile(const std::wstring& path, CPixelBuffer& pixels) = 0;
};

// Reads the regular file at path; false, with pixels empty, when no decoder reads it. With a
// place (both sides positive) the picture may come reduced, as long as it stays at least as
// large as its thumbnail in that place (ThumbnailSize).
bool LoadPictureFile(const std::wstring& path, CPixelBuffer& pixels, PixelSize place = {});
