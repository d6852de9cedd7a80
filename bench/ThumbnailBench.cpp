// Thumbnails of a folder of large photographs: 100 pictures of 3000 x 2000 pixels, as JPEG and
// as PNG files, made by the thumbnail cache on its worker threads (each picture read, reduced
// once to the cell of the thumbnail view and kept), the way the media thumbnail view asks for
// them. Each iteration starts from an empty cache and ends when the last thumbnail is made.
// Prints the time for the 100 thumbnails and the pictures per second; the single-thread times of
// one thumbnail and of reading one whole picture show what the workers share.

#include "platform/core/Registry.h"
#include "platform/image/CThumbnailCache.h"
#include "platform/image/PictureLoader.h"
#include "platform/ui/PixelImages.h"

#include <benchmark/benchmark.h>

#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kPictures = 100;
constexpr int kWidth = 3000;
constexpr int kHeight = 2000;
// Distinct pictures per format; the others are copies under other names.
constexpr int kDistinct = 4;

// A photograph-like picture: smooth shading in two directions with fine grain.
wxImage MakePhoto(unsigned seed) {
    wxImage image(kWidth, kHeight);
    unsigned char* p = image.GetData();
    unsigned state = seed * 2654435761u + 7;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = static_cast<int>(state >> 28) - 8;
            const int r = 40 + x * 160 / kWidth + grain, g = 60 + y * 140 / kHeight + grain,
                      b = 200 - (x + y) * 120 / (kWidth + kHeight) + grain + static_cast<int>(seed * 10);
            *p++ = static_cast<unsigned char>(std::clamp(r, 0, 255));
            *p++ = static_cast<unsigned char>(std::clamp(g, 0, 255));
            *p++ = static_cast<unsigned char>(std::clamp(b, 0, 255));
        }
    return image;
}

class PhotoFolder {
public:
    PhotoFolder() {
        std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_folder = pattern;
        for (const char* extension : {".jpg", ".png"}) {
            const bool jpeg = std::string(extension) == ".jpg";
            std::vector<std::wstring>& paths = jpeg ? m_jpeg : m_png;
            for (int i = 0; i < kPictures; ++i) {
                const fs::path path = m_folder / ("photo-" + std::to_string(i) + extension);
                if (i < kDistinct) {
                    wxImage photo = MakePhoto(static_cast<unsigned>(i));
                    photo.SetOption(wxIMAGE_OPTION_QUALITY, 90);
                    photo.SaveFile(wxString::FromUTF8(path.string()),
                                   jpeg ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG);
                } else {
                    fs::copy_file(m_folder / ("photo-" + std::to_string(i % kDistinct) + extension), path);
                }
                paths.push_back(path.wstring());
            }
        }
    }
    ~PhotoFolder() {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
    const std::vector<std::wstring>& Paths(bool jpeg) const { return jpeg ? m_jpeg : m_png; }

private:
    // The toolkit reads what the own readers leave alone, as in the program; asking for it also
    // registers the image handlers that write the photos.
    TScopedRegistration<IPictureFileDecoder> m_decoder{&ToolkitPictureDecoder()};
    fs::path m_folder;
    std::vector<std::wstring> m_jpeg, m_png;
};

const PhotoFolder& Photos() {
    static const PhotoFolder photos;
    return photos;
}

// A thumbnail cell at 100 % (96 pixels) and at 200 % display scaling (192 pixels); the workers
// the cache chooses (0), or one, to show what they share.
void BM_HundredThumbnails(benchmark::State& state) {
    const bool jpeg = state.range(0) == 0;
    const int side = static_cast<int>(state.range(1));
    const auto& paths = Photos().Paths(jpeg);
    CThumbnailCache cache(static_cast<int>(state.range(2)));
    auto client = std::make_shared<CThumbnailCache::Client>([] {});
    for (auto _ : state) {
        cache.Clear();
        for (const std::wstring& path : paths) {
            CThumbnailCache::Thumbnail thumbnail;
            cache.Get({path, ThumbnailSource::Picture, side, side}, client, thumbnail);
        }
        cache.WaitUntilIdle();
    }
    // Every thumbnail was made.
    for (const std::wstring& path : paths) {
        CThumbnailCache::Thumbnail thumbnail;
        if (cache.Get({path, ThumbnailSource::Picture, side, side}, client, thumbnail) !=
            CThumbnailCache::State::Ready) {
            state.SkipWithError("a thumbnail was not made");
            return;
        }
    }
    state.SetLabel(std::string(jpeg ? "JPEG" : "PNG") + ", " + std::to_string(cache.GetWorkerCount()) +
                   " workers");
    state.counters["pictures/s"] =
        benchmark::Counter(static_cast<double>(paths.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HundredThumbnails)
    ->Args({0, 96, 0})
    ->Args({1, 96, 0})
    ->Args({0, 192, 0})
    ->Args({1, 192, 0})
    ->Args({0, 96, 1})
    ->Args({1, 96, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One thumbnail on the calling thread.
void BM_OneThumbnail(benchmark::State& state) {
    const bool jpeg = state.range(0) == 0;
    const std::wstring& path = Photos().Paths(jpeg).front();
    for (auto _ : state) {
        CPixelBuffer thumbnail;
        if (!MakeThumbnail({path, ThumbnailSource::Picture, 96, 96}, thumbnail)) {
            state.SkipWithError("the picture was not read");
            return;
        }
        benchmark::DoNotOptimize(thumbnail.Data());
    }
    state.SetLabel(jpeg ? "JPEG" : "PNG");
}
BENCHMARK(BM_OneThumbnail)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole picture read on the calling thread, for comparison.
void BM_ReadWholePicture(benchmark::State& state) {
    const bool jpeg = state.range(0) == 0;
    const std::wstring& path = Photos().Paths(jpeg).front();
    for (auto _ : state) {
        CPixelBuffer pixels;
        if (!LoadPictureFile(path, pixels)) {
            state.SkipWithError("the picture was not read");
            return;
        }
        benchmark::DoNotOptimize(pixels.Data());
    }
    state.SetLabel(jpeg ? "JPEG" : "PNG");
}
BENCHMARK(BM_ReadWholePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    wxInitializer toolkit;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
