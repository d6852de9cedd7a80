/*
 * Backs a list of couples from which one is picked, together with an optional kind of relation.
 * FillPairs gathers the couples of one subject, or those of the whole family without a subject,
 * and chooses the first. The choice is held as a pointer to the couple, not as a row index, so
 * sorting the rows leaves it intact. SetRelationAttribute has to come before FillRelations, which
 * reads the attribute type it stores.
 */
#include "dialogs/core/lists/CFamilyPairData.h"

#include "model/attributes/CAttributeValue.h"
#include "model/family/CFamily.h"
#include "model/persons/CPersonNames.h"
#include "platform/loc/Localization.h"
#include "platform/text/Collation.h"
#include "resources/texts/TextIds.h"
#include "session/family/PersonTexts.h"

#include <algorithm>

namespace {

// Lower-cased once per person when the rows are filled, so that sorting needn't rebuild names at
// each comparison.
std::wstring SortKey(const CPerson* person) {
    std::wstring key = GetPersonDisplayName(person, false, false);
    MakeLowerAll(key);
    return key;
}

} // namespace

std::wstring CFamilyPairData::GetPrompt() const {
    return m_strPrompt.empty() ? LoadLocalizedString(TextId::PairPrompt) : m_strPrompt;
}

void CFamilyPairData::SetRelationAttribute(int typeId, const std::wstring& label) {
    m_nAttributeType = typeId;
    m_strAttributeLabel = label;
}

// False means there is nothing to choose from, with the choice left null.
bool CFamilyPairData::FillPairs() {
    m_rows.clear();
    m_pChosen = nullptr;
    if (!m_pFamily)
        return false;
    CFamily::ConstRelationshipArray couples;
    if (m_pSubject)
        m_pFamily->GetPersonPartnerships(m_pSubject, couples, 1);
    else
        m_pFamily->GetKnownPartnerships(couples);
    for (const CRelationship* couple : couples) {
        const CPerson* first = m_pFamily->GetPersonByID(couple->m_nIndividualFrom);
        const CPerson* second = m_pFamily->GetPersonByID(couple->m_nIndividualTo);
        m_rows.push_back({couple, GetPersonDisplayName(first, true, false),
                          GetPersonDisplayName(second, true, false), SortKey(first), SortKey(second)});
    }
    if (m_rows.empty())
        return false;
    m_pChosen = m_rows.front().couple;
    return true;
}

// Type 0 stands for no attribute: the list stays empty, the index -1 and the text blank.
void CFamilyPairData::FillRelations() {
    m_relations.clear();
    m_nRelationIndex = -1;
    m_strRelationText.clear();
    if (!m_pFamily || m_nAttributeType == 0)
        return;
    CAttributes::ValueList values;
    m_pFamily->m_Attributes.GetValuesForType(m_nAttributeType, values);
    for (CAttributeValue* value : values)
        if (value)
            m_relations.push_back({value->m_nID, value->GetName()});
    if (!m_relations.empty())
        ChooseRelation(0);
}

// An index outside the rows, such as -1, keeps the earlier choice.
void CFamilyPairData::ChooseRow(int row) {
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        m_pChosen = m_rows[static_cast<std::size_t>(row)].couple;
}

void CFamilyPairData::ChooseRelation(int index) {
    if (index < 0 || index >= static_cast<int>(m_relations.size()))
        return;
    m_nRelationIndex = index;
    m_strRelationText = m_relations[static_cast<std::size_t>(index)].text;
}

int CFamilyPairData::CompareRows(const Row& a, const Row& b, int column, bool descending) const {
    if (column != 0 && column != 1)
        return 0;
    const std::wstring& x = column == 0 ? a.firstSortKey : a.secondSortKey;
    const std::wstring& y = column == 0 ? b.firstSortKey : b.secondSortKey;
    const int order = CompareByAlphabet(x.c_str(), y.c_str());
    // Reduced to -1, 0 or 1 so that negating it for descending order is sound whatever size the
    // comparison returns.
    const int sign = order < 0 ? -1 : order > 0 ? 1 : 0;
    return descending ? -sign : sign;
}

void CFamilyPairData::SortByColumn(int column) {
    if (column != 0 && column != 1)
        return;
    // Must run before the column is stored, as it compares with the previous one. Clicking 0, 0, 1
    // after a sort by 1 gives ascending, descending, ascending.
    m_bDescending = column == m_nSortColumn && !m_bDescending;
    m_nSortColumn = column;
    // Stable, so couples with equal keys keep their order from the previous sort.
    std::stable_sort(m_rows.begin(), m_rows.end(), [this, column](const Row& a, const Row& b) {
        return CompareRows(a, b, column, m_bDescending) < 0;
    });
}
