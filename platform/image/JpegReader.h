#pragma once
// JPEG pictures through libjpeg: grey and colour pictures into RGBA pixels. A thumbnail needs no
// more than a small picture, and the decoder can deliver one directly (at a half, a quarter or
// an eighth of the size) far faster than the whole: the reader takes the smallest of these that
// is still at least as large as asked.

#include <cstddef>
#include <string>

#include "platform/image/CPixelBuffer.h"
#include "platform/image/PixelScaling.h"

// The bytes begin like a JPEG file (a start-of-image marker and another marker).
bool HasJpegSignature(const void* data, std::size_t size);

// Reads the JPEG file at path; with a place (both sides positive) the picture may come reduced,
// as long as it stays at least as large as its thumbnail in that place (ThumbnailSize). False,
// with pixels empty, for a file the reader cannot read (not JPEG, broken, CMYK, too large).
bool ReadJpegFile(const std::wstring& path, CPixelBuffer& pixels, PixelSize place = {});
