#pragma once
// Media files for the tests of the thumbnail view and the picture viewer, made at test time:
// pictures in PNG and JPEG (gradients in a colour, wide and tall), a video, a sound, a document.

#include <filesystem>
#include <string>
#include <vector>

#include <wx/colour.h>

// A picture of width x height pixels shading from colour at the top to a darker colour at the
// bottom, with a light disc; written as PNG or JPEG by the file's extension. True when written.
bool WritePicture(const std::filesystem::path& path, int width, int height, const wxColour& colour);

// The sixty media of the view tests in folder: pictures in many colours and both shapes, a
// video (first frame blue), a sound, a document and a link to a missing file. The paths in order.
std::vector<std::wstring> MakeSixtyMedia(const std::filesystem::path& folder);
