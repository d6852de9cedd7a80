#pragma once
// The first frame of a video file, for the video's thumbnail: any container and codec that the
// installed FFmpeg libraries read, decoded into RGBA pixels in memory (no file is written).

#include <string>

#include "platform/image/CPixelBuffer.h"

class CPrintMedia {
public:
    explicit CPrintMedia(std::wstring path) : m_strPath(std::move(path)) {}
    virtual ~CPrintMedia() = default;

    // The first frame of the file's video, shown at its display aspect; false, with frame
    // empty, when the file is not a regular file, has no video or its first frame cannot be
    // decoded. The file's demuxer may open no other file or address.
    bool GetFirstFrameBitmap(CPixelBuffer& frame);

private:
    std::wstring m_strPath;
};
