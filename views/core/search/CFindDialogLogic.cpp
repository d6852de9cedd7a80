/*
 * Carries the find options between the settings document, the dialog and its owner. Each step is a
 * loop: MakeRequest packs the options with the current start row, the owner searches, and
 * TakeAnswer moves the start row for the next request.
 */
#include "views/core/search/CFindDialogLogic.h"

#include "platform/xml/XMLDocument.h"

namespace {

const wchar_t kFindElement[] = L"Find";

} // namespace

void CFindDialogLogic::ReadSettings(const XMLDocument* settings) {
    const XMLNode* root = settings ? settings->GetRoot() : nullptr;
    const XMLNode* find = root ? root->FindChild(kFindElement) : nullptr;
    if (!find)
        return;
    m_bMatchCase = find->GetAttributeInt(L"MatchCase", 0) != 0;
    m_bWholeWord = find->GetAttributeInt(L"WholeWord", 0) != 0;
    m_strFindWhat = find->GetAttribute(L"FindWhat", L"");
    m_nLeft = find->GetAttributeInt(L"DialogLeft", 0);
    m_nTop = find->GetAttributeInt(L"DialogTop", 0);
}

void CFindDialogLogic::WriteSettings(XMLDocument* settings) const {
    XMLNode* root = settings ? settings->GetRoot() : nullptr;
    if (!root)
        return;
    XMLNode* find = root->FindChild(kFindElement);
    if (!find)
        find = root->AddChild(kFindElement, XML_NODE_ELEMENT);
    if (!find)
        return;
    find->SetAttributeInt(L"MatchCase", m_bMatchCase ? 1 : 0);
    // The element may have been there before, so whatever is skipped below keeps its earlier value
    // in the file.
    find->SetAttributeInt(L"WholeWord", m_bWholeWord ? 1 : 0);
    // An empty text leaves the stored one in place.
    if (!m_strFindWhat.empty())
        find->SetAttribute(L"FindWhat", m_strFindWhat);
    if (m_nLeft != -1)
        find->SetAttributeInt(L"DialogLeft", m_nLeft);
    if (m_nTop != -1)
        find->SetAttributeInt(L"DialogTop", m_nTop);
}

FindRequest CFindDialogLogic::MakeRequest(const std::wstring& text) const {
    return FindRequest{m_bMatchCase, m_bWholeWord, m_nDirection, m_nStart, text};
}

bool CFindDialogLogic::TakeAnswer(int row) {
    if (row == -1) {
        m_nStart = 0;
        return false;
    }
    // Stepping past the hit keeps the next search from finding the same row again: a hit in row 4
    // continues at 5 downwards and at 3 upwards.
    m_nStart = m_nDirection == 1 ? row + 1 : row - 1;
    return true;
}
