/*
 * Joins two sides that do not know each other: calls of the framework's document go on to the
 * family session, and the session's requests for dialogs, messages and the wait cursor are
 * answered with windows here. Changes come back through OnFamilyChange, which brings the file name
 * and the caption up to date. The main window is held weakly and arrives after construction, so it
 * is tested before use. Start-up work that needs the window on screen is queued to it instead of
 * run in place.
 */
#include "app/CTriboraDoc.h"

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "app/CDialogNewFamilyName.h"
#include "app/CFamilyNew.h"
#include "app/CMainFrame.h"
#include "app/CTriboraDocPersons.h"
#include "app/FrameEvents.h"
#include "gedcom/ui/GedcomExportDialog.h"
#include "gedcom/ui/GedcomImportDialog.h"
#include "gedcom/ui/GedcomLogDialog.h"
#include "platform/files/PathHelpers.h"
#include "platform/ui/CDlgMessageBig.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/FolderPicker.h"
#include "session/family/IPersonPicker.h"

wxIMPLEMENT_CLASS(CTriboraDoc, wxDocument);

CTriboraDoc::CTriboraDoc(const std::wstring& settingsFolder, const std::wstring& startGedcomFile)
    : m_strStartGedcomFile(startGedcomFile), m_pSession(std::make_unique<CFamilySession>(settingsFolder)) {
    m_pSession->AddObserver(this);
    // Needs the session: the person commands are built on it, and the lent dialogs in turn take
    // the commands' pointer.
    LendPersonWindows();
    // The GEDCOM pickers start in the user's documents folder.
    std::wstring documents;
    GetMyDocumentsFolder(documents);
    m_pSession->SetLastGedcomFolder(documents);
    m_pSession->SetExportFolder(documents);
    SetTitle(m_pSession->GetDocumentTitle());
}

// Takes things down from the users to what they use: the frame and the observer let go first, then
// the lent dialogs, the commands they point to, and the session. The document's own lending as the
// session's windows ends later, with the members, so it is still registered while the session
// goes.
CTriboraDoc::~CTriboraDoc() {
    // A frame that already shows another document's session keeps it.
    if (m_pFrame && m_pFrame->GetSession() == m_pSession.get())
        m_pFrame->ConnectSession(nullptr);
    m_pSession->RemoveObserver(this);
    m_pPersonWindows.reset();
    m_pPersonCommands.reset();
    m_pSession.reset();
    // Comes after the session, whose end could still begin or end a wait cursor. Ends left open
    // are made up here, as the busy cursor would otherwise outlive the document.
    while (m_nWaitCursors > 0) {
        wxEndBusyCursor();
        --m_nWaitCursors;
    }
}

wxWindow* CTriboraDoc::GetMainWindow() const {
    // The window the document is shown in (null: none; its dialogs then have no owner).
    return m_pFrame.get();
}

// --- The framework's document ---------------------------------------------------------------------

bool CTriboraDoc::OnNewDocument() {
    if (!wxDocument::OnNewDocument())
        return false;
    CreateCaption();
    wxWindow* frame = GetMainWindow();
    if (!m_pSession->GetSystemDatabase() && !m_pSession->OpenSystemDatabase()) {
        // Without the reference database the program cannot work: it ends once it is up.
        if (frame) {
            // The close waits for the event loop because the caller is still busy with the
            // start-up. The weak reference makes the call do nothing if the window has gone by
            // then, and true keeps handlers from vetoing it.
            wxWeakRef<wxWindow> window(frame);
            frame->CallAfter([window] {
                if (window)
                    window->Close(true);
            });
        }
        // True despite the failure: on false StartDocument would delete the views and return null,
        // while here the queued close ends the program.
        return true;
    }
    switch (m_pSession->PrepareNewDocument(m_strStartGedcomFile)) {
    case CFamilySession::EStartAction::ImportGedcomFile:
        if (frame) {
            auto* event = new wxCommandEvent(WM_LOAD_GEDCOM_FILE);
            event->SetString(m_strStartGedcomFile);
            // The queue takes ownership of the event, and the import begins after this method has
            // returned.
            wxQueueEvent(frame, event);
        }
        break;
    case CFamilySession::EStartAction::OpenLastFamily:
        if (frame) {
            auto* event = new wxCommandEvent(WM_OPEN_LAST_FAMILY);
            event->SetString(m_pSession->GetOptions().m_strLastFamily);
            wxQueueEvent(frame, event);
        }
        break;
    case CFamilySession::EStartAction::None:
        break;
    }
    return true;
}

bool CTriboraDoc::OnOpenDocument(const wxString& folder) {
    if (!m_pSession->OpenFamilyFolder(folder.ToStdWstring()))
        return false;
    // With false the views are not told of the new name; the caption is set through CreateCaption.
    SetFilename(folder, false);
    return true;
}

bool CTriboraDoc::OnSaveDocument(const wxString& folder) {
    return m_pSession->SaveDocument(folder.ToStdWstring());
}

bool CTriboraDoc::OnSaveModified() {
    return m_pSession->SaveModified();
}

bool CTriboraDoc::OnCloseDocument() {
    // The question has been asked (OnSaveModified): what was not saved is let go.
    m_pSession->CloseFamily();
    // The framework's close calls Modify(false), which asks the session to close once more, so
    // CloseFamily must bear a call with no family open.
    return wxDocument::OnCloseDocument();
}

bool CTriboraDoc::Save() {
    return m_pSession->FileSave();
}

bool CTriboraDoc::SaveAs() {
    return m_pSession->FileSaveAs();
}

bool CTriboraDoc::IsModified() const {
    // The pointer is already null while the destructor's reset is deleting the session, so a call
    // in that time answers false.
    return m_pSession && m_pSession->IsModified();
}

void CTriboraDoc::Modify(bool modified) {
    // The session keeps the family's modified flag (IsModified reads it); its operations set it.
    // The framework clears it when it ends the document without asking (a forced close): the
    // family goes as it is, unsaved changes and all, as they would at the document's end.
    if (!modified && m_pSession)
        m_pSession->CloseFamily();
    // Keeps the framework's own flag in step, though passing true here does not make IsModified
    // answer true.
    wxDocument::Modify(modified);
}

// --- Commands -----------------------------------------------------------------------------------------

void CTriboraDoc::ImportGEDCOMPath(const wxString& path) {
    m_pSession->ImportGEDCOMPath(path.ToStdWstring());
}

void CTriboraDoc::DoStartAction(int action) {
    m_pSession->DoStartAction(action);
}

// Once a view exists, its OnChangeFilename is left to label the window; before that the main
// window is labelled directly.
void CTriboraDoc::CreateCaption() {
    SetTitle(m_pSession->GetDocumentTitle());
    if (wxView* view = GetFirstView())
        view->OnChangeFilename();
    else if (wxWindow* frame = GetMainWindow())
        frame->SetLabel(GetCaptionText());
}

wxString CTriboraDoc::GetCaptionText() const {
    return m_pSession->GetCaptionText();
}

void CTriboraDoc::OnFamilyChange(const CFamilyChange& change) {
    if (change.kind == EFamilyChange::Reload || change.kind == EFamilyChange::FamilyInfo) {
        // A temporary family's folder must not become the document's file name, so the earlier
        // name stays while the caption still changes.
        if (m_pSession->GetFamily() && !m_pSession->GetFamilyFolder().empty() &&
            !m_pSession->IsTemporaryFamily())
            SetFilename(m_pSession->GetFamilyFolder(), false);
        CreateCaption();
    }
}

// --- The session's windows -----------------------------------------------------------------------------

bool CTriboraDoc::EditImportOptions(GEDCOMParser::GedcomImportOptions& options) {
    // The second argument tells the dialog whether a family is open. The options and the
    // remembered folder are written back after OK alone.
    GEDCOMParser::GedcomImportDialog dialog(options, m_pSession->GetFamily() != nullptr,
                                            m_pSession->GetGedcomFolder(), GetMainWindow());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    options = dialog.GetOptions();
    m_pSession->SetLastGedcomFolder(dialog.GetLastFolder());
    return true;
}

bool CTriboraDoc::EditExportOptions(GEDCOMParser::GedcomExportOptions& options, std::wstring* familyName,
                                    std::wstring* exportFolder) {
    GEDCOMParser::GedcomExportDialog dialog(options, familyName, exportFolder, GetMainWindow());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    options = dialog.GetOptions();
    return true;
}

void CTriboraDoc::ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>& log) {
    GEDCOMParser::GedcomLogDialog dialog(log, GetMainWindow());
    dialog.ShowModal();
}

// Busy cursors nest in wx, so each begin is counted and needs its own end.
void CTriboraDoc::BeginWaitCursor() {
    wxBeginBusyCursor();
    ++m_nWaitCursors;
}

void CTriboraDoc::EndWaitCursor() {
    // An end without a begin is ignored, so it cannot end a busy cursor started elsewhere. Begin,
    // begin, end leaves a count of 1 and the cursor still busy.
    if (m_nWaitCursors <= 0)
        return;
    --m_nWaitCursors;
    wxEndBusyCursor();
}

void CTriboraDoc::ShowBigMessage(const std::wstring& title, const std::wstring& heading, std::wstring text) {
    CDlgMessageBig dialog(GetMainWindow());
    dialog.SetLongTexts(title, heading, std::move(text));
    dialog.ShowModal();
}

void CTriboraDoc::ShowLongMessage(const std::wstring& title, const std::wstring& heading, CLineText text) {
    CDlgMessageBig dialog(GetMainWindow());
    dialog.SetLongTexts(title, heading, std::move(text));
    dialog.ShowModal();
}

bool CTriboraDoc::BrowseForFolder(const std::wstring& title, const std::wstring& startFolder,
                                  std::wstring& chosen) {
    wxString path;
    // The leading colons pick the free function; the plain name would find this method.
    if (!::BrowseForFolder(startFolder, &path, title, wxString(), GetMainWindow(), true))
        return false;
    chosen = path.ToStdWstring();
    return true;
}

bool CTriboraDoc::EditNewFamily(CFamilyNewData& data) {
    CFamilyNew dialog(data, GetMainWindow());
    return dialog.ShowModal() == wxID_OK;
}

bool CTriboraDoc::EditFamilyName(std::wstring& name) {
    CDialogNewFamilyName dialog(name, GetMainWindow());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    name = dialog.GetFamilyName();
    return true;
}

void CTriboraDoc::AddToRecentFiles(const std::wstring& folder) {
    // The main window keeps the recent families with its workspace.
    if (m_pFrame)
        m_pFrame->Controller().AddRecentFamily(folder);
}
