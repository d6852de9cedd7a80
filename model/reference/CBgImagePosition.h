#pragma once
// Where the box of one ancestor lies on a background picture: the ancestor's number (Sosa) as
// decimal text and the box's rectangle in the picture's pixels.

#include <string>

class CBgImagePosition {
public:
    std::wstring m_strKey;
    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
