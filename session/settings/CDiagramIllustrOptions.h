#pragma once
// The options of the illustrated charts, kept in the settings file's element DiagramIllustr.

#include <string>

class XMLNode;

class CDiagramIllustrOptions {
public:
    // Reads the element DiagramIllustr under root; a missing or empty Font gives "Tahoma".
    bool Load(const XMLNode& root);
    // Rewrites the element DiagramIllustr under root.
    bool Save(XMLNode& root) const;

    int m_bPhotos = 1; // show photos
    std::wstring m_strFont = L"Tahoma";
    std::wstring m_strPicture; // chosen background picture
    int m_bFantom = 0;         // placeholder for missing photos
};
