#pragma once
// A font file of the program folder made usable for drawing without installing it, so that a
// text can be drawn in a font the system does not have. The splash window draws its lines
// with it.

#include <string>

class CPrivateFontCollection {
public:
    // The name the font is known by in the settings: the given file name up to its first ".",
    // remembered once asked.
    std::wstring GetFamilyName(const std::wstring& fileName);
    // Adds the file of that name from the program folder; false, changing nothing, when it is
    // missing or no font the system can read.
    bool AddFontFile(const std::wstring& fileName);
    // The family to draw with: the added file's own family; empty before a file was added.
    const std::wstring& GetFirstFamily() const { return m_strFileFamily; }
    // The style the family offers, tried in the order bold (1), bold italic (3), italic (2),
    // else regular (0).
    int GetAvailableStyle() const { return m_nStyle; }
    const std::wstring& GetPath() const { return m_strPath; }

private:
    std::wstring m_strPath;
    std::wstring m_strFamily;
    std::wstring m_strFileFamily;
    int m_nStyle = 0;
};
