#pragma once
// The birth and baptism page of the person editor: the two events with their attachments, the
// kind of birth and the parents' ages; a thin window over CBirthPageData.

#include "editor/CPersonPage.h"
#include "editor/core/BirthPageData.h"

class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxListCtrl;
class wxStaticText;

class CPageBirth : public CPersonPage {
public:
    CPageBirth(wxWindow* parent, CPersonSheetData& sheet, CBirthPageData& data);

    CPersonPageData& Data() override { return m_data; }
    CBirthPageData& Births() { return m_data; }
    const EventControls& GetBirth() const { return m_birth; }
    const EventControls& GetBaptism() const { return m_baptism; }
    wxComboBox* GetKind() const { return m_pKind; }

    wxListCtrl* GetIdentityList() const { return m_pIdentityList; }

    void OnBirthCalendar();
    void OnBaptismCalendar();
    void OnIdentityCalendar();
    void OnIdentityAdd();
    void OnIdentityUpdate();
    void OnIdentityDelete();
    void OnIdentityRow(int row);
    // A click on a column header of the identity list.
    void OnIdentitySort(int column);

protected:
    void ShowValues() override;
    void BuildControls() override;

private:
    void BindGroup(const EventControls& controls, CEventGroupData& group, bool birth);
    void RunGroupAttachments(CEventGroupData& group, int which, bool birth);
    void BuildIdentity();
    void ReadIdentity();
    void OnIdentityChanged();
    void ShowIdentity();
    void RunIdentityAttachments(int which);
    // The witnesses (0), notes (1), sources (2) or media (3) of the event, headed by the label.
    void RunEventAttachments(CEventF& event, int which, const std::wstring& label, bool birth);

    CBirthPageData& m_data;
    EventControls m_birth;
    EventControls m_baptism;
    wxComboBox* m_pKind = nullptr;
    wxStaticText* m_pFatherAge = nullptr;
    wxStaticText* m_pMotherAge = nullptr;
    wxListCtrl* m_pIdentityList = nullptr;
    wxChoice* m_pIdentityKind = nullptr;
    wxComboBox* m_pIdentityValue = nullptr;
    wxTextCtrl* m_pIdentityDate = nullptr;
    CMaskedEdit* m_pIdentityTime = nullptr;
    wxCheckBox* m_pIdentityActual = nullptr;
    wxButton* m_pIdentityButtons[3] = {nullptr, nullptr, nullptr}; // add, update, delete
    wxButton* m_pIdentityAttachments[4] = {nullptr, nullptr, nullptr, nullptr};
    int m_nShownKind = -1;
};
