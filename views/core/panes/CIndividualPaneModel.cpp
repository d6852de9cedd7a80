/*
 * Holds the rows of the individuals list as pointers to witness records of the session's family
 * and answers the list's questions about them by row number. Fill builds the rows anew and AddRow
 * adds a single one; both then sort, which also renews the identifier index behind RowOfId. The
 * records are not owned here, so the rows must be cleared or filled again before the records are
 * freed. Texts and sort keys come from the witness functions of the column code.
 */
#include "views/core/panes/CIndividualPaneModel.h"

#include "model/base/TextComparison.h"
#include "model/checks/CheckTexts.h"
#include "model/family/CFamily.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Texts of the pane.
enum : int {
    kGivenNamesLine = TextId::GivenNamesFormat,
    kSurnameLine = TextId::SurnameFormat,
    kGenderLine = TextId::GenderFormat,
    kHoverHeading = TextId::PersonInfoHeading,
    kDateLine = TextId::DateLine,
    kPlaceLine = TextId::PlaceLine,
};

// Fill, FirstIndividual and RowNames share this test, so that they agree on which records belong
// to the pane.
bool IsShownRecord(const CWitness& witness) {
    return witness.IsLive() && witness.m_nPersonLink != WITNESS_PERSON_OF_FAMILY;
}

} // namespace

CIndividualPaneModel::CIndividualPaneModel(CFamilySession& session) : CPaneModel(session) {
    // The base class cannot make this call itself, since TakeColumns is still pure virtual while
    // its constructor runs.
    TakeColumns();
}

CIndividualPaneModel::~CIndividualPaneModel() = default;

void CIndividualPaneModel::TakeColumns() {
    // The false leaves out the death date, for which WitnessCellText has no text.
    m_columns = VisibleColumns(Session().GetOptions(), false);
}

void CIndividualPaneModel::Clear() {
    CPaneModel::Clear();
    m_rows.clear();
}

bool CIndividualPaneModel::IsAttachedWitness(const CWitness& witness) {
    return EqualTextNoCase(witness.GetKindCode(), WITNESS_ATTACHED);
}

void CIndividualPaneModel::Fill() {
    m_rows.clear();
    const CFamily* family = Session().GetFamily();
    if (family) {
        // One pass from the end: a record is shown unless a later live witness record ("Z") of
        // its name follows it. Records without a name record stand each for themselves.
        const TConstRecords<CWitness> records = family->m_Witnesses.Items();
        // Names of the witness records already passed, which are those further back in the
        // family's order. Take three shown records of name 7 with the kinds E, Z, E: the last is
        // shown, the Z is shown and enters 7, and the first is then skipped.
        std::unordered_set<int> laterWitnessNames;
        for (auto record = records.end(); record != records.begin();) {
            const CWitness* witness = *--record;
            if (IsShownRecord(*witness) &&
                (witness->m_nNameID == 0 || !laterWitnessNames.contains(witness->m_nNameID)))
                m_rows.push_back(witness);
            // Entered after the test above, or a witness record would hide itself. A live record
            // that was taken into the family gets no row but still hides earlier ones of its name.
            if (witness->IsLive() && witness->m_nNameID != 0 && IsAttachedWitness(*witness))
                laterWitnessNames.insert(witness->m_nNameID);
        }
        // The pass ran backwards; this restores the family's order, which stays visible when no
        // sort applies.
        std::reverse(m_rows.begin(), m_rows.end());
    }
    // Sort builds the index itself when it succeeds. When it returns false, the rows are new but
    // the index is still the old one.
    if (!Sort(GetSort()))
        IndexRows();
}

int CIndividualPaneModel::AddRow(const CWitness* witness) {
    if (!witness)
        return -1;
    // The index must match the rows at this point, as it alone tells whether the record already
    // has a row.
    if (RowOfId(witness->m_nID) < 0)
        m_rows.push_back(witness);
    if (!Sort(GetSort()))
        IndexRows();
    // Looked up after sorting, because the new row seldom stays at the end where it was appended.
    return RowOfId(witness->m_nID);
}

const CWitness* CIndividualPaneModel::RowWitness(int row) const {
    return row >= 0 && row < RowCount() ? m_rows[static_cast<std::size_t>(row)] : nullptr;
}

std::wstring CIndividualPaneModel::CellText(int row, int column) const {
    const CWitness* witness = RowWitness(row);
    if (!witness || column < 0 || column >= static_cast<int>(m_columns.size()))
        return std::wstring();
    return WitnessCellText(*witness, m_columns[static_cast<std::size_t>(column)].kind);
}

int CIndividualPaneModel::RowId(int row) const {
    const CWitness* witness = RowWitness(row);
    return witness ? witness->m_nID : 0;
}

int CIndividualPaneModel::RowImage(int row) const {
    const CWitness* witness = RowWitness(row);
    // Gender 1 gives picture 0 of the gender image list; -1 stands for no row.
    return witness ? witness->m_nGender - 1 : -1;
}

const CWitness* CIndividualPaneModel::FirstIndividual() const {
    const CFamily* family = Session().GetFamily();
    if (!family)
        return nullptr;
    // Walks the family's records and not the rows, so neither the sort nor the rule about later
    // witnesses of the same name has a say.
    for (const CWitness* witness : family->m_Witnesses.Items())
        if (IsShownRecord(*witness))
            return witness;
    return nullptr;
}

void CIndividualPaneModel::SortRows(const std::vector<SortSpec>& specs) {
    const CFamily* family = Session().GetFamily();
    // The family may be null here; WitnessSortKey then gives birth dates no date to sort by.
    SortRowsBy(m_rows, specs, [family](const CWitness* witness, int kind) {
        return WitnessSortKey(*witness, kind, family);
    });
}

bool CIndividualPaneModel::RowNames(int row, std::wstring& surname, std::wstring& givenNames) const {
    const CWitness* witness = RowWitness(row);
    const CFamily* family = Session().GetFamily();
    // Tested again because a record can be deleted or taken into the family after the rows were
    // filled.
    if (!witness || !family || !IsShownRecord(*witness))
        return false;
    // The search reads the name record, not the texts kept in the witness record, so a row with
    // name number 0 is passed over.
    const CPersonNames* name =
        witness->m_nNameID ? family->m_Names.GetByID(witness->m_nNameID, true) : nullptr;
    if (!name)
        return false;
    surname = name->GetSurname();
    givenNames = name->GetGivenNames();
    return true;
}

std::wstring CIndividualPaneModel::HoverText(const CWitness& witness) {
    std::wstring text = FormatLocalized(kGivenNamesLine, {witness.GetGivenNames()}) +
                        FormatLocalized(kSurnameLine, {witness.GetSurname()}) +
                        FormatLocalized(kGenderLine, {GetGenderText(witness.m_nGender)});
    // Date and place are left out when empty, so that no label stands without a value.
    if (!witness.GetDateText().empty())
        text += L"\n" + FormatLocalized(kDateLine, {witness.GetDateText()});
    if (!witness.GetPlaceText().empty())
        text += L"\n" + FormatLocalized(kPlaceLine, {witness.GetPlaceText()});
    return text + L"##" + LoadLocalizedString(kHoverHeading);
}

std::wstring CIndividualPaneModel::DialogCaption(const CWitness& witness) {
    return LoadLocalizedString(IsAttachedWitness(witness) ? TextId::WitnessCaption
                                                          : TextId::MenuAsIndividual);
}
