#pragma once
// How one part of a printed report or chart page is written: font, size, emphasis, alignment
// and colours. The report and chart option groups keep one per part of the page.

#include <string>

class XMLNode;

struct TextStyle {
    // The attributes of a style element; a group stores only those its parts use.
    enum Field : unsigned {
        SIZE = 0x01,
        BOLD = 0x02,
        CURS = 0x04,
        UNDR = 0x08,
        ALIG = 0x10,
        NAME = 0x20,
        COLT = 0x40,
        COLB = 0x80,
        ALL = 0xFF,
    };

    int nSize = 10;     // points
    int bBold = 0;      // 0/1
    int bItalic = 0;    // 0/1 (CURS)
    int bUnderline = 0; // 0/1 (UNDR)
    int nAlign = 0;     // alignment code of the report and chart drawing
    std::wstring strName = L"Tahoma";
    int crText = 0; // 0x00BBGGRR
    int crBack = 0; // 0x00BBGGRR, -1 none

    // Reads the given attributes of a style element; a missing one keeps its value.
    void Read(const XMLNode& element, unsigned fields);
    // Writes the given attributes; an integer of -1 and an empty name are left out.
    void Write(XMLNode& element, unsigned fields) const;
};
