/*
 * Carries the options of the illustrated charts between the object and one element of the settings
 * file; without that element Load changes nothing and still succeeds.
 */
#include "session/settings/CDiagramIllustrOptions.h"

#include "session/settings/SettingsXml.h"
#include "platform/xml/XMLNode.h"

bool CDiagramIllustrOptions::Load(const XMLNode& root) {
    const XMLNode* element = root.FindChild(L"DiagramIllustr");
    if (!element)
        return true;
    m_bPhotos = element->GetAttributeInt(L"Photos", m_bPhotos);
    // The fallback is empty instead of the current face, so a missing Font resets the face, while
    // the other three values keep what the object holds.
    m_strFont = element->GetAttribute(L"Font", L"");
    if (m_strFont.empty()) // an empty face is never written, so it means the default
        m_strFont = L"Tahoma";
    m_strPicture = element->GetAttribute(L"Picture", m_strPicture);
    m_bFantom = element->GetAttributeInt(L"Fantom", m_bFantom);
    return true;
}

bool CDiagramIllustrOptions::Save(XMLNode& root) const {
    XMLNode* element = ResetGroupElement(root, L"DiagramIllustr");
    if (!element)
        return true;
    WriteIntUnlessUnset(*element, L"Photos", m_bPhotos);
    WriteTextUnlessEmpty(*element, L"Font", m_strFont);
    WriteTextUnlessEmpty(*element, L"Picture", m_strPicture);
    WriteIntUnlessUnset(*element, L"Fantom", m_bFantom);
    return true;
}
