#pragma once
// The one way the program reads picture files into pixels: PNG files through the program's own
// reader, JPEG files through libjpeg, every other format (GIF, TIFF, BMP, and the PNG and JPEG
// files those readers leave alone) through the general decoder that the user interface installs
// at start. Usable from any thread.

#include <string>

#include "platform/image/CPixelBuffer.h"
#include "platform/image/PixelScaling.h"

// The general decoder: true when it read the file into pixels.
using PictureFileDecoder = bool (*)(const std::wstring& path, CPixelBuffer& pixels);

// Installs the general decoder (null: PNG files only); returns the previous one. Install it
// before any thread loads pictures.
PictureFileDecoder SetPictureFileDecoder(PictureFileDecoder decoder);

// Reads the regular file at path; false, with pixels empty, when no decoder reads it. With a
// place (both sides positive) the picture may come reduced, as long as it stays at least as
// large as its thumbnail in that place (ThumbnailSize).
bool LoadPictureFile(const std::wstring& path, CPixelBuffer& pixels, PixelSize place = {});
