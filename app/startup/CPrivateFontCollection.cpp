/*
 * Makes a font file of the program folder usable in this process, storing its path, family and
 * style only after the file was found, read and registered.
 */
#include "app/startup/CPrivateFontCollection.h"

#include <wx/font.h>

#include "app/startup/FontFileInfo.h"
#include "app/startup/SplashLayout.h"
#include "platform/files/PathHelpers.h"

std::wstring CPrivateFontCollection::GetFamilyName(const std::wstring& fileName) {
    // Later calls return this first answer, even for another file name.
    if (m_strFamily.empty())
        m_strFamily = FamilyNameFromFileName(fileName);
    return m_strFamily;
}

bool CPrivateFontCollection::AddFontFile(const std::wstring& fileName) {
    std::wstring folder;
    GetProgramFolder(folder);
    const std::wstring path = JoinPath(fileName, folder);
    if (!IsFilePresent(path))
        return false;
    FontFileInfo info;
    if (!ReadFontFileInfo(path, info) || !wxFont::AddPrivateFont(wxString(path)))
        return false;
    m_strPath = path;
    m_strFileFamily = info.family;
    // A file holds one face; its style is the one the family offers.
    m_nStyle = info.bold && info.italic ? 3 : info.bold ? 1 : info.italic ? 2 : 0;
    return true;
}
