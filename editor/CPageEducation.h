#pragma once
// The education and occupation page of the person editor: two lists of entries with their
// description, date, time, place and current flag; a thin window over CEducationPageData.

#include "editor/CListPersonPage.h"
#include "editor/core/EducationPageData.h"

class wxCheckBox;
class wxStaticBitmap;

class CPageEducation : public CListPersonPage {
public:
    CPageEducation(wxWindow* parent, CPersonSheetData& sheet, CEducationPageData& data);

    CPersonPageData& Data() override { return m_data; }
    wxListCtrl* GetList(int group) { return Lists(group).list; }
    wxTextCtrl* GetDescription(int group) const { return m_fields[group].description; }

protected:
    void ShowValues() override;
    void BuildControls() override;

private:
    struct Fields {
        wxTextCtrl* description = nullptr;
        wxStaticBitmap* multiline = nullptr;
        wxTextCtrl* date = nullptr;
        CMaskedEdit* time = nullptr;
        wxTextCtrl* place = nullptr;
        wxCheckBox* actual = nullptr;
    };
    void BuildGroup(int group);
    void Read(int group);
    void EditDescription(int group);

    CEducationPageData& m_data;
    Fields m_fields[CEducationPageData::GROUPS];
};
