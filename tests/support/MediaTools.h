#pragma once
// Media files made at test time with the installed tools: ImageMagick's convert for pictures
// and as the reference PNG decoder, the ffmpeg tool for videos.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Runs a program found on the PATH with its arguments (no shell in between), its output
// thrown away; its exit status, or -1 when it could not be started.
int RunProgram(const std::vector<std::string>& arguments);

// ImageMagick's decoding of a picture file into 8-bit RGBA rows; empty when it fails.
std::vector<std::uint8_t> DecodeWithImageMagick(const std::filesystem::path& picture);

// A video of frames of solid colours (0xRRGGBB), one colour after another, each shown for
// frameSeconds, width x height pixels, written by ffmpeg with the given codec and pixel format
// into path (its extension picks the container), with more output arguments of ffmpeg. True when
// ffmpeg succeeded.
bool MakeColourVideo(const std::filesystem::path& path, int width, int height,
                     const std::vector<unsigned>& colours, const std::string& codec,
                     const std::string& pixelFormat, const std::vector<std::string>& moreArguments = {},
                     double frameSeconds = 0.2);
