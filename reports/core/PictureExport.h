#pragma once
// The rules of the picture export that need no device: the file name of each page, the picture
// format a file name asks for, and the largest picture the program makes.

#include <string>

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
