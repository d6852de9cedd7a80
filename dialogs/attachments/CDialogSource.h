#pragma once
// The source dialog: the sources cited for one owner as a numbered list, one source at a time in
// the entry form (title with suggestions, short title, author, noted by, publisher, agency and
// the text), with the notes and media of the current source.

#include "dialogs/attachments/CAttachmentDialog.h"
#include "dialogs/core/attachments/CSourceDialogData.h"

class CAttachmentHeader;
class CFamily;
class CRichEditViewDescription;
class wxButton;
class wxComboBox;
class wxListCtrl;
class wxListEvent;
class wxStaticText;
class wxTextCtrl;

class CDialogSource : public CAttachmentDialog {
public:
    enum {
        IDC_SHORT_TITLE = 1233,
        IDC_AUTHOR = 1237,
        IDC_PUBLISHER = 1239,
        IDC_AGENCY = 1241,
        IDC_LIST = 1242,
        IDC_NOTES = 1245,
        IDC_MEDIA = 1246,
        IDC_NOTED_BY = 1247,
        IDC_TITLE = 1769,
        IDC_TEXT = 1034,
    };

    // The sources belong to the family (the caller's open family).
    CDialogSource(wxWindow* parent, CFamily* family);

    // Before ShowModal (see CSourceDialogData); SetEvent first when there is one. Builds the
    // window's contents.
    void SetEvent(CEventF* event, int objectType) { m_data.SetEvent(event, objectType); }
    // Before SetData: the edit the sources are staged in (null: the family).
    void SetEdit(CFamilyEdit* edit) { m_data.SetEdit(edit); }
    void SetData(const std::wstring& caption, const std::wstring& name, const std::wstring& object,
                 int objectType, int objectID, AttachmentArray* sources);
    // How the media of a source are edited (the media dialog unless replaced); without one the
    // Media button stays disabled.
    void SetMediaRunner(AttachmentDialogRunner runner) { m_mediaRunner = std::move(runner); }

    CSourceDialogData& GetData() { return m_data; }
    bool Changed() const { return m_data.m_bChanged != 0; }
    wxListCtrl* GetList() const { return m_pList; }
    wxComboBox* GetTitleField() const { return m_pTitle; }
    wxTextCtrl* GetField(int id) const;
    CRichEditViewDescription* GetTextView() const { return m_pText; }
    // The line that shows what the owner's citation says.
    wxStaticText* GetCitationLabel() const { return m_pCitation; }
    wxButton* GetButton(int id) const;

    // What the buttons and the list do, callable as the controls call them.
    void OnAdd() override;
    void OnUpdate() override;
    void OnDelete() override;
    void OnNotes();
    void OnMedia();
    void OnRowClicked(int row);
    void OnListKey(int keyCode);
    void OnOK(wxCommandEvent& event) override;

private:
    void Build();
    void FillList();
    void FillListRows();
    void ShowFields() override;
    void ReadFields();
    void UpdateButtons();
    void FocusBadField() override;
    void Edited(CSourceDialogData::EField field);
    void OnCharHook(wxKeyEvent& event);

    CFamily* m_pFamily;
    CSourceDialogData m_data;
    AttachmentDialogRunner m_mediaRunner;
    CAttachmentHeader* m_pHeader = nullptr;
    wxListCtrl* m_pList = nullptr;
    wxComboBox* m_pTitle = nullptr;
    wxTextCtrl* m_pShortTitle = nullptr;
    wxTextCtrl* m_pAuthor = nullptr;
    wxTextCtrl* m_pNotedBy = nullptr;
    wxTextCtrl* m_pPublisher = nullptr;
    wxTextCtrl* m_pAgency = nullptr;
    CRichEditViewDescription* m_pText = nullptr;
    wxStaticText* m_pCitation = nullptr;
    wxButton* m_pNotes = nullptr;
    wxButton* m_pMedia = nullptr;
};
