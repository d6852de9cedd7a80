/*
 * Edits one witness record through a set of plain fields and writes it back in place. SetData
 * names the record, Load fills the fields, and edits raise m_bChanged. OnOK and OnCancel run
 * Validate before Store, so on these paths a failed check leaves the record as it was. A null
 * record makes Load and Store return without doing anything.
 */
#include "dialogs/core/attachments/CWitnessDialogData.h"

#include "model/attachments/CWitness.h"
#include "model/dates/DateChecks.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"

void CWitnessDialogData::SetData(const std::wstring& caption, CWitness* witness) {
    m_strCaption = caption.empty() ? LoadLocalizedString(TextId::WitnessCaption) : caption;
    m_pWitness = witness;
}

void CWitnessDialogData::Load() {
    if (!m_pWitness)
        return;
    m_strFirstNames = m_pWitness->GetGivenNames();
    m_strLastNames = m_pWitness->GetSurname();
    m_strAlias = m_pWitness->GetAlias();
    m_strDate = m_pWitness->GetDateText();
    m_strResidence = m_pWitness->GetPlaceText();
    m_strNotedBy = m_pWitness->GetSubmitterText();
    m_nGender = GenderToComboIndex(m_pWitness->m_nGender);
}

bool CWitnessDialogData::OnDateChosen(const std::wstring& phrase) {
    if (EqualTextNoCase(phrase, m_strDate))
        return false;
    m_strDate = phrase;
    m_bChanged = 1;
    return true;
}

// The name check comes first, so a form with no name and a bad date reports the name alone. An
// empty date passes. With show set to false the result is the same, without a message box.
int CheckWitnessFields(const std::wstring& givenNames, const std::wstring& surname, const std::wstring& alias,
                       const std::wstring& date, bool show) {
    if (givenNames.empty() && surname.empty() && alias.empty()) {
        if (show)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::FillName);
        return CWitnessDialogData::FIELD_GIVEN_NAMES;
    }
    if (!date.empty() && !IsValidDatePhrase(date.c_str())) {
        if (show)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::DateNotCorrect);
        return CWitnessDialogData::FIELD_DATE;
    }
    return CWitnessDialogData::FIELD_NONE;
}

bool CWitnessDialogData::Validate(bool show) {
    m_nFocusField = CheckWitnessFields(m_strFirstNames, m_strLastNames, m_strAlias, m_strDate, show);
    return m_nFocusField == FIELD_NONE;
}

void CWitnessDialogData::Store() {
    if (!m_pWitness)
        return;
    // An empty field goes to the setter as null, not as an empty string. The pointer leads into
    // the member string itself, so it holds for the length of the call.
    auto text = [](const std::wstring& value) { return value.empty() ? nullptr : value.c_str(); };
    m_pWitness->SetGivenNames(text(m_strFirstNames));
    m_pWitness->SetSurname(text(m_strLastNames));
    m_pWitness->SetAlias(text(m_strAlias));
    m_pWitness->SetDateText(text(m_strDate));
    m_pWitness->SetSubmitterText(text(m_strNotedBy));
    m_pWitness->SetPlaceText(text(m_strResidence));
    m_pWitness->m_nGender = GenderFromComboIndex(m_nGender);
    m_pWitness->SetState(STATE_CHANGED);
}

CWitnessDialogData::EClose CWitnessDialogData::OnOK() {
    if (m_bChanged) {
        if (!Validate(true))
            return EClose::Stay;
        Store();
    }
    return EClose::Ok;
}

CWitnessDialogData::EClose CWitnessDialogData::OnCancel() {
    if (!m_bChanged)
        return EClose::Cancel;
    // An answer other than Yes leaves the fields unstored. A failed check after Yes keeps the
    // dialog open with m_nFocusField set.
    if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SaveWitnessQuestion) != IDYES)
        return EClose::Cancel;
    if (!Validate(true))
        return EClose::Stay;
    Store();
    return EClose::Ok;
}
