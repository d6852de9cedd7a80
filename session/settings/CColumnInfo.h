#pragma once
// One column of the person list: whether it is shown, what it shows, and its caption.

#include <string>

class CColumnInfo {
public:
    CColumnInfo() = default;
    CColumnInfo(int visible, int kind, std::wstring caption)
        : m_bVisible(visible), m_nKind(kind), m_strCaption(std::move(caption)) {}

    int m_bVisible = 0;
    // What the column shows and how it sorts: 0 Sosa number, 1 name, 2 given names, 3 alias,
    // 4 birth date, 5 death date, 6 person number.
    int m_nKind = 0;
    std::wstring m_strCaption;
};
