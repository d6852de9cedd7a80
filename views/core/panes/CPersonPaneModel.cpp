/*
 * Holds the person list's rows as borrowed pointers and answers the list's questions by row
 * number. Fill picks the persons from the session, creates the CPersonColumns object that supplies
 * cell texts and sort keys, sorts, and names the person to show as current. Rows and that object
 * belong to the same family, so Clear drops both.
 */
#include "views/core/panes/CPersonPaneModel.h"

#include "session/family/CFamilySession.h"
#include "model/family/CFamily.h"

CPersonPaneModel::CPersonPaneModel(CFamilySession& session) : CPaneModel(session) {
    TakeColumns();
}

CPersonPaneModel::~CPersonPaneModel() = default;

void CPersonPaneModel::TakeColumns() {
    m_columns = VisibleColumns(Session().GetOptions(), true);
}

void CPersonPaneModel::Clear() {
    CPaneModel::Clear();
    m_rows.clear();
    // The object keeps a pointer to the family. Without it CellText returns empty texts and
    // SortRows does nothing.
    m_values.reset();
}

const CPerson* CPersonPaneModel::Fill() {
    m_rows.clear();
    const CFamily* family = Session().GetFamily();
    // Must exist before Sort below, which takes its keys from it. It also accepts a null family.
    m_values = std::make_unique<CPersonColumns>(family, true);
    const TConstRecords<CPerson>* persons = Session().GetPersons();
    CPerson* current =
        Session().GetSelectedPerson() ? Session().GetSelectedPerson() : Session().GetMainPerson();
    const CPerson* firstSosa = nullptr;
    bool currentShown = false;
    if (persons && family) {
        m_rows.reserve(persons->size());
        for (const CPerson* person : *persons) {
            if (person->IsDeleted() || person->m_bUnknownPerson)
                continue;
            m_rows.push_back(person);
            // A current person who is deleted or a placeholder gets no row, and this stays false.
            currentShown = currentShown || person == current;
            if (!firstSosa && person->m_nSosaNumber == 1)
                firstSosa = person;
        }
    }
    if (!Sort(GetSort()))
        IndexRows();
    if (current && currentShown)
        return current;
    // A current person without a row gives null; the person of Sosa number 1 steps in just when
    // neither a selected nor a main person exists.
    return current ? nullptr : firstSosa;
}

std::wstring CPersonPaneModel::CellText(int row, int column) const {
    const CPerson* person = RowPerson(row);
    // The values are missing before the first Fill and after Clear.
    if (!person || column < 0 || column >= static_cast<int>(m_columns.size()) || !m_values)
        return std::wstring();
    return m_values->CellText(*person, m_columns[static_cast<std::size_t>(column)].kind);
}

const CPerson* CPersonPaneModel::RowPerson(int row) const {
    return row >= 0 && row < RowCount() ? m_rows[static_cast<std::size_t>(row)] : nullptr;
}

int CPersonPaneModel::RowId(int row) const {
    const CPerson* person = RowPerson(row);
    return person ? person->m_nID : 0;
}

int CPersonPaneModel::RowImage(int row) const {
    const CPerson* person = RowPerson(row);
    return person ? person->m_nGender - 1 : -1;
}

void CPersonPaneModel::SortRows(const std::vector<SortSpec>& specs) {
    // Without values there are no rows either, as Fill creates and Clear drops them together.
    if (!m_values)
        return;
    SortRowsBy(m_rows, specs,
               [this](const CPerson* person, int kind) { return m_values->SortKey(*person, kind); });
}

bool CPersonPaneModel::RowNames(int row, std::wstring& surname, std::wstring& givenNames) const {
    const CPerson* person = RowPerson(row);
    // Tested again because a person can be deleted after the rows were filled.
    if (!person || person->IsDeleted() || person->m_bUnknownPerson)
        return false;
    const CPersonNames* name = person->GetActualName();
    if (!name)
        return false;
    surname = name->GetSurname();
    givenNames = name->GetGivenNames();
    return true;
}
