/*
 * Declares a page that holds controls and view state but no data of the person, which it reaches
 * through references. Public On... methods carry out the user's actions, so they can also be
 * called directly, without an event. The getters return pointers that stay null until
 * BuildControls has run.
 */
#pragma once
// The names and gender page of the person editor: the names list with the fields of one name,
// the gender, and the summary of birth and death; a thin window over CNamesPageData.

#include "editor/CPersonPage.h"
#include "editor/core/NamesPageData.h"

class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxListCtrl;
class wxListEvent;
class wxRadioButton;

class CPagePersonData : public CPersonPage {
public:
    CPagePersonData(wxWindow* parent, CPersonSheetData& sheet, CNamesPageData& data);

    CPersonPageData& Data() override { return m_data; }
    CNamesPageData& Names() { return m_data; }

    wxListCtrl* GetList() const { return m_pList; }
    wxTextCtrl* GetGivenNames() const { return m_pGiven; }
    wxTextCtrl* GetSurname() const { return m_pSurname; }
    wxCheckBox* GetDeceased() const { return m_pDeceased; }
    // The index must be 0, 1 or 2, matching the gender index of the model; it is not checked.
    wxRadioButton* GetGender(int index) const { return m_pGender[index]; }
    const EventControls& GetBirth() const { return m_birth; }
    const EventControls& GetDeath() const { return m_death; }

    void OnAdd();
    void OnUpdate();
    void OnDelete();
    void OnRowClicked(int row);
    void OnColumnClicked(int column);
    void OnBirthCalendar();
    void OnDeathCalendar();
    void OnValidityCalendar();

protected:
    void ShowValues() override;
    void BuildControls() override;
    // The picture stands for the person's media.
    void OnPictureDoubleClick() override { RunPersonAttachments(2); }

private:
    void BuildNameFields(wxWindow* parent, wxSizer* sizer);
    void ReadNameFields();
    void OnNameChanged();
    void ShowRows();
    void ShowNameFields();
    void UpdateButtons();
    void RunPersonAttachments(int which);

    // Not owned, so it must outlive the page.
    CNamesPageData& m_data;
    wxButton* m_pAttachments[3] = {nullptr, nullptr, nullptr};
    wxListCtrl* m_pList = nullptr;
    wxButton* m_pAdd = nullptr;
    wxButton* m_pUpdate = nullptr;
    wxButton* m_pDelete = nullptr;
    wxChoice* m_pType = nullptr;
    wxComboBox* m_pPrefix = nullptr;
    wxTextCtrl* m_pGiven = nullptr;
    wxComboBox* m_pSurnamePrefix = nullptr;
    wxTextCtrl* m_pSurname = nullptr;
    wxComboBox* m_pSuffix = nullptr;
    wxTextCtrl* m_pFatherName = nullptr;
    wxTextCtrl* m_pCallName = nullptr;
    wxTextCtrl* m_pNickname = nullptr;
    wxTextCtrl* m_pAlias = nullptr;
    wxTextCtrl* m_pValidity = nullptr;
    CMaskedEdit* m_pValidityTime = nullptr;
    wxCheckBox* m_pActual = nullptr;
    wxRadioButton* m_pGender[3] = {nullptr, nullptr, nullptr};
    wxCheckBox* m_pDeceased = nullptr;
    EventControls m_birth;
    EventControls m_death;
    // Identifier and text of each name type, in the order of the entries in m_pType. Position i in
    // one must stay position i in the other.
    std::vector<std::pair<int, std::wstring>> m_types;
    // -1 until a column has been clicked, so the first click on any column sorts ascending.
    int m_nSortColumn = -1;
    bool m_bSortAscending = false;
};
