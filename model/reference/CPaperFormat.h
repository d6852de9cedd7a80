#pragma once
// A paper format of the reference database: identifier, name, width and height in whole
// millimetres.

#include <string>

class CPaperFormat {
public:
    int m_nID = 0;
    std::wstring m_strName;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
