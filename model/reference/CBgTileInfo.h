#pragma once
// A frame layout of a tile set: the frame picture (an absolute path), the rectangle inside it
// that holds the contents, and the points on its top, right, bottom and left edge where
// connectors end, all in the picture's pixels.

#include <string>

class CBgTileInfo {
public:
    int m_nTileID = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::wstring m_strPicturePath;
    int m_nXT = 0, m_nYT = 0;
    int m_nXR = 0, m_nYR = 0;
    int m_nXB = 0, m_nYB = 0;
    int m_nXL = 0, m_nYL = 0;
};
