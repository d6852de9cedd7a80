#pragma once
// Build tool part: draws the decorative pictures of the illustrated charts that the reference
// database names, to the geometry its tables give, and writes them as PNG files.

#include <filesystem>
#include <string>
#include <vector>

// One box place of an A4 background: an ancestor number and its rectangle in pixels.
struct BackgroundPlace {
    int sosa = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The inner rectangle of a frame picture; the picture gets the same margin on every side.
struct FrameGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Each writes one picture; false (with a line on stderr) when the file cannot be written.
bool DrawFamilyTreeBackground(const std::filesystem::path& file, int width, int height,
                              const std::vector<BackgroundPlace>& places);
bool DrawBackgroundTile(const std::filesystem::path& file);
bool DrawTilePreview(const std::filesystem::path& file);
bool DrawCellFrame(const std::filesystem::path& file, const FrameGeometry& frame);
bool DrawTitleFrame(const std::filesystem::path& file, const FrameGeometry& frame);
bool DrawEmblemFrame(const std::filesystem::path& file, const FrameGeometry& frame);
