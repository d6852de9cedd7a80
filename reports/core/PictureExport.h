#pragma once
// The rules of the picture export that need no device: the file name of each page, the picture
// format a file name asks for, and the largest picture the program makes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class PictureFormat { None, Png, Bmp, Jpeg, Gif, Tiff };

// The file of page (from 1) of pages: the path itself for a single page, else with "_<page>"
// (across 0) or "_<row>_<column>" (sheets across per row) before the file name's last dot, or at
// its end when the file name has no dot. A dot in a folder name is never taken.
std::wstring PicturePageFileName(const std::wstring& path, int page, int pages, int across);

// The format of the file name's extension (any case): png, bmp, jpg or jpeg, gif, tif or tiff.
PictureFormat PictureFormatOfFile(const std::wstring& path);

// Whether a picture of w x h pixels may be made: both sides from 1 to 32767 and at most 512 MiB of
// four-byte pixels, computed in 64 bits.
bool IsPictureSizeAllowed(long long w, long long h);

// The colours of an RGB picture (three bytes a pixel) reduced to at most 256 for a GIF file: the
// picture's own colours when it has no more, else the nearest of a 6 x 6 x 6 colour cube and 40
// greys, so that the black text and grey edges of a report page stay as they were drawn.
// Rewrites the pixels to the palette's colours and returns the palette as RGB triples.
std::vector<std::uint8_t> ReduceToPalette(std::uint8_t* rgb, std::size_t pixels);
