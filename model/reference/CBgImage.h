#pragma once
// A background picture of the illustrated chart on A4 pages: its title, the picture file (an
// absolute path) and the name of its table of box positions.

#include <string>

class CBgImage {
public:
    std::wstring m_strTitle;
    std::wstring m_strPicturePath;
    std::wstring m_strTable;
};
