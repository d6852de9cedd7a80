#pragma once
// The extended search dialog ("Search of persons"): the criteria of one set at a time on the
// right, the navigation between the sets ("<<", ">>", "Or", "Clear"), the search, and the found
// persons on the left, sorted by a clicked column; a double click opens a found person in the
// person editor. The sets go back to the document however the dialog is closed.

#include <array>
#include <memory>

#include <wx/dialog.h>

#include "views/core/search/CSearchDialogModel.h"

class CFamilySession;
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxListCtrl;
class wxPanel;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

class CSearchDlg : public wxDialog {
public:
    // Control ids.
    enum : int {
        ID_RESULTS = 1650,
        ID_PREVIOUS = 1652,
        ID_OR = 1653,
        ID_NEXT = 1654,
        ID_SEARCH = 1655,
        ID_CLEAR = 1656,
        ID_NAME_TYPE = 1662,
        ID_MALE = 1666,
        ID_FEMALE = 1667,
        ID_UNKNOWN = 1668,
        ID_BIRTH_DATE_BUTTON = 1672,
        ID_DEATH_DATE_BUTTON = 1679,
        ID_IDENTIFICATION_KIND = 1684,
        ID_IDENTIFICATION_VALUE = 1685,
        ID_EVENT_TYPE = 1697,
        ID_EVENT_DATE_BUTTON = 1700,
    };

    CSearchDlg(wxWindow* parent, CFamilySession& session);
    ~CSearchDlg() override;

    CSearchDialogModel& GetModel() { return *m_model; }
    // The controls of a slot: its edit and its operator list (null where it has none).
    wxTextCtrl* GetSlotEdit(int slot) const { return m_edits[static_cast<std::size_t>(slot)]; }
    wxChoice* GetSlotOperators(int slot) const { return m_operators[static_cast<std::size_t>(slot)]; }
    wxChoice* GetNameTypes() const { return m_choiceNameType; }
    wxChoice* GetIdentificationKinds() const { return m_choiceIdentKind; }
    wxChoice* GetIdentificationValues() const { return m_choiceIdentValue; }
    wxChoice* GetEventTypes() const { return m_choiceEventType; }
    wxCheckBox* GetGenderBox(int bit) const;
    wxButton* GetButton(int id) const;
    wxListCtrl* GetResultList() const { return m_list; }

    // What the buttons and keys do, callable as the controls call them.
    void OnPreviousSet();
    void OnNextSet();
    void OnOr();
    void OnClearSets();
    void OnSearch();
    void OnDateButton(int slot);
    void OnResultActivated(long row);
    void OnResultColumnClick(int column);
    // Close, Escape and the close box: the sets go to the document.
    void OnClose();
    // The buttons' states after a change (while searching every button is disabled).
    void UpdateButtons(bool searching = false);

private:
    void CreateControls();
    void FillLists();
    void FillIdentificationValues(int kind);
    // The model's fields into the controls, and back.
    void FieldsToControls();
    void ControlsToFields();
    void ShowResults();
    void OnPaint(wxPaintEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnCriterionChanged();

    std::unique_ptr<CSearchDialogModel> m_model;
    std::array<wxTextCtrl*, SEARCH_SLOT_COUNT> m_edits{};
    std::array<wxChoice*, SEARCH_SLOT_COUNT> m_operators{};
    wxChoice* m_choiceNameType = nullptr;
    wxChoice* m_choiceIdentKind = nullptr;
    wxChoice* m_choiceIdentValue = nullptr;
    wxChoice* m_choiceEventType = nullptr;
    std::array<wxCheckBox*, 3> m_gender{};
    wxListCtrl* m_list = nullptr;
    wxPanel* m_picture = nullptr;
    wxStaticBoxSizer* m_values = nullptr;
    bool m_bFilling = false;
};
