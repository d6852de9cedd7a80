/*
 * Makes test media on disk: WritePicture draws a shaded picture pixel by pixel, and MakeSixtyMedia
 * calls it for all but four of its sixty slots, which hold a video, a document, a sound and a
 * missing file. Tests pick media by position, so the slots must keep their order and kind.
 */
#include "tests/dialogs/media/MediaFixtures.h"

#include <wx/image.h>

#include "platform/ui/PictureResources.h"
#include "tests/support/MediaTools.h"

bool WritePicture(const std::filesystem::path& path, int width, int height, const wxColour& colour) {
    EnsureImageHandlers();
    wxImage image(width, height);
    unsigned char* data = image.GetData();
    const double cx = width * 0.35, cy = height * 0.35, r = std::min(width, height) * 0.18;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Falls from 1.0 in the top row to just above 0.55 in the last: row 100 of 200 gives
            // 0.775, which turns a red of 200 into about 155.
            const double shade = 1.0 - 0.45 * y / height;
            const bool disc = (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r;
            // Three bytes a pixel, rows without padding; y is widened first so that the product is
            // not computed in int.
            unsigned char* p = data + (static_cast<std::size_t>(y) * width + x) * 3;
            p[0] = disc ? 250 : static_cast<unsigned char>(colour.Red() * shade);
            p[1] = disc ? 240 : static_cast<unsigned char>(colour.Green() * shade);
            p[2] = disc ? 200 : static_cast<unsigned char>(colour.Blue() * shade);
        }
    const std::string file = path.string();
    const bool jpeg = path.extension() == ".jpg";
    if (jpeg)
        image.SetOption(wxIMAGE_OPTION_QUALITY, 90);
    return image.SaveFile(wxString::FromUTF8(file), jpeg ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG);
}

std::vector<std::wstring> MakeSixtyMedia(const std::filesystem::path& folder) {
    std::vector<std::wstring> paths;
    const wxColour colours[] = {wxColour(200, 60, 50),  wxColour(60, 140, 200), wxColour(70, 170, 90),
                                wxColour(210, 160, 40), wxColour(140, 80, 180), wxColour(40, 160, 160),
                                wxColour(220, 110, 150)};
    for (int i = 0; i < 60; ++i) {
        std::filesystem::path path;
        if (i == 4) {
            path = folder / "wedding.avi";
            MakeColourVideo(path, 160, 120, {0x2040E0, 0xE04020}, "mpeg4", "yuv420p");
        } else if (i == 7) {
            path = folder / "letter.pdf";
            std::FILE* file = std::fopen(path.c_str(), "w");
            if (file) {
                std::fputs("%PDF-1.4\n", file);
                std::fclose(file);
            }
        } else if (i == 9) {
            path = folder / "voice.wav";
            RunProgram({"ffmpeg", "-nostdin", "-y", "-f", "lavfi", "-i", "sine=duration=0.2", path.string()});
        } else if (i == 12) {
            path = folder / "lost.jpg"; // never written
        } else {
            // Shape, format and colour follow from the index: 10 gives a 240 x 320 photo-10.png in
            // colours[3], as 10 % 3 is 1, 10 is even and 10 % 7 is 3.
            const bool tall = i % 3 == 1;
            path = folder / ("photo-" + std::to_string(i) + (i % 2 ? ".jpg" : ".png"));
            WritePicture(path, tall ? 240 : 320, tall ? 320 : 200, colours[i % 7]);
        }
        // Slot 12 is added too although it has no file, so that position i stays medium i.
        paths.push_back(path.wstring());
    }
    return paths;
}
