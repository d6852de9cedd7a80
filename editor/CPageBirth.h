#pragma once
// The birth and baptism page of the person editor: the two events with their attachments, the
// kind of birth and the parents' ages; a thin window over CBirthPageData.

#include "editor/CPersonPage.h"
#include "editor/core/BirthPageData.h"

class wxComboBox;
class wxStaticText;

class CPageBirth : public CPersonPage {
public:
    CPageBirth(wxWindow* parent, CPersonSheetData& sheet, CBirthPageData& data);

    CPersonPageData& Data() override { return m_data; }
    CBirthPageData& Births() { return m_data; }
    const EventControls& GetBirth() const { return m_birth; }
    const EventControls& GetBaptism() const { return m_baptism; }
    wxComboBox* GetKind() const { return m_pKind; }

    void OnBirthCalendar();
    void OnBaptismCalendar();

protected:
    void ShowValues() override;

private:
    void BindGroup(const EventControls& controls, CEventGroupData& group, bool birth);
    void RunGroupAttachments(CEventGroupData& group, int which, bool birth);

    CBirthPageData& m_data;
    EventControls m_birth;
    EventControls m_baptism;
    wxComboBox* m_pKind = nullptr;
    wxStaticText* m_pFatherAge = nullptr;
    wxStaticText* m_pMotherAge = nullptr;
};
