#include "platform/loc/CLocalization.h"

#include "platform/core/TextLookup.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextHelpers.h"

namespace {

// The identifier as the C library's atoi reads it; a number beyond the int range matches no id.
int ReadEntryId(const std::wstring& text) {
    bool outOfRange = false;
    const int id = ReadLeadingInt(text, &outOfRange);
    return outOfRange ? 0 : id;
}

} // namespace

bool CLocalization::LoadLocalization() {
    // From now on the layers below this one get their texts from here too, for the rest of the run.
    static const CLocalizedTextFunction texts(&LoadLocalizedString);
    static const TScopedRegistration<const ILocalizedTexts> lent(&texts);
    FreeLocalization();
    std::wstring folder;
    GetProgramFolder(folder);
    std::wstring path = JoinPath(L"Loc/Tribora.xml", folder);
    if (!IsFilePresent(path))
        return false;
    m_pLocDocument = std::make_unique<XMLDocument>(path);
    XMLNode* root = m_pLocDocument->GetRoot();
    XMLNode* language = root ? root->FindChild(L"Language") : nullptr;
    if (!language) {
        m_pLocDocument.reset();
        return false;
    }
    m_pLocMessages = language->FindChild(L"Messages");
    if (m_pLocMessages) {
        for (int i = 0; i < m_pLocMessages->GetChildCount(); ++i) {
            XMLNode* entry = m_pLocMessages->GetChild(i);
            int id = ReadEntryId(entry->GetAttribute(L"ID", L""));
            if (id != 0)
                m_mapEntries.try_emplace(id, entry); // the first entry wins
        }
    }
    return true;
}

void CLocalization::FreeLocalization() {
    m_mapEntries.clear();
    m_pLocMessages = nullptr;
    m_pLocDocument.reset();
}

XMLNode* CLocalization::FindEntry(int id) const {
    if (id == 0)
        return nullptr;
    auto found = m_mapEntries.find(id);
    return found == m_mapEntries.end() ? nullptr : found->second;
}

CLocalization& GetLocalization() {
    static CLocalization localization;
    return localization;
}
