#pragma once
// The witness dialog without its window: one witness record of the family by itself (given
// names, surname, alias, date, place and gender), written back in place only when the user
// changed something and the fields pass the checks.

#include "model/base/TextComparison.h"

#include <string>

class CWitness;

// The check of a witness's fields in both witness dialogs: no name at all (text 1581, the given
// names field) or a date that is no date (1582, the date field). The field that failed, or
// FIELD_NONE (-1) when they pass.
int CheckWitnessFields(const std::wstring& givenNames, const std::wstring& surname, const std::wstring& alias,
                       const std::wstring& date, bool show);

class CWitnessDialogData {
public:
    enum EField { FIELD_NONE = -1, FIELD_GIVEN_NAMES, FIELD_SURNAME, FIELD_ALIAS, FIELD_DATE, FIELD_PLACE };
    // What a closing request ends in.
    enum class EClose { Ok, Cancel, Stay };

    // The caption (text 1559 when empty) and the record, which stays the caller's.
    void SetData(const std::wstring& caption, CWitness* witness);
    // The record's texts and gender into the fields.
    void Load();

    // A field was edited: a change counts only when the text differs in more than letter case.
    void OnFieldEdited(const std::wstring& before, const std::wstring& after) {
        if (!EqualTextNoCase(before, after))
            m_bChanged = 1;
    }
    void OnGenderClicked() { m_bChanged = 1; }
    // The calendar gave a phrase; true when it replaced the date.
    bool OnDateChosen(const std::wstring& phrase);

    // No name at all (1581) or a date that is no date (1582); m_nFocusField names the field.
    bool Validate(bool show);
    // The fields into the record, exactly as typed; the record counts as changed.
    void Store();
    // OK: a changed record is checked and stored first.
    EClose OnOK();
    // Cancel: after a change the user is asked (1525): Yes stores as OK does, No drops it.
    EClose OnCancel();

    std::wstring m_strCaption;
    CWitness* m_pWitness = nullptr;
    std::wstring m_strFirstNames;
    std::wstring m_strLastNames;
    std::wstring m_strAlias;
    std::wstring m_strDate;
    std::wstring m_strResidence;
    std::wstring m_strNotedBy;
    int m_nGender = 2; // radio index: 0 male, 1 female, 2 unknown
    int m_bChanged = 0;
    int m_nFocusField = FIELD_NONE;
};
