#pragma once
// A tile set of the illustrated chart in large formats: a preview picture, a background tile
// (both absolute paths) and the frame layouts of a person's cell, of the title and of the
// emblem (keys of the tile layouts).

#include <string>

class CBgTiles {
public:
    int m_nID = 0;
    std::wstring m_strTitle;
    std::wstring m_strPreviewPath;
    std::wstring m_strBackgroundPath;
    int m_nCellID = 0;
    int m_nTitleID = 0;
    int m_nEmblemID = 0;
};
