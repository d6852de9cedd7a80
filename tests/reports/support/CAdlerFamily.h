#pragma once
// The family "Adler" of the report tests, open in a family session of its own (settings in a
// scratch folder, today fixed at 1 January 2025, generations setting 5):
//
//   Hans Adler (m) * 01.02.1950 Kassel, occupation "Schlosser"; main and selected person,
//       a godparent witness at his birth
//   Maria Adler (f) * 03.04.1952 Fulda, birth name Maria Brandt; partner of Hans, married
//       10.05.1975 in Kassel
//   Otto Adler (m) * 01.03.1920, + 15.06.1990; father of Hans, partner of Erna (no marriage event)
//   Erna Adler (f) * 12.12.1925, + 01.01.2010, birth name Erna Kurz; mother of Hans, daughter of
//       Lena (her father is missing)
//   Jan Adler (m) * 07.07.1976 and Eva Adler (f) * 05.05.1978, + 04.05.2001, children of Hans and
//       Maria; a note on Eva's death with braces, a tag, a backslash, Greek, Cyrillic and the euro
//   Lena Kurz (f) without dates, living
//
// The settings are the defaults but for REPORT and DIAGRAM OnlyName 0 (birth and other names
// shown) and REPORT Fotos 2 (no portraits).

#include <memory>
#include <string>

#include "session/family/CFamilySession.h"
#include "model/base/CType.h"
#include "reports/core/CSessionReportDocument.h"
#include "tests/support/ScratchFolder.h"

class CEventF;
class CPerson;
class CRelationship;

class CAdlerFamily {
public:
    CAdlerFamily();
    ~CAdlerFamily();
    CAdlerFamily(const CAdlerFamily&) = delete;
    CAdlerFamily& operator=(const CAdlerFamily&) = delete;

    CFamilySession& Session() { return *m_pSession; }
    CFamily& Family() { return *m_pSession->COpenFamily::GetFamily(); }
    CSessionReportDocument& Document() { return *m_pDocument; }
    const CTriboraOptions& Options() const { return m_pSession->GetOptions(); }

    // Builders, for tests that add to the family.
    CPerson* AddPerson(const std::wstring& given, const std::wstring& surname, int gender);
    CEventF* AddEvent(int objectType, int objectID, int eventType, const std::wstring& phrase,
                      const std::wstring& place = std::wstring());
    void AddNote(int objectType, int objectID, const std::wstring& text);
    // The family numbered again from Hans (after changes to it).
    void Renumber();

    CPerson* hans = nullptr;
    CPerson* maria = nullptr;
    CPerson* otto = nullptr;
    CPerson* erna = nullptr;
    CPerson* jan = nullptr;
    CPerson* eva = nullptr;
    CPerson* lena = nullptr;
    CRelationship* hansMaria = nullptr;
    CEventF* hansBirth = nullptr;
    CEventF* evaDeath = nullptr;

private:
    // A second name record: the birth name (type 1) of a person whose actual name becomes the
    // married name.
    void AddBirthName(CPerson* person, const std::wstring& given, const std::wstring& surname);

    // The folder first and the date words before the session, so that both outlive the family.
    ScratchFolder m_folder;
    IFamilyGroup::TypeArray m_dateTypes;
    IFamilyGroup::TypeArray m_dateFormats;
    std::unique_ptr<CFamilySession> m_pSession;
    std::unique_ptr<CSessionReportDocument> m_pDocument;
};
