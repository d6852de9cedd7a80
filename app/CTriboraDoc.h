#pragma once
// The program's one document: the wx document of the single-document template, a thin adapter
// over the family session (session/family), which carries the family and its life cycle without
// windows. The document adds what needs them: the dialogs, pickers, questions, wait cursor and
// messages the session asks for (IDocumentWindows), the command handlers, the main window's
// caption, and the messages to the main window at start-up.

#include <wx/docview.h>
#include <wx/weakref.h>

#include "app/CMainFrame.h"
#include "platform/core/Registry.h"
#include "session/commands/IFrameViews.h"
#include "session/family/CFamilySession.h"
#include "session/family/CPersonCommands.h"
#include "session/family/IDocumentWindows.h"
#include "session/family/IFamilyObserver.h"
#include "session/family/IPersonCommandWindows.h"

#include <memory>

class CTriboraDoc : public wxDocument,
                    public IDocumentWindows,
                    public IFamilyObserver,
                    public IRelativeRemoval,
                    public IPersonCommandWindows {
    wxDECLARE_CLASS(CTriboraDoc);

public:
    // The settings file is read from settingsFolder (empty: the user's folder); startGedcomFile
    // is the GEDCOM file the new document imports (empty: none). The document template makes the
    // documents (CTriboraDocTemplate).
    CTriboraDoc(const std::wstring& settingsFolder, const std::wstring& startGedcomFile);
    // The session ends: the family is closed, the settings saved, the reference database closed
    // and the temporary import folders deleted.
    ~CTriboraDoc() override;

    CFamilySession& GetSession() { return *m_pSession; }
    // The main window that shows the document (CMainFrame::ConnectDocument hands it over).
    void SetMainFrame(CMainFrame* frame) { m_pFrame = frame; }
    // The person commands (editing, relatives, media, witnesses), lent for the document's life.
    CPersonCommands& GetPersonCommands() { return *m_pPersonCommands; }
    const CFamilySession& GetSession() const { return *m_pSession; }

    // --- The framework's document --------------------------------------------------------------
    // Opens the reference database (its failure ends the program once start-up is over) and
    // decides what comes once the main window is up: nothing while the start assistant is on,
    // else the command line's GEDCOM file or the last family, sent to the main window.
    bool OnNewDocument() override;
    // Opens the family folder (the recent families call this).
    bool OnOpenDocument(const wxString& folder) override;
    bool OnSaveDocument(const wxString& folder) override;
    // Save / Discard / Cancel before the family is given up; false stops the close.
    bool OnSaveModified() override;
    bool OnCloseDocument() override;
    bool Save() override;
    bool SaveAs() override;
    bool IsModified() const override;
    // Cleared by the framework when it ends the document without asking: the family is closed.
    void Modify(bool modified) override;

    // --- Commands ---------------------------------------------------------------------------------
    // (The main window carries out the commands of the command table; these are the start's.)
    // The import of a given file (command line, dropped file) into a new family.
    void ImportGEDCOMPath(const wxString& path);
    // The start assistant's choice (0 last family, 1 open, 2 import, 3 new family, 4 nothing).
    void DoStartAction(int action);

    // The document's title and the main window's caption follow the family.
    void CreateCaption();
    // The main window's text: the family's name and the application caption.
    wxString GetCaptionText() const;

    // --- The session's windows -------------------------------------------------------------------
    bool EditImportOptions(GEDCOMParser::GedcomImportOptions& options) override;
    bool EditExportOptions(GEDCOMParser::GedcomExportOptions& options, std::wstring* familyName,
                           std::wstring* exportFolder) override;
    void ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>& log) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void ShowBigMessage(const std::wstring& title, const std::wstring& heading, std::wstring text) override;
    void ShowLongMessage(const std::wstring& title, const std::wstring& heading, CLineText text) override;
    bool BrowseForFolder(const std::wstring& title, const std::wstring& startFolder,
                         std::wstring& chosen) override;
    bool EditNewFamily(CFamilyNewData& data) override;
    bool EditFamilyName(std::wstring& name) override;
    void AddToRecentFiles(const std::wstring& folder) override;

    void OnFamilyChange(const CFamilyChange& change) override;

    // --- The person commands' windows ------------------------------------------------------------
    bool RemoveRelative(int personId, int kind) override;
    bool RunMediaDialog(const MediaDialogRequest& request, bool& changed) override;
    void ShowPicture(const std::wstring& path, const std::wstring& notes) override;
    void ShowPersonSummary(CPerson* person) override;
    void ShowPersonView() override;
    void ShowIndividual(CWitness* witness) override;

private:
    // The window the start-up messages go to and dialogs belong to.
    wxWindow* GetMainWindow() const;

    // The person commands and the dialogs they open, lent while the document lives.
    void LendPersonWindows();
    class CPersonWindows;

    std::wstring m_strStartGedcomFile;
    std::unique_ptr<CFamilySession> m_pSession;
    wxWeakRef<CMainFrame> m_pFrame;
    TScopedRegistration<IDocumentWindows> m_lendWindows{this};
    std::unique_ptr<CPersonCommands> m_pPersonCommands;
    // The dialogs the person commands open, lent while the document lives.
    std::unique_ptr<CPersonWindows> m_pPersonWindows;
    int m_nWaitCursors = 0;
};
