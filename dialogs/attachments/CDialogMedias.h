#pragma once
// The media dialog: the media of one owner as thumbnails (one selected at a time) above the
// entry form of the current medium, with its notes and sources.

#include "dialogs/attachments/CAttachmentDialog.h"
#include "dialogs/core/attachments/CMediaDialogData.h"

#include <functional>

class CAttachmentHeader;
class CFamily;
class CFamilySession;
class CMaskedEdit;
class CScrollViewImages;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class CDialogMedias : public CAttachmentDialog {
public:
    enum {
        IDC_NOTES = 1245,
        IDC_LINK = 1258,
        IDC_BROWSE = 1259,
        IDC_SOURCES = 1260,
        IDC_ACTUAL = 1378,
        IDC_TITLE = 1730,
        IDC_DATE = 1732,
        IDC_CALENDAR = 1733,
        IDC_PLACE = 1735,
        IDC_TIME = 1793,
        IDC_KIND = 1797,
    };

    // The media belong to the family (the caller's open family).
    CDialogMedias(wxWindow* parent, CFamily* family);
    // The media belong to the session's open family.
    CDialogMedias(wxWindow* parent, CFamilySession& session);

    // Before SetData: the edit the media are staged in (null: the family).
    void SetEdit(CFamilyEdit* edit) { m_data.SetEdit(edit); }
    // Before ShowModal (see CMediaDialogData::SetData); builds the window's contents.
    void SetData(CPerson* owner, const std::wstring& caption, const std::wstring& name,
                 const std::wstring& object, int objectType, int objectID, AttachmentArray* media, int kind);
    // The file chooser (tests give their own); it returns the chosen path, empty when cancelled.
    void SetFileChooser(std::function<std::wstring(const std::wstring& link)> chooser) {
        m_chooser = std::move(chooser);
    }

    CMediaDialogData& GetData() { return m_data; }
    bool Changed() const { return m_data.m_bChanged != 0; }
    CScrollViewImages* GetView() const { return m_pView; }
    wxButton* GetButton(int id) const;
    wxTextCtrl* GetField(int id) const;
    wxChoice* GetKindList() const { return m_pKind; }

    void OnAdd() override;
    void OnUpdate() override;
    void OnDelete() override;
    void OnBrowse();
    void OnNotes();
    void OnSources();
    void OnDateButton();
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

private:
    void Build();
    void FillThumbnails();
    void ShowFields() override;
    void ReadFields();
    void UpdateButtons();
    void FocusBadField() override;
    void Edited();

    CFamily* m_pFamily;
    CMediaDialogData m_data;
    std::function<std::wstring(const std::wstring&)> m_chooser;
    CAttachmentHeader* m_pHeader = nullptr;
    CScrollViewImages* m_pView = nullptr;
    wxChoice* m_pKind = nullptr;
    wxTextCtrl* m_pLink = nullptr;
    wxTextCtrl* m_pTitle = nullptr;
    wxTextCtrl* m_pDate = nullptr;
    CMaskedEdit* m_pTime = nullptr;
    wxTextCtrl* m_pPlace = nullptr;
    wxCheckBox* m_pActual = nullptr;
    wxButton* m_pNotes = nullptr;
    wxButton* m_pSources = nullptr;
};

// Runs the media dialog on the family for a request of another attachment dialog (no owner
// person, any kind).
bool RunMediaDialog(wxWindow* parent, CFamily* family, const struct AttachmentDialogRequest& request,
                    bool& changed);
