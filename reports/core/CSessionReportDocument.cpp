/*
 * Answers the questions of the report and chart views by forwarding them to one family session,
 * held by reference, so that session must outlive this object. Apart from a title given through
 * SetTitle nothing is kept here, and answers therefore follow the session as its family, selection
 * and settings change.
 */
#include "reports/core/CSessionReportDocument.h"

#include "session/family/CFamilySession.h"
#include "session/family/PersonTexts.h"

CSessionReportDocument::CSessionReportDocument(CFamilySession& session) : m_session(session) {}

const CTriboraOptions* CSessionReportDocument::GetOptions() const {
    return &m_session.GetOptions();
}

void CSessionReportDocument::ChangeOptions(const std::function<void(CTriboraOptions&)>& change) {
    // A report's or chart's choices (and the print orientation) are shown by its own window.
    m_session.ChangeOptions(change, CFamilySession::EOptionsSave::WithSession,
                            CFamilySession::EOptionsScope::OwnWindow);
}

CFamily* CSessionReportDocument::GetFamily() {
    return m_session.FamilyForEdit();
}

std::wstring CSessionReportDocument::GetTitle() const {
    // A flag decides, not an empty string, so a title set to empty stays empty; until SetTitle is
    // called the title follows the family's name.
    return m_bTitleSet ? m_strTitle : m_session.GetFamilyName();
}

std::wstring CSessionReportDocument::GetFamilyFolder() const {
    // The private folder of an import family is no place to start a file chooser in.
    return m_session.IsTemporaryFamily() ? std::wstring() : m_session.GetFamilyFolder();
}

std::wstring CSessionReportDocument::GetFamilyName() const {
    return m_session.GetFamilyName();
}

CPerson* CSessionReportDocument::GetMainPerson() {
    // The family is tested first, so the session is asked for its main person only while one is
    // open.
    return m_session.GetFamily() ? m_session.GetMainPerson() : nullptr;
}

CPerson* CSessionReportDocument::GetSelectedPerson() {
    if (!m_session.GetFamily())
        return nullptr;
    // With a family open but nothing selected, the session's tree person stands in.
    return m_session.GetSelectedPerson() ? m_session.GetSelectedPerson() : m_session.GetTreePerson();
}

int CSessionReportDocument::GetGenerations() const {
    return m_session.GetGenerations();
}

std::wstring CSessionReportDocument::GetPersonDisplayName(const CPerson* person, bool withNameParts,
                                                          bool twoLines) {
    // The leading :: picks the free function; without it the member would call itself without end.
    return ::GetPersonDisplayName(person, withNameParts, twoLines);
}

CDatabaseSystemFamily* CSessionReportDocument::GetReferenceDatabase() {
    return m_session.GetSystemDatabase();
}
