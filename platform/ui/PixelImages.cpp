/*
 * Copies pictures between four-byte pixel buffers and wxImage, which keeps colour and alpha in
 * separate planes. The toolkit's decoder loads a file into a wxImage and turns that into pixels;
 * LoadPictureImage runs the other way, taking pixels from the picture loader and making a wxImage
 * of them. The registry joins the two, since it holds the decoder that is lent to the loader.
 */
#include "platform/ui/PixelImages.h"

#include <cstring>
#include <optional>

#include <wx/log.h>

#include "platform/core/Registry.h"
#include "platform/files/PathHelpers.h"
#include "platform/image/PictureLoader.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/WxPaths.h"

wxImage ImageFromPixels(const CPixelBuffer& pixels) {
    if (pixels.IsEmpty())
        return wxImage();
    wxImage image = ImageFromPixels(gfx::PixelImage{pixels.GetWidth(), pixels.GetHeight(),
                                                    static_cast<int>(pixels.GetRowBytes()), pixels.Data()});
    // A picture without transparency needs no alpha plane.
    if (!pixels.HasAlpha())
        image.ClearAlpha();
    return image;
}

bool PixelsFromImage(const wxImage& image, CPixelBuffer& pixels) {
    // Cleared first, so that a false result never leaves an earlier picture in the buffer.
    pixels.Clear();
    if (!image.IsOk() || !pixels.Create(image.GetWidth(), image.GetHeight()))
        return false;
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    // A mask colour (GIF, some BMP files) is transparency too.
    const bool mask = !alpha && image.HasMask();
    const unsigned char mr = mask ? image.GetMaskRed() : 0, mg = mask ? image.GetMaskGreen() : 0,
                        mb = mask ? image.GetMaskBlue() : 0;
    std::uint8_t* target = pixels.Data();
    const std::size_t count = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    for (std::size_t i = 0; i < count; ++i, target += 4, rgb += 3) {
        std::memcpy(target, rgb, 3);
        // Alpha comes from the plane if there is one; otherwise a pixel of exactly the mask colour
        // gets 0 and the rest 255.
        target[3] = alpha ? alpha[i] : (mask && rgb[0] == mr && rgb[1] == mg && rgb[2] == mb ? 0 : 255);
    }
    pixels.SetHasAlpha(alpha != nullptr || mask);
    return true;
}

namespace {

class CToolkitPictureDecoder final : public IPictureFileDecoder {
public:
    bool DecodePictureFile(const std::wstring& path, CPixelBuffer& pixels) override {
        wxLogNull quiet; // an unreadable file is reported by the result only
        wxImage image;
        if (!image.LoadFile(WxFromPath(ToFileSystemPath(path)), wxBITMAP_TYPE_ANY))
            return false;
        return PixelsFromImage(image, pixels);
    }
};

} // namespace

IPictureFileDecoder& ToolkitPictureDecoder() {
    static CToolkitPictureDecoder decoder;
    // Loading with wxBITMAP_TYPE_ANY tries only registered handlers, so they must be in place
    // before the decoder is used.
    EnsureImageHandlers();
    return decoder;
}

wxImage LoadPictureImage(const wxString& path) {
    // Declared at function level so that a registration made here lasts until the pixels are
    // loaded and ends on return.
    std::optional<TScopedRegistration<IPictureFileDecoder>> lent;
    if (!TRegistry<IPictureFileDecoder>::Get())
        lent.emplace(&ToolkitPictureDecoder());
    CPixelBuffer pixels;
    if (path.empty() || !LoadPictureFile(path.ToStdWstring(), pixels))
        return wxImage();
    return ImageFromPixels(pixels);
}
