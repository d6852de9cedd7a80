#pragma once
// The hand-over between the pixel buffers of the image decoders and the toolkit's images, and the
// toolkit's decoder of the picture formats that the program's own reader leaves alone.

#include <wx/image.h>

#include "platform/image/CPixelBuffer.h"

class IPictureFileDecoder;

// The pixels as an image: colour bytes, and an alpha plane when the pixels have alpha. Not valid
// for empty pixels.
wxImage ImageFromPixels(const CPixelBuffer& pixels);
// The image as pixels (alpha 255 where the image has none); false for an image that is not valid.
bool PixelsFromImage(const wxImage& image, CPixelBuffer& pixels);

// The toolkit's decoder for the picture loader (platform/image/PictureLoader.h): any picture file
// the image handlers read (JPEG, GIF, TIFF, BMP, every PNG), quietly; usable from worker threads.
// The image handlers are registered when it is first asked for. StartUserInterface lends it.
IPictureFileDecoder& ToolkitPictureDecoder();
// A picture file through the picture loader, as an image; not valid when it cannot be read.
// Without a decoder lent, the toolkit's serves this one call.
wxImage LoadPictureImage(const wxString& path);
