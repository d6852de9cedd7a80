#pragma once
// The hand-over between the pixel buffers of the image decoders and the toolkit's images, and the
// toolkit's decoder of the picture formats that the program's own reader leaves alone.

#include <wx/image.h>

#include "platform/image/CPixelBuffer.h"

// The pixels as an image: colour bytes, and an alpha plane when the pixels have alpha. Not valid
// for empty pixels.
wxImage ImageFromPixels(const CPixelBuffer& pixels);
// The image as pixels (alpha 255 where the image has none); false for an image that is not valid.
bool PixelsFromImage(const wxImage& image, CPixelBuffer& pixels);

// Reads any picture file the toolkit's image handlers read (JPEG, GIF, TIFF, BMP, every PNG),
// quietly; usable from worker threads once the handlers are registered.
bool DecodePictureFileWithToolkit(const std::wstring& path, CPixelBuffer& pixels);
// Registers the image handlers and installs DecodePictureFileWithToolkit as the picture loader's
// general decoder (platform/image/PictureLoader.h).
void InstallToolkitPictureDecoder();
// A picture file through the picture loader, as an image; not valid when it cannot be read.
wxImage LoadPictureImage(const wxString& path);
