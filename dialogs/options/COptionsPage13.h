#pragma once
// The View page of the options: the tree's information level, the person list's columns and the
// update notice.

#include "dialogs/core/options/COptionsViewPageData.h"
#include "dialogs/core/options/OptionsSheetLayout.h"
#include "dialogs/options/CPropertyPageQX.h"

class CTriboraOptions;
class wxCheckBox;
class wxChoice;
class wxListCtrl;
class wxListEvent;

class COptionsPage13 : public CPropertyPageQX {
public:
    COptionsPage13(wxWindow* parent, COptionsViewPageData& data, const CTriboraOptions& options);

    void ShowValues() override;
    void ReadValues() override;

    wxChoice* GetInfoList() const { return m_choiceInfo; }
    wxListCtrl* GetColumnList() const { return m_listColumns; }
    wxCheckBox* GetUpdateBox() const { return m_checkUpdate; }
    // A click on the column list's header: sorts by caption, the other way at each click.
    void SortByCaption();

private:
    void FillColumns();
    void OnRowChecked(wxListEvent& event, bool checked);

    COptionsViewPageData& m_data;
    const CTriboraOptions& m_options;
    wxChoice* m_choiceInfo = nullptr;
    wxListCtrl* m_listColumns = nullptr;
    wxCheckBox* m_checkUpdate = nullptr;
    bool m_bAscending = false;
};
